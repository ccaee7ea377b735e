#include "battlefield/room_music.hpp"

#include <utility>

namespace qv {
namespace {

RoomMusicHook& hook() {
    static RoomMusicHook instance;
    return instance;
}

}  // namespace

void set_room_music_hook(RoomMusicHook new_hook) { hook() = std::move(new_hook); }

void play_room_music(RoomMusic music) {
    if (hook()) hook()(music);
}

}  // namespace qv
