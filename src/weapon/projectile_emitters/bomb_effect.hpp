#pragma once

#include <memory>

#include "engine/physics/static_body.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AnimationPlayer;
class Area;
class Enemy;
class Player;
class Sprite;
class Tween;

// A lit bomb on the ground. Players kick it by walking into it, once some body has stepped off
// it; it slides, bounces and slows to rest, and goes off when its fuse burns down.
class BombEffect : public StaticBody {
public:
    static constexpr double FUSE_DURATION = 2.4;
    static constexpr double KICK_SPEED = 320.0;
    static constexpr double KICK_SLOWDOWN = 2.0;
    static constexpr float RADIUS = 9.0f;
    static constexpr float KICK_RADIUS = 14.0f;
    static constexpr const char* FUSE_ANIMATION = "Effect";

    BombEffect();

    WeakRef<Player> player;
    WeakRef<Enemy> enemy;
    Vec2 velocity;

    // Where it went off.
    Signal<Vec2> exploded;

    Vec2 get_kick_motion() const { return kick_motion_; }
    bool is_first_body() const { return first_body_; }
    Area& kick_area() const { return *kick_area_; }
    AnimationPlayer& animation_player() const { return *animation_player_; }

protected:
    void enter_tree() override;
    void physics_process(double delta) override;

private:
    void _on_kick_area_body_entered(PhysicsBody& body);
    void _on_kick_area_body_exited(PhysicsBody& body);
    void _on_enemy_spectral_changed(bool spectral);
    void _on_fuse_finished(const std::string& animation);

    Sprite* sprite_ = nullptr;
    Sprite* spark_ = nullptr;
    Area* kick_area_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    std::shared_ptr<Tween> kick_tween_;
    Vec2 kick_motion_;
    bool first_body_ = true;
    bool exploded_ = false;
};

}  // namespace qv
