/*
 * Keeps a text layout that is rebuilt only when needed: setters that affect it raise `dirty_`, and
 * the next measurement or draw goes through `refresh()` first. Outline and vertical alignment are
 * applied while drawing, so changing them costs no new layout.
 */
#include "engine/render/label.hpp"

#include <cmath>

#include "engine/i18n/translation_server.hpp"
#include "engine/render/canvas.hpp"

namespace qv {

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void Label::set_auto_translate(bool translate) {
    auto_translate_ = translate;
    dirty_ = true;
}

std::string Label::get_displayed_text() const { return auto_translate_ ? tr(text_) : text_; }

void Label::set_font_size(int size) {
    font_size_ = size > 0 ? size : 1;
    dirty_ = true;
}

void Label::set_font_color(const Color& color) {
    font_color_ = color;
    dirty_ = true;
}

void Label::set_horizontal_alignment(HorizontalAlignment align) {
    h_align_ = align;
    dirty_ = true;
}

void Label::set_size(Vec2 size) {
    size_ = size;
    dirty_ = true;
}

void Label::set_autowrap(bool wrap) {
    autowrap_ = wrap;
    dirty_ = true;
}

void Label::enter_tree() {
    Node2D::enter_tree();
    TranslationServer::instance().locale_changed.connect(this, &Label::on_locale_changed);
    // The language may have changed before this connection was made, so an older layout can't be
    // kept.
    dirty_ = true;
}

void Label::refresh() const {
    if (!dirty_) return;
    dirty_ = false;
    layout_.clear();
    layout_.add_text(get_displayed_text(), TextStyle{font_size_, font_color_, -1, false});
    // Without autowrap the wrap width is 0, while alignment still gets the real box width.
    layout_.layout(TranslationServer::instance().get_locale(), autowrap_ ? size_.x : 0.0f, h_align_, size_.x);
}

size_t Label::get_line_count() const { return get_layout().lines().size(); }

Vec2 Label::get_content_size() const { return get_layout().size(); }

Rect2 Label::get_global_rect() const {
    Vec2 content = get_content_size();
    // Each side falls back on its own: a size of (200, 0) around 80 by 20 text gives 200 by 20,
    // before scaling.
    Vec2 box{size_.x > 0.0f ? size_.x : content.x, size_.y > 0.0f ? size_.y : content.y};
    const Transform2D& t = get_global_transform();
    Vec2 scale = t.get_scale();
    return Rect2::from_corners(t.origin, t.origin + Vec2{box.x * scale.x, box.y * scale.y});
}

const TextLayout& Label::get_layout() const {
    refresh();
    return layout_;
}

void Label::draw(Canvas& canvas) {
    refresh();
    float y = 0.0f;
    // Horizontal alignment is already in the layout. A box 100 high with text 41 high gives 29.5,
    // floored to 29 below.
    if (v_align_ == VerticalAlignment::center) y = (size_.y - layout_.size().y) * 0.5f;
    else if (v_align_ == VerticalAlignment::bottom) y = size_.y - layout_.size().y;
    TextLayout::DrawOptions options;
    options.outline_size = outline_size_;
    options.outline_color = outline_color_;
    layout_.draw(canvas, {0.0f, std::floor(y)}, options);
}

}  // namespace qv
