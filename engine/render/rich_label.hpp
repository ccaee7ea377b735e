#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

// Text with markup in a box whose top-left corner is the node's position: [center]...[/center],
// [color=#efd36b] or [color=red], [font_size=24], [url=address]...[/url], nested; "\n" breaks
// lines, and an empty line is as high as the font size of its newline. Words wrap in the box.
// Unknown tags show as they are written.
class RichLabel : public Node2D {
public:
    RichLabel() = default;
    explicit RichLabel(std::string text) : text_(std::move(text)) {}

    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    bool is_auto_translating() const { return auto_translate_; }
    void set_auto_translate(bool translate);

    int get_font_size() const { return font_size_; }
    void set_font_size(int size);
    const Color& get_default_color() const { return default_color_; }
    void set_default_color(const Color& color);
    int get_outline_size() const { return outline_size_; }
    void set_outline_size(int size) { outline_size_ = size < 0 ? 0 : size; }
    void set_outline_color(const Color& color) { outline_color_ = color; }

    Vec2 get_size() const { return size_; }
    // A zero height shows every line.
    void set_size(Vec2 size);

    size_t get_line_count() const;
    Vec2 get_content_size() const;
    // The box (the text's own size where the box has none) in global coordinates, for what
    // points at the label (a menu's marker).
    Rect2 get_global_rect() const;
    // The first line shown at the top of the box.
    void scroll_to_line(size_t line);
    size_t get_scroll_line() const { return scroll_line_; }
    // Lines that fit in the box from the scrolled line on.
    size_t get_visible_line_count() const;

    // Characters shown from the first (typing); -1 shows all.
    long get_visible_characters() const { return visible_characters_; }
    void set_visible_characters(long count) { visible_characters_ = count; }
    size_t get_total_character_count() const;

    // The address of the link drawn at a local point, if any.
    std::optional<std::string> link_at(Vec2 local_point) const;
    // A click at a local point: a link there emits `meta_clicked` with its address.
    bool click_at(Vec2 local_point);
    Signal<const std::string&> meta_clicked;

    const TextLayout& get_layout() const;
    void draw(Canvas& canvas) override;

protected:
    void enter_tree() override;
    // Clicks and taps on links (the label in screen space, as menus are).
    void input(const InputEvent& event) override;

private:
    void on_locale_changed() { dirty_ = true; }
    void refresh() const;

    std::string text_;
    int font_size_ = 16;
    Color default_color_ = Color::WHITE;
    int outline_size_ = 0;
    Color outline_color_ = Color::BLACK;
    Vec2 size_;
    size_t scroll_line_ = 0;
    long visible_characters_ = -1;
    bool auto_translate_ = true;
    mutable bool dirty_ = true;
    mutable TextLayout layout_;
    mutable std::vector<std::string> links_;
};

}  // namespace qv
