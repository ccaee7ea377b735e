#pragma once

namespace qv {

// The themes we compose; each renders to one looping stream.
enum class MusicTrack {
    title,
    dungeon_1,
    dungeon_2,
    dungeon_3,
    boss_1,
    boss_2,
    final_boss,
    ending,
};

inline constexpr MusicTrack ALL_MUSIC_TRACKS[] = {
    MusicTrack::title,  MusicTrack::dungeon_1, MusicTrack::dungeon_2,  MusicTrack::dungeon_3,
    MusicTrack::boss_1, MusicTrack::boss_2,    MusicTrack::final_boss, MusicTrack::ending,
};

}  // namespace qv
