#pragma once

#include <cstdint>

#include "engine/scene/node2d.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/timer.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class ModularWeapon;
class Projectile;

// The base of every emitter: one per slot of a weapon. It runs the shot cycle, paces shots,
// turns hits and misses into the weapon's `damaged` signal and its impacts, and hides shots fired
// within 150 ms of the last visible one (hidden shots damage but set off no impact).
class ProjectileEmitter : public Node2D {
public:
    static constexpr uint64_t HIDING_INTERVAL_MSEC = 150;
    static constexpr double SINGLE_SHOT_STOP_DELAY = 0.1;

    ProjectileEmitter();

    int damage_per_collision = 120;
    WeakRef<ModularWeapon> weapon;
    int emitter_idx = 0;

    void shoot(double delta, Vec2 direction);
    void stop_shooting() { _stop_shooting(); }

    // Grenade and landmine emitters spread a two-slot configuration.
    virtual bool spreads_two_slot_configurations() const { return false; }

    // The paths a shot reports through.
    virtual void _on_projectile_collided(Node2D* target, Vec2 hit_location, bool hidden);
    virtual void _on_projectile_missed(Vec2 miss_location, bool hidden);
    void _on_projectile_bounced();
    void _on_projectile_impacted();

protected:
    virtual void _emit_on_projectile_shoot();
    // Fires (possibly after a telegraph) and answers whether a shot went off.
    virtual TaskOf<bool> _do_fire(double delta, Vec2 direction);
    virtual void _stop_shooting() {}
    void _trigger_impacts(Node2D* target, bool missed, Vec2 location, bool hidden);
    bool _can_be_hidden();
    // A free point of the arena (the origin outside one).
    Vec2 _get_random_position(bool allow_player_pos = true);
    virtual double _get_real_projectiles_per_second();
    virtual double _get_real_max_distance();
    virtual void _play_shoot_sound() {}
    virtual void _play_bounce_sound() { _play_shoot_sound(); }
    virtual void _play_impact_sound() { _play_shoot_sound(); }
    virtual void _play_miss_sound() {}
    bool _can_play_sounds() const;
    // Wires a set-up shot to this emitter and hands it to whoever adopts projectiles.
    void _display_projectile(std::unique_ptr<Projectile> projectile);

    // The pacing rule of paced members.
    bool is_pacing() const { return pacing_timer_ && !pacing_timer_->is_stopped(); }
    void start_pacing();

private:
    Task shot_cycle(double delta, Vec2 direction);

    Timer* pacing_timer_ = nullptr;
    uint64_t last_visible_shot_msec_ = 0;
};

}  // namespace qv
