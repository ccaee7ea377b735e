#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"
#include "engine/render/text_engine.hpp"

namespace qv {

class Canvas;

enum class HorizontalAlignment { left, center, right };
enum class VerticalAlignment { top, center, bottom };

struct TextStyle {
    int font_size = 16;
    Color color = Color::WHITE;
    // Index of the link the text belongs to; -1 for none.
    int link = -1;
    // Lines starting in this style are centred.
    bool centered = false;
};

// A chunk of a line in one font and style, placed in layout coordinates.
struct TextRun {
    std::string text;
    FontKey font;
    Vec2 position;  // top-left of its line box in its font
    float width = 0.0f;
    Color color;
    int link = -1;
    size_t line = 0;
    size_t first_char = 0;
    size_t char_count = 0;
    bool centered = false;
};

struct TextLine {
    float top = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
    float ascent = 0.0f;
    size_t first_run = 0;
    size_t run_count = 0;
};

// Lays styled text out in lines: words wrap at spaces, CJK text between any two characters, a
// word longer than the line between letters; each character takes the language's font, or the
// first font that has it.
class TextLayout {
public:
    void clear();
    void add_text(std::string_view text, const TextStyle& style);
    // `wrap_width` 0 never wraps; alignment places lines within `box_width`.
    void layout(std::string_view language, float wrap_width, HorizontalAlignment align, float box_width);

    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<TextRun>& runs() const { return runs_; }
    Vec2 size() const { return size_; }
    size_t char_count() const { return char_count_; }
    bool empty() const { return spans_.empty(); }

    struct DrawOptions {
        int outline_size = 0;
        Color outline_color = Color::BLACK;
        // Characters drawn, from the first; -1 for all.
        long visible_characters = -1;
        size_t first_line = 0;
        size_t line_count = static_cast<size_t>(-1);
    };
    // Draws with `origin` at the top-left of the first drawn line.
    void draw(Canvas& canvas, Vec2 origin, const DrawOptions& options) const;

private:
    struct Span {
        std::string text;
        TextStyle style;
    };
    struct Chunk {
        std::string text;
        size_t span = 0;
        int face = 0;
        float width = 0.0f;
        size_t chars = 0;
        enum Kind { word, space, newline } kind = word;
    };

    void split(std::string_view language, std::vector<Chunk>& chunks) const;

    std::vector<Span> spans_;
    std::vector<TextLine> lines_;
    std::vector<TextRun> runs_;
    Vec2 size_;
    size_t char_count_ = 0;
};

}  // namespace qv
