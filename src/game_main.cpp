#include "game_main.hpp"

namespace qv {

int run_game(int, char**) { return 0; }

}  // namespace qv
