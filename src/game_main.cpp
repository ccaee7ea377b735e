#include "game_main.hpp"

#include "engine/platform/app.hpp"
#include "services/services.hpp"

namespace qv {

int run_game(int, char**) {
    App app(make_sdl_backend(WindowConfig{}));
    Services services;
    services.attach(app.tree());
    while (app.iterate()) {
    }
    return 0;
}

}  // namespace qv
