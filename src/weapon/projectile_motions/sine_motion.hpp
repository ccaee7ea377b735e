#pragma once

#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/core/math.hpp"
#include "weapon/projectile.hpp"
#include "weapon/projectile_motion.hpp"

namespace qv {

// A sideways wobble across the direction of travel. With a moving amplitude all shots in the
// world share one amplitude at a given moment; without it odd slots weave opposite to even ones.
class SineMotion final : public ResourceOf<SineMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/SineMotion";
    static constexpr const char* FIXED_PATH = "weapon/ProjectileMotions/FixedSineMotion";

    bool moving_amplitude = true;
    double max_amplitude = 100.0;
    double frequency = 3.0;

    Kind kind() const override { return Kind::sine; }
    Vec2 update_movement(Projectile& projectile, Vec2 movement, Vec2 direction, double delta,
                         int projectile_idx) override {
        double amplitude = moving_amplitude ? max_amplitude * std::sin(3.0 * Clock::unix_time())
                                            : (projectile_idx % 2 == 1 ? -max_amplitude : max_amplitude);
        double wobble = amplitude * std::sin(projectile.elapsed_time * frequency * PI + frequency / 2.0) * frequency;
        return movement + Vec2{-direction.y, direction.x} * (wobble * delta);
    }
};

}  // namespace qv
