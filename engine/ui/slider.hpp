#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/signal.hpp"
#include "engine/ui/control.hpp"

namespace qv {

// A horizontal slider between `min` and `max` in steps of `step`. It takes the keyboard focus;
// with it, the menu's left and right actions move it a step, and a click or drag on the track
// sets it. `value_changed` is emitted on every change, from code as from the player.
class Slider : public Control {
public:
    Slider();

    double get_min() const { return min_; }
    double get_max() const { return max_; }
    void set_range(double min, double max);
    double get_step() const { return step_; }
    void set_step(double step) { step_ = step > 0.0 ? step : 0.0; }
    double get_value() const { return value_; }
    // Clamped to the range and snapped to the steps.
    void set_value(double value);
    // 0 at the minimum, 1 at the maximum.
    double get_ratio() const;

    void set_track_color(const Color& color) { track_color_ = color; }
    void set_fill_color(const Color& color) { fill_color_ = color; }
    void set_grabber_color(const Color& color) { grabber_color_ = color; }
    void set_focus_color(const Color& color) { focus_color_ = color; }

    Signal<double> value_changed;

    void draw(Canvas& canvas) override;

protected:
    bool gui_input(const InputEvent& event) override;

private:
    double snapped(double value) const;

    double min_ = 0.0;
    double max_ = 1.0;
    double step_ = 0.1;
    double value_ = 0.0;
    bool dragging_ = false;
    Color track_color_{0.25f, 0.25f, 0.3f, 1.0f};
    Color fill_color_{0.95f, 0.8f, 0.4f, 1.0f};
    Color grabber_color_ = Color::WHITE;
    Color focus_color_{1.0f, 1.0f, 1.0f, 0.6f};
};

}  // namespace qv
