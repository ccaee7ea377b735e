#pragma once

#include "engine/scene/weak_ref.hpp"
#include "weapon/projectile_motion.hpp"

namespace qv {

class Node2D;

// Steers shots toward the nearest target found by a periodic search. The state lives in the
// motion, so every shot of one weapon feeds the same timer and follows the same target.
class HomingMotion final : public ResourceOf<HomingMotion, ProjectileMotion> {
public:
    static constexpr const char* PATH = "weapon/ProjectileMotions/HomingMotion";
    static constexpr const char* SEMI_PATH = "weapon/ProjectileMotions/SemiHomingMotion";
    static constexpr double COLLISION_CHECK_INTERVAL = 0.3;
    static constexpr int MAX_RESULTS = 10;

    double homing_radius = 250.0;
    double homing_strength = 0.3;
    bool is_active = false;

    Kind kind() const override { return Kind::homing; }
    Vec2 update_movement(Projectile& projectile, Vec2 movement, Vec2 direction, double delta, int) override;

    // A copy starts without a search history of its own.
    HomingMotion() = default;
    HomingMotion(const HomingMotion& other)
        : ResourceOf<HomingMotion, ProjectileMotion>(other), homing_radius(other.homing_radius),
          homing_strength(other.homing_strength) {}

private:
    Node2D* search(Projectile& projectile);

    double time_since_search_ = 0.0;
    WeakRef<Node2D> last_target_;
};

}  // namespace qv
