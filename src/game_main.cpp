#include "game_main.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "battlefield/first_room.hpp"
#include "battlefield/room_music.hpp"
#include "content/catalog.hpp"
#include "content/music/music_bank.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/scene/process_mode.hpp"
#include "engine/scene/weak_ref.hpp"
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
    // Until the music service exists, every fought room plays the dungeon theme.
    MusicBank music_bank;
    auto* music = app.tree().root().add_child(make_node<AudioPlayer>());
    music->set_name("Music");
    music->set_process_mode(ProcessMode::always);
    music->set_volume_db(-12.0);
    set_room_music_hook([&music_bank, music_ref = WeakRef<AudioPlayer>(music)](RoomMusic theme) {
        AudioPlayer* player = music_ref.get();
        if (!player) return;
        if (theme == RoomMusic::fade_out) {
            player->stop();
            return;
        }
        if (player->is_playing()) return;
        player->set_stream(music_bank.get(MusicTrack::dungeon_1));
        player->play();
    });
    enter_first_room(app.tree());
    while (app.iterate()) {
    }
    set_room_music_hook({});
    return 0;
}

}  // namespace qv
