#pragma once

#include "content/music/song.hpp"

namespace qv {

// The themes besides the first battle theme, each a whole number of bars that loops on itself.
Song title_theme();       // the main menu and the end of a run
Song dungeon_theme_2();
Song dungeon_theme_3();
Song boss_theme_1();
Song boss_theme_2();
Song final_boss_theme();
Song ending_theme();

}  // namespace qv
