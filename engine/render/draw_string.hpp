#pragma once

#include <string_view>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

class Canvas;

// Text drawn straight onto a canvas with its top-left corner at `position` (a frame-rate
// display, a debug note); labels are the way for everything else.
void draw_string(Canvas& canvas, Vec2 position, std::string_view text, int font_size, const Color& color,
                 std::string_view language = "en");

}  // namespace qv
