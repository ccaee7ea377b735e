#pragma once

#include <string_view>

#include "weapon/projectile.hpp"

namespace qv {

class AnimationPlayer;
class Sprite;

// How a bullet of the family looks and ends.
struct BulletLook {
    enum class End { impact_animation, shrink };

    const char* name;
    std::string_view picture;
    // The look of an unvirused enemy's bullet: drawn above other things, with its own picture
    // and tint when it has them.
    bool enemy_look = true;
    std::string_view enemy_picture = {};
    const char* enemy_tint = nullptr;
    // Turns to its movement each step; otherwise it keeps the angle it was placed with.
    bool faces_direction = true;
    bool random_start_angle = false;
    // Radians a second the picture turns on itself.
    double spin = 0.0;
    End end = End::impact_animation;
    bool misses_animate = false;
    float radius = 6.0f;
};

// The basic bullet: faces its direction, and bursts in an "impact" animation when it hits. The
// other bullets of the family are this one with another look.
class BasicProjectile : public Projectile {
public:
    static constexpr float RADIUS = 6.0f;
    static constexpr int ENEMY_Z_INDEX = 10;
    static constexpr double IMPACT_DURATION = 0.15;
    static constexpr BulletLook LOOK{.name = "BasicProjectile", .picture = "bullet", .enemy_picture = "enemy_bullet"};

    BasicProjectile() : BasicProjectile(LOOK) {}
    explicit BasicProjectile(const BulletLook& look);

    const BulletLook& look() const { return look_; }
    // Whether it took the enemy look when placed.
    bool has_enemy_look() const { return has_enemy_look_; }
    bool is_playing_impact() const { return animation_player_ != nullptr; }

protected:
    void enter_tree() override;
    void physics_process(double delta) override;
    void _impact() override;
    void _miss() override;
    // Whether the enemy look includes the tint; some bullets take it only in some runs.
    virtual bool _takes_enemy_tint() const { return true; }
    Sprite& sprite() const { return *sprite_; }

private:
    void play_impact();

    const BulletLook& look_;
    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    bool has_enemy_look_ = false;
};

}  // namespace qv
