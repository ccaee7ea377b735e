#pragma once

#include <memory>

#include "engine/core/color.hpp"
#include "engine/ui/control.hpp"

namespace qv {

class Texture;

// A bar filled from the left in proportion to its value between `min` and `max`; the fill may
// be a picture, cut (not squeezed) to the filled part.
class ProgressBar : public Control {
public:
    ProgressBar() { set_size({200.0f, 20.0f}); }

    double get_min() const { return min_; }
    double get_max() const { return max_; }
    void set_range(double min, double max);
    double get_value() const { return value_; }
    void set_value(double value);
    double get_ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

    void set_background_color(const Color& color) { background_color_ = color; }
    void set_fill_color(const Color& color) { fill_color_ = color; }
    void set_fill_texture(std::shared_ptr<Texture> texture) { fill_texture_ = std::move(texture); }

    void draw(Canvas& canvas) override;

private:
    double min_ = 0.0;
    double max_ = 100.0;
    double value_ = 0.0;
    Color background_color_{0.1f, 0.1f, 0.12f, 0.8f};
    Color fill_color_{0.9f, 0.2f, 0.25f, 1.0f};
    std::shared_ptr<Texture> fill_texture_;
};

}  // namespace qv
