/*
 * Applies the spectral duplication item to the whole party as soon as one player holds it.
 */
#include "battlefield/spectral_duplication.hpp"

#include "engine/core/rng.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

bool any_player_holds(int item_id) {
    for (const PlayerState& record : game().state.players) {
        if (record.has_item(item_id)) return true;
    }
    return false;
}

int gained_resource_amount(int amount) {
    // The random number is drawn only when the item is held; a gain of 5 then becomes 10 or stays
    // 5.
    if (any_player_holds(item_id_v<SpectralDuplicationItem>) && global_rng().randf() < 0.5) return amount * 2;
    return amount;
}

bool should_duplicate_enemy() {
    return any_player_holds(item_id_v<SpectralDuplicationItem>) && global_rng().randf() < 0.6;
}

}  // namespace qv
