#pragma once

#include "services/game.hpp"
#include "services/services.hpp"

namespace qv {

// What the spectral duplication item does to the arena, until the item itself is built: with a
// player holding it, gains are doubled half the time and enemies come with a double 60 % of
// the time (both unseeded).
bool any_player_holds(int item_id);
int gained_resource_amount(int amount);
bool should_duplicate_enemy();

}  // namespace qv
