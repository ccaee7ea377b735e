#pragma once

#include "engine/core/math.hpp"
#include "weapon/projectile.hpp"
#include "weapon/projectile_motion.hpp"

namespace qv {

// Motions that turn the shot's direction for the following steps; the movement is unchanged.

class CurveMotion final : public ResourceOf<CurveMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/CurveMotion";
    double rotation_per_second = 1.0;

    Kind kind() const override { return Kind::curve; }
    Vec2 update_movement(Projectile& projectile, Vec2 movement, Vec2 direction, double delta, int) override {
        projectile.direction = direction.rotated(rotation_per_second * delta);
        return movement;
    }
};

// Straight for 0.1 s, a tight turn until 0.3 s, then a wider circle.
class OrbitalMotion final : public ResourceOf<OrbitalMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/OrbitalMotion";

    Kind kind() const override { return Kind::orbital; }
    Vec2 update_movement(Projectile& projectile, Vec2 movement, Vec2 direction, double delta, int) override {
        double elapsed = projectile.elapsed_time;
        if (elapsed < 0.1) return movement;
        double turn = elapsed < 0.3 ? PI * 3.9 * delta : PI * 1.5 * delta;
        projectile.direction = direction.rotated(turn);
        return movement;
    }
};

// Slows toward the end of the reach, turns back once, then comes home at a fixed speed.
class BoomerangMotion final : public ResourceOf<BoomerangMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/BoomerangMotion";
    static constexpr double MAX_SPEED_ON_RETURN = 0.7;

    Kind kind() const override { return Kind::boomerang; }
    Vec2 update_movement(Projectile& projectile, Vec2 movement, Vec2 direction, double, int) override {
        double factor = 1.0 - projectile.get_distance_progression();
        if (projectile.boomerang_phase == 0 && factor < 0.05) {
            projectile.boomerang_phase = 1;
            projectile.direction = direction.rotated(PI);
        } else if (projectile.boomerang_phase == 1 && factor > MAX_SPEED_ON_RETURN) {
            projectile.boomerang_phase = 2;
        }
        if (projectile.boomerang_phase == 2) factor = MAX_SPEED_ON_RETURN;
        return movement * factor;
    }
};

}  // namespace qv
