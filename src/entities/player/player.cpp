#include "entities/player/player.hpp"

#include "services/player_state.hpp"

namespace qv {

bool Player::is_alive() const { return state && state->is_alive() && !is_temp_ghost; }

}  // namespace qv
