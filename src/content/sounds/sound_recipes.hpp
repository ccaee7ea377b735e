#pragma once

#include "content/sounds/sound_recipe.hpp"
#include "content/sounds/sound_role.hpp"

namespace qv {

// The recipe of each role: the game's sound style lives here.
SoundRecipe sound_recipe(SoundRole role);

}  // namespace qv
