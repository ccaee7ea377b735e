/*
 * Turns key actions, clicks and drags into a value, which passes through set_value and snapped
 * before it is stored. Drawing and input share the same linear mapping between value and
 * horizontal position. A press inside the box starts a drag, which goes on until a release
 * arrives.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.hpp"
#include "engine/render/canvas.hpp"

namespace qv {

Slider::Slider() {
    set_focus_mode(FocusMode::all);
    set_size({200.0f, 24.0f});
}

void Slider::set_range(double min, double max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Going through set_value moves the old value into the new range and emits value_changed if it
    // had to move.
    set_value(value_);
}

double Slider::snapped(double value) const {
    value = std::clamp(value, min_, max_);
    // Steps count from min_. With range 0 to 10 and step 4, 10 rounds to three steps, 12, and the
    // second clamp brings it back to 10.
    if (step_ > 0.0) value = std::clamp(min_ + std::round((value - min_) / step_) * step_, min_, max_);
    return value;
}

void Slider::set_value(double value) {
    double next = snapped(value);
    if (std::abs(next - value_) < 1e-12) return;
    value_ = next;
    value_changed.emit(value_);
}

double Slider::get_ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

bool Slider::gui_input(const InputEvent& event) {
    if (!has_focus() && event.type != InputEvent::Type::mouse_button && event.type != InputEvent::Type::screen_touch) {
        return false;
    }
    // Without a step, a key moves the value by a twentieth of the range.
    double step = step_ > 0.0 ? step_ : (max_ - min_) / 20.0;
    if (event.is_action_pressed("menu_left", true)) {
        set_value(value_ - step);
        return true;
    }
    if (event.is_action_pressed("menu_right", true)) {
        set_value(value_ + step);
        return true;
    }
    bool press = event.type == InputEvent::Type::mouse_button || event.type == InputEvent::Type::screen_touch;
    bool drag = event.type == InputEvent::Type::mouse_motion || event.type == InputEvent::Type::screen_drag;
    if (press) {
        // A press elsewhere belongs to another control, even while this one has the focus.
        if (event.pressed && !has_point(event.position)) return false;
        // A release ends the drag even outside the box, then falls through as unused.
        dragging_ = event.pressed;
    }
    if ((press && event.pressed) || (drag && dragging_)) {
        Rect2 box = get_global_rect();
        double ratio = box.size.x > 0.0f ? (event.position.x - box.position.x) / box.size.x : 0.0;
        // A click 60 units into a 200-wide box gives ratio 0.3, so 13 in a range of 10 to 20,
        // before snapping.
        set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - min_));
        return true;
    }
    return false;
}

void Slider::draw(Canvas& canvas) {
    Vec2 size = get_size();
    float track_h = std::max(size.y * 0.3f, 2.0f);
    Rect2 track({0.0f, (size.y - track_h) * 0.5f}, {size.x, track_h});
    canvas.draw_rect(track, track_color_);
    auto ratio = static_cast<float>(get_ratio());
    canvas.draw_rect(Rect2(track.position, {size.x * ratio, track_h}), fill_color_);
    float grab = size.y * 0.5f;
    canvas.draw_circle({size.x * ratio, size.y * 0.5f}, grab, grabber_color_);
    if (has_focus()) canvas.draw_arc({size.x * ratio, size.y * 0.5f}, grab + 3.0f, 0.0, 6.2832, 0, focus_color_, 2.0f);
}

}  // namespace qv
