/*
 * Turns a player number into a list index and looks the record up in the current game at each use,
 * so no pointer is kept between calls.
 */
#include "services/player_state_handle.hpp"

#include <cassert>
#include <cstdlib>

#include "services/game.hpp"
#include "services/services.hpp"

namespace qv {

PlayerStateHandle PlayerStateHandle::for_player_number(int player_number) {
    // Numbers below 1 give the empty handle's index, -1.
    return PlayerStateHandle(player_number >= 1 ? player_number - 1 : -1);
}

PlayerState* PlayerStateHandle::get() const {
    Services* services = Services::current();
    if (!services || index_ < 0) return nullptr;
    std::vector<PlayerState>& players = services->game().state.players;
    return static_cast<size_t>(index_) < players.size() ? &players[static_cast<size_t>(index_)] : nullptr;
}

PlayerState* PlayerStateHandle::operator->() const { return &**this; }

PlayerState& PlayerStateHandle::operator*() const {
    PlayerState* record = get();
    assert(record && "a player handle without a record");
    // Still stops here in builds where NDEBUG removes the assert.
    if (!record) std::abort();
    return *record;
}

}  // namespace qv
