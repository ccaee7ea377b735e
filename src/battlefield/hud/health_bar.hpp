#pragma once

#include "engine/scene/node2d.hpp"

namespace qv {

class Sprite;

// The boss's hit points at the top of the screen. Once the bar has reached 0 nothing shows it
// again in that room.
class HealthBar : public Node2D {
public:
    static constexpr float BAR_WIDTH = 120.0f;
    static constexpr float BAR_HEIGHT = 6.0f;
    static constexpr const char* FRAME_PICTURE = "boss_bar_frame";
    static constexpr const char* BAR_PICTURE = "boss_bar";

    HealthBar();

    void set_hit_points(int hit_points, int max_hit_points);
    // The shown width of the bar picture, in its own pixels.
    float get_bar_width() const { return bar_width_; }

private:
    Sprite* bar_ = nullptr;
    float bar_width_ = BAR_WIDTH;
};

}  // namespace qv
