#pragma once

#include <string_view>

#include "services/input_helper.hpp"

namespace qv {

class Sprite;

// Which button a hint shows.
enum class ButtonHint { action, activable, single_use, back, ok, start };

// A hint's picture: its name and its frames; no name, no picture.
struct HintPicture {
    std::string_view name;
    int frames = 1;

    bool is_empty() const { return name.empty(); }
};

// The picture of a button on a device type; touch screens show none.
HintPicture get_hint_picture(ButtonHint hint, JoypadType type);

// Shows the picture's first frame on the sprite, or clears it.
void show_hint_picture(Sprite& sprite, const HintPicture& picture);

}  // namespace qv
