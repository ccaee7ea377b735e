/*
 * Swaps a shopkeeper's conversation for praise as soon as one player of the run is a king, and
 * shows the praise as floating text when the shopkeeper is ready.
 */
#include "battlefield/rooms/base_shop_pnj.hpp"

#include <algorithm>
#include <memory>

#include "effects/text_effect.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"

namespace qv {

bool BaseShopPNJ::_is_king() {
    const auto& players = game().state.players;
    return std::any_of(players.begin(), players.end(), [](const PlayerState& player) { return player.is_king(); });
}

std::vector<std::string> BaseShopPNJ::_get_msg_keys() const {
    // Leaves `message_number` out of it, but reading the praise still raises that number.
    if (_is_king()) return {PRAISE_KING};
    return BasePNJ::_get_msg_keys();
}

void BaseShopPNJ::ready() {
    BasePNJ::ready();
    if (!_is_king()) return;
    event_bus().emit_create_effect(make_node<TextEffect>(PRAISE_KING, PRAISE_SECONDS),
                                   get_global_position() + Vec2{0.0f, -PRAISE_HEIGHT});
}

}  // namespace qv
