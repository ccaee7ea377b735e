#include "game_main.hpp"

#include "engine/platform/app.hpp"

namespace qv {

int run_game(int, char**) {
    App app(make_sdl_backend(WindowConfig{}));
    while (app.iterate()) {
    }
    return 0;
}

}  // namespace qv
