#pragma once

#include <cstdint>

#include "services/game_state.hpp"

namespace qv::test {

// Records with every field away from its default (a test checks that they stay so).
PlayerState full_player_state(int64_t first_item);
GameState full_game_state();

}  // namespace qv::test
