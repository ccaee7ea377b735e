#pragma once

#include "engine/core/vec2.hpp"
#include "engine/render/camera_2d.hpp"

namespace qv {

// The arena's camera: hits add trauma, which shakes and rolls the view and fades with time.
class ShakeCamera : public Camera2D {
public:
    ShakeCamera() { set_name("ShakeCamera"); }

    double decay = 0.7;
    Vec2 max_offset{100.0f, 75.0f};
    double max_roll = 0.1;
    double min_trauma = 0.28;

    // A minimum duration above 0 holds the shake at least at `min_trauma` that long.
    void shake(double min_duration = 0.0);
    double get_trauma() const { return trauma_; }

    void process(double delta) override;

private:
    double trauma_ = 0.0;
    double remaining_min_time_ = 0.0;
};

}  // namespace qv
