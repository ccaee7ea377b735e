#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

// Text in a box whose top-left corner is the node's position. The text is a translation key
// (or literal text, which translates to itself) and is translated again when the language
// changes, which may also change the font.
class Label : public Node2D {
public:
    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}

    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    // Off: the text is shown as it is.
    bool is_auto_translating() const { return auto_translate_; }
    void set_auto_translate(bool translate);
    // The text as shown, after translation.
    std::string get_displayed_text() const;

    int get_font_size() const { return font_size_; }
    void set_font_size(int size);
    const Color& get_font_color() const { return font_color_; }
    void set_font_color(const Color& color);
    int get_outline_size() const { return outline_size_; }
    void set_outline_size(int size) { outline_size_ = size < 0 ? 0 : size; }
    const Color& get_outline_color() const { return outline_color_; }
    void set_outline_color(const Color& color) { outline_color_ = color; }

    HorizontalAlignment get_horizontal_alignment() const { return h_align_; }
    void set_horizontal_alignment(HorizontalAlignment align);
    VerticalAlignment get_vertical_alignment() const { return v_align_; }
    void set_vertical_alignment(VerticalAlignment align) { v_align_ = align; }
    // The box; a zero width fits the text.
    Vec2 get_size() const { return size_; }
    void set_size(Vec2 size);
    // Wraps words within the box's width.
    bool has_autowrap() const { return autowrap_; }
    void set_autowrap(bool wrap);

    size_t get_line_count() const;
    Vec2 get_content_size() const;
    // The box (the text's own size where the box has none) in global coordinates, for what
    // points at the label (a menu's marker).
    Rect2 get_global_rect() const;
    const TextLayout& get_layout() const;

    void draw(Canvas& canvas) override;

protected:
    void enter_tree() override;

private:
    void on_locale_changed() { dirty_ = true; }
    void refresh() const;

    std::string text_;
    int font_size_ = 16;
    Color font_color_ = Color::WHITE;
    int outline_size_ = 0;
    Color outline_color_ = Color::BLACK;
    HorizontalAlignment h_align_ = HorizontalAlignment::left;
    VerticalAlignment v_align_ = VerticalAlignment::top;
    Vec2 size_;
    bool autowrap_ = false;
    bool auto_translate_ = true;
    mutable bool dirty_ = true;
    mutable TextLayout layout_;
};

}  // namespace qv
