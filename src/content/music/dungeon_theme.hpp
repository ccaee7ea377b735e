#pragma once

#include "content/music/song.hpp"

namespace qv {

// The first battle theme: a driving minor loop of twelve bars.
Song dungeon_theme();

}  // namespace qv
