#pragma once

#include "weapon/projectile.hpp"

namespace qv {

class AnimationPlayer;
class Sprite;

// The basic bullet: faces its direction, and bursts in an "impact" animation when it hits.
class BasicProjectile : public Projectile {
public:
    static constexpr float RADIUS = 6.0f;

    BasicProjectile();

protected:
    void enter_tree() override;
    void _impact() override;

private:
    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
};

}  // namespace qv
