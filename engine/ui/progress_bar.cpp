/*
 * Keeps a value clamped to an ordered range and draws it as a background box with a fill on top.
 */
#include "engine/ui/progress_bar.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "engine/render/texture.hpp"

namespace qv {

void ProgressBar::set_range(double min, double max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    value_ = std::clamp(value_, min_, max_);
}

void ProgressBar::set_value(double value) { value_ = std::clamp(value, min_, max_); }

void ProgressBar::draw(Canvas& canvas) {
    Vec2 size = get_size();
    canvas.draw_rect(Rect2({}, size), background_color_);
    auto ratio = static_cast<float>(get_ratio());
    if (ratio <= 0.0f) return;
    Rect2 filled({}, {size.x * ratio, size.y});
    if (fill_texture_) {
        Vec2 t = fill_texture_->get_size();
        // The source region shrinks with the filled box: at ratio 0.25 a 64-wide texture shows its
        // left 16 units at unchanged scale.
        canvas.draw_texture_region(*fill_texture_, filled, Rect2({}, {t.x * ratio, t.y}));
    } else {
        canvas.draw_rect(filled, fill_color_);
    }
}

}  // namespace qv
