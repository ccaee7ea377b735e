#include "services/game.hpp"

namespace qv {

// Decides the two doors of the current room from the run's state; until the drawing rules are
// in, the door fields keep their values.
void Game::generate_doors_for_current_room(bool /*force_new_ones*/) {}

}  // namespace qv
