#pragma once

#include <functional>

namespace qv {

// What a room asks of the music; the music service answers, or a hook set in its place.
enum class RoomMusic { dungeon, boss, final_boss, fade_out, main_menu };

using RoomMusicHook = std::function<void(RoomMusic)>;

// The hook stays until replaced; with none set the current services' music answers.
void set_room_music_hook(RoomMusicHook hook);
void play_room_music(RoomMusic music);

}  // namespace qv
