/*
 * Starts the program in a fixed order: translations, the app on its SDL backend, the content
 * catalog, the services attached to the app's tree, then the first screen. The scene transition is
 * given one maker per SceneType for later screen changes, while the main menu is first put
 * straight into the tree. A failed start returns 1 before any window is asked for.
 */
#include "game_main.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/web_main_loop.hpp"
#endif

#include "battlefield/battlefield.hpp"
#include "content/catalog.hpp"
#include "effects/save_failed_notice.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/app.hpp"
#include "engine/resources/asset_directory.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "main_menu.hpp"
#include "menus/player_selection.hpp"
#include "menus/run_params.hpp"
#include "services/scene_transition.hpp"
#include "services/services.hpp"

namespace qv {

int run_game(int, char**) {
    // Without its texts the game would show bare keys: better to stop and say why.
    std::optional<std::filesystem::path> assets_folder = find_asset_directory();
    // The folder is tested first, so it is dereferenced only when one was found.
    if (!assets_folder || !TranslationServer::instance().load_directory(*assets_folder / "translations")) {
        std::fprintf(stderr,
                     "Quelvaris: no asset folder with translations found. Place the \"assets\" folder beside the "
                     "program or in the current folder, or name it in %s.\n",
                     ASSET_DIRECTORY_VARIABLE);
        return 1;
    }
    // Everything lives on the heap: in a browser this function returns to the page before the
    // first frame.
    auto app = std::make_unique<App>(make_sdl_backend(WindowConfig{}));
    register_catalog(assets());
    auto services = std::make_unique<Services>();
    services->attach(app->tree());
    app->tree().root().add_child(make_node<SaveFailedNotice>());
    register_screens(services->scene_transition());
    open_main_menu(app->tree());
#ifdef __EMSCRIPTEN__
    // The game stays for the page's life.
    services.release();
    // release() gives up ownership, so neither object is destroyed when this function returns to
    // the page.
    run_web_main_loop(*app.release());
#else
    // Once iterate() returns false the locals go in reverse order: the services are destroyed
    // before the app whose tree they were attached to.
    while (app->iterate()) {
    }
#endif
    return 0;
}

void register_screens(SceneTransition& transition) {
    transition.set_screen_maker(SceneType::main_menu, [] { return make_node<MainMenu>(); });
    transition.set_screen_maker(SceneType::run_params, [] { return make_node<RunParams>(); });
    transition.set_screen_maker(SceneType::player_selection, [] { return make_node<PlayerSelection>(); });
    transition.set_screen_maker(SceneType::battlefield, [] { return make_node<Battlefield>(); });
}

void open_main_menu(SceneTree& tree) { tree.change_scene(make_node<MainMenu>()); }

}  // namespace qv
