/*
 * Draws a string through a temporary TextLayout, left-aligned and with a width of 0; the layout is
 * rebuilt on every call.
 */
#include "engine/render/draw_string.hpp"

#include "engine/render/text_layout.hpp"

namespace qv {

void draw_string(Canvas& canvas, Vec2 position, std::string_view text, int font_size, const Color& color,
                 std::string_view language) {
    TextLayout layout;
    layout.add_text(text, TextStyle{font_size, color, -1, false});
    layout.layout(language, 0.0f, HorizontalAlignment::left, 0.0f);
    layout.draw(canvas, position, TextLayout::DrawOptions{});
}

}  // namespace qv
