/*
 * Passes a room's music request to the hook if one is set, and otherwise to the music service. The
 * hook is a single one for the whole program, and setting an empty one brings the service back.
 */
#include "battlefield/room_music.hpp"

#include <utility>

#include "services/musics.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

// Built on first use, so it is ready however early a hook is set.
RoomMusicHook& hook() {
    static RoomMusicHook instance;
    return instance;
}

}  // namespace

void set_room_music_hook(RoomMusicHook new_hook) { hook() = std::move(new_hook); }

void play_room_music(RoomMusic music) {
    if (hook()) {
        hook()(music);
        return;
    }
    // Comes after the hook, which thus works without services; with neither, the request is
    // dropped.
    if (!Services::current()) return;
    Musics& service = musics();
    switch (music) {
        case RoomMusic::dungeon: service.play_dungeon_music(); break;
        case RoomMusic::boss: service.play_boss_music(); break;
        case RoomMusic::final_boss: service.play_final_boss_music(); break;
        case RoomMusic::fade_out: service.stop_with_fade_out(); break;
        case RoomMusic::main_menu: service.play_main_menu_music(); break;
    }
}

}  // namespace qv
