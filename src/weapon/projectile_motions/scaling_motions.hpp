/*
 * Multiplies the movement built up by earlier motions by a factor that is either fixed or taken
 * from how far the shot has come. Order matters: after a straight motion that added 65, doubling
 * gives 130, but placed before it the doubling misses those 65.
 */
#pragma once

#include <algorithm>

#include "weapon/projectile.hpp"
#include "weapon/projectile_motion.hpp"

namespace qv {

// Motions that only scale the movement so far; the bounce motion only marks shots as bouncing.

class SpeedUpMotion final : public ResourceOf<SpeedUpMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/SpeedUpMotion";
    Kind kind() const override { return Kind::speed_up; }
    Vec2 update_movement(Projectile&, Vec2 movement, Vec2, double, int) override { return movement * 2.0; }
};

class SlowDownMotion final : public ResourceOf<SlowDownMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/SlowDownMotion";
    Kind kind() const override { return Kind::slow_down; }
    Vec2 update_movement(Projectile&, Vec2 movement, Vec2, double, int) override { return movement / 2.0; }
};

class BigSlowDownMotion final : public ResourceOf<BigSlowDownMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/BigSlowDownMotion";
    Kind kind() const override { return Kind::big_slow_down; }
    Vec2 update_movement(Projectile&, Vec2 movement, Vec2, double, int) override { return movement / 4.0; }
};

// Inherits the base update_movement, which returns the movement as it came; its kind is all that
// sets it apart.
class BounceMotion final : public ResourceOf<BounceMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/BounceMotion";
    Kind kind() const override { return Kind::bounce; }
};

class BubbleMotion final : public ResourceOf<BubbleMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/BubbleMotion";
    Kind kind() const override { return Kind::bubble; }
    Vec2 update_movement(Projectile& projectile, Vec2 movement, Vec2, double, int) override {
        // The factor falls from 0.5 at the start to 0.25 at progression 0.5, and reaches the floor
        // of 0.02 at 0.96. Without the floor it would be zero at progression 1.
        return movement * std::max(0.02, 0.5 - projectile.get_distance_progression() / 2.0);
    }
};

class ExponentialSpeedMotion final : public ResourceOf<ExponentialSpeedMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/ExponentialSpeedMotion";
    Kind kind() const override { return Kind::exponential_speed; }
    Vec2 update_movement(Projectile& projectile, Vec2 movement, Vec2, double, int) override {
        // The factor rises evenly, from 0.01 at the start through 0.71 halfway to 1.41 at
        // progression 1. The 0.01 keeps the first movement from being zero.
        return movement * (0.01 + 1.4 * projectile.get_distance_progression());
    }
};

}  // namespace qv
