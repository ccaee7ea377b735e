/*
 * Adds the shot's own travel to the movement, leaving whatever earlier motions contributed in
 * place.
 */
#pragma once

#include "weapon/projectile_motion.hpp"

namespace qv {

// Travel along the shot's direction.
class StraightMotion final : public ResourceOf<StraightMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/StraightMotion";

    // Distance per second: a step of 0.02 s adds 13 along a unit direction.
    double travel_speed = 650.0;

    Kind kind() const override { return Kind::straight; }
    Vec2 update_movement(Projectile&, Vec2 movement, Vec2 direction, double delta, int) override {
        return movement + direction * (travel_speed * delta);
    }
};

}  // namespace qv
