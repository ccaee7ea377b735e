#pragma once

#include "engine/scene/node2d.hpp"

namespace qv {

// A slot of a firing configuration: only its position and angle matter.
class WeaponLocation final : public Node2D {
public:
    WeaponLocation(Vec2 position, double angle) {
        set_position(position);
        set_rotation(angle);
    }
};

}  // namespace qv
