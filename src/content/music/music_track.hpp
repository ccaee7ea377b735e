#pragma once

namespace qv {

// The themes we compose; each renders to one looping stream.
enum class MusicTrack {
    dungeon_1,
};

}  // namespace qv
