#pragma once

#include "engine/core/vec2.hpp"
#include "engine/resources/resource.hpp"

namespace qv {

class Projectile;

// Shapes how the shots of a weapon move: each physics step a shot passes its movement through
// the weapon's motions in order. A weapon holds its own copy of each motion.
class ProjectileMotion : public Resource {
public:
    // The motions that the movement step treats specially.
    enum class Kind { other, straight, speed_up, slow_down, big_slow_down, bounce, bubble, exponential_speed,
                      boomerang, curve, orbital, sine, homing };

    virtual Kind kind() const { return Kind::other; }
    virtual Vec2 update_movement(Projectile& /*projectile*/, Vec2 movement, Vec2 /*direction*/, double /*delta*/,
                                 int /*projectile_idx*/) {
        return movement;
    }
};

}  // namespace qv
