#pragma once

#include <memory>
#include <vector>

#include "engine/physics/static_body.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AnimationPlayer;
class Area;
class AudioPlayer;
class Enemy;
class Material;
class PhysicsBody;
class Sprite;
class Timer;

// A giant turret that appears at the arena's left, warns, then sweeps a wide beam across it for
// 4 s. It hurts only the side its owner fights: an item's turret (no owner) hurts enemies and
// obstacles, never players; an enemy's turret hurts players, never enemies.
class GiantBeamTurret final : public StaticBody {
public:
    static constexpr const char* PATH = "effects/GiantBeamTurret";
    static constexpr double _FIRE_DURATION = 4.0;
    static constexpr double WARNING_DELAY = 0.9;
    static constexpr double DAMAGE_TICK = 0.25;
    static constexpr Vec2 FIXED_POSITION{215.0f, 368.0f};
    static constexpr Vec2 BEAM_OFFSET{40.0f, 0.0f};
    static constexpr Vec2 BEAM_SIZE{730.0f, 300.0f};

    GiantBeamTurret();

    WeakRef<Enemy> enemy;

    bool is_firing() const;
    Area& beam_area() const { return *beam_area_; }
    // The damage an enemy takes from one tick: 100 x L x L x r, r in 0.9..1.1.
    static int enemy_damage(int64_t level, double roll);

protected:
    void ready() override;

private:
    Task fire_();
    void _on_damage_timer_timeout();
    void _on_beam_body_entered(PhysicsBody& body);
    void _on_beam_body_exited(PhysicsBody& body);
    void _on_enemy_spectral_changed(bool spectral);
    bool is_enemy_spectral_() const;

    std::vector<WeakRef<PhysicsBody>> _collisions;
    std::shared_ptr<Material> _normal_sprite_material;
    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_player_ = nullptr;
    AudioPlayer* laser_sound_ = nullptr;
    Area* beam_area_ = nullptr;
    Timer* damage_timer_ = nullptr;
    bool enemy_owned_ = false;
};

}  // namespace qv
