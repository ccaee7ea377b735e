#include "game_main.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/web_main_loop.hpp"
#endif

#include "battlefield/first_room.hpp"
#include "content/catalog.hpp"
#include "effects/save_failed_notice.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/app.hpp"
#include "engine/resources/asset_directory.hpp"
#include "engine/resources/asset_registry.hpp"
#include "services/services.hpp"

namespace qv {

int run_game(int, char**) {
    // Without its texts the game would show bare keys: better to stop and say why.
    std::optional<std::filesystem::path> assets_folder = find_asset_directory();
    if (!assets_folder || !TranslationServer::instance().load_directory(*assets_folder / "translations")) {
        std::fprintf(stderr,
                     "Quelvaris: no asset folder with translations found. Place the \"assets\" folder beside the "
                     "program or in the current folder, or name it in %s.\n",
                     ASSET_DIRECTORY_VARIABLE);
        return 1;
    }
    App app(make_sdl_backend(WindowConfig{}));
    register_catalog(assets());
    Services services;
    services.attach(app.tree());
    app.tree().root().add_child(make_node<SaveFailedNotice>());
    enter_first_room(app.tree());
#ifdef __EMSCRIPTEN__
    // The browser calls each frame; this stack frame, and so the game, stays for the page's life.
    run_web_main_loop(app);
#else
    while (app.iterate()) {
    }
#endif
    return 0;
}

}  // namespace qv
