/*
 * Supplies an item's icon and its recharge by time: one coroutine ticks every tenth of a second,
 * publishes the progress and at the end writes the full charges to both the item and the player's
 * record.
 */
#include "entities/items/base_item.hpp"

#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"

namespace qv {

std::shared_ptr<Texture> BaseItem::get_icon(Player& /*player*/) { return get_generic_icon(); }

std::shared_ptr<Texture> BaseItem::get_generic_icon() const { return pictures().get(format("item_%d", get_id())); }

void BaseItem::start_charging_if_needed(Player& player) {
    // Testing is_charging_ here keeps repeated calls from running two recharges at once; needing
    // more than 0 seconds means recharge_ has at least 10 steps to divide by.
    if (needed_seconds_to_recharge <= 0 || is_charging_ || current_charges >= needed_charges_) return;
    is_charging_ = true;
    charging_percentage = 0.0;
    tasks_.start(recharge_(WeakRef<Player>(&player)));
}

Task BaseItem::recharge_(WeakRef<Player> player) {
    const int steps = needed_seconds_to_recharge * 10;
    for (int i = 0; i < steps; ++i) {
        if (Player* owner = player.get()) {
            co_await owner->wait(0.1);
        }
        // Looked up again because the player may be gone after the wait. Leaving the slot, or
        // charges refilled elsewhere, ends the recharge without filling it.
        Player* owner = player.get();
        if (!owner || owner->activable_item.get() != this || !owner->state ||
            owner->state->activable_item_charges >= needed_charges_) {
            is_charging_ = false;
            co_return;
        }
        // With 3 seconds there are 30 steps, so this runs from 0 to 29/30.
        charging_percentage = static_cast<double>(i) / static_cast<double>(steps);
        event_bus().update_activable_charging_progression.emit();
    }
    current_charges = needed_charges_;
    if (Player* owner = player.get(); owner && owner->state) owner->state->activable_item_charges = needed_charges_;
    is_charging_ = false;
    event_bus().update_battlefield_ui.emit();
}

}  // namespace qv
