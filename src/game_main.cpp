#include "game_main.hpp"

#include "content/catalog.hpp"
#include "effects/save_failed_notice.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/app.hpp"
#include "engine/resources/asset_registry.hpp"
#include "services/services.hpp"

namespace qv {

int run_game(int, char**) {
    App app(make_sdl_backend(WindowConfig{}));
    TranslationServer::instance().load_directory(asset_directory() / "translations");
    register_catalog(assets());
    Services services;
    services.attach(app.tree());
    app.tree().root().add_child(make_node<SaveFailedNotice>());
    while (app.iterate()) {
    }
    return 0;
}

}  // namespace qv
