#pragma once

#include "engine/core/color.hpp"
#include "weapon/projectile_emitters/basic_projectile.hpp"

namespace qv {

class Particles;

// A slow ball of energy that grows as it leaves and trails sparks; it shrinks away when it ends.
class EnergyBallProjectile : public BasicProjectile {
public:
    static constexpr BulletLook LOOK{.name = "EnergyBallProjectile", .picture = "energy_ball_projectile",
                                     .enemy_picture = "enemy_energy_ball_projectile",
                                     .end = BulletLook::End::shrink, .radius = 8.0f};
    static constexpr double SLOW_FACTOR = 4.0;
    static constexpr double SHURIKEN_SLOW_FACTOR = 2.0;
    static constexpr Color TRAIL_COLOR{0.2745f, 0.5098f, 0.7059f};
    static constexpr Color ENEMY_TRAIL_COLOR{1.0f, 0.0f, 0.0f};

    EnergyBallProjectile();

    Vec2 max_scale{1.0f, 1.0f};
    double scale_up_time = 0.3;
    Color trail_color = TRAIL_COLOR;

    Particles& trail() const { return *trail_; }

protected:
    void enter_tree() override;
    void process(double delta) override;
    Vec2 _update_movement(double delta) override;

private:
    Particles* trail_ = nullptr;
};

}  // namespace qv
