#pragma once

#include "effects/warning_effect.hpp"

namespace qv {

// A band along a charge, a beam or an arrow's flight. With the check, it stops at the first
// wall, found once at its first drawing: a later move does not lengthen it.
class LineWarningEffect final : public WarningEffect {
public:
    static constexpr const char* PATH = "effects/LineWarningEffect";

    explicit LineWarningEffect(Enemy* enemy = nullptr, Vec2 direction = {1.0f, 0.0f}, double width = 50.0,
                               double max_distance = 999.0, bool collision_check = true);

    double get_width() const { return _width; }
    // The far end in the warning's own coordinates, worked out on first use.
    Vec2 get_end_pos();
    void draw(Canvas& canvas) override;

private:
    Vec2 _direction;
    double _width;
    double _max_distance;
    bool _collision_check;
    Vec2 _end_pos;
};

}  // namespace qv
