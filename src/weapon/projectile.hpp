#pragma once

#include "engine/physics/static_body.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Enemy;
class ModularWeapon;

// The base of every shot: a body that moves itself each physics tick by its weapon's motions,
// collides by layers, bounces, ends by reach or time, and reports hits and misses.
class Projectile : public StaticBody {
public:
    static constexpr int MAX_PLAYER_SHOTS = 200;
    static constexpr int MAX_PLAYER_SHOTS_LOW_FPS = 150;
    static constexpr int MAX_BOUNCES = 3;

    Projectile();

    Vec2 direction{0.0f, -1.0f};
    int boomerang_phase = 0;
    WeakRef<ModularWeapon> weapon;
    double max_distance = 300.0;
    double max_time = 5.0;
    bool automatically_apply_rotation = true;
    bool can_be_hidden = false;
    int projectile_idx = 0;
    bool limit_projectile_count = true;
    double elapsed_time = 0.0;
    double bouncing_elapsed_time = 0.0;
    int bounce_numbers = 0;

    Signal<Node2D*, Vec2, bool> collided;
    Signal<Vec2, bool> missed;
    Signal<> bounce;
    Signal<> impact;

    void setup(ModularWeapon* weapon, Vec2 global_position, Vec2 direction, double max_distance, bool hidden,
               int projectile_idx);
    virtual void destroy();

    bool has_orbital_motion() const { return has_orbital_motion_; }
    bool has_bounce_motion() const { return has_bounce_motion_; }
    bool is_stopped() const { return physics_stopped_; }
    double get_distance_progression() const;
    Vec2 get_start_point() const { return start_point_; }
    double get_difficulty_speed_factor() const { return difficulty_speed_factor_; }
    // Wave shots run the weapon's motions with rules of their own.
    virtual bool is_wave() const { return false; }


protected:
    void physics_process(double delta) override;
    virtual void _impact() { destroy(); }
    virtual void _miss() { destroy(); }
    virtual void _stop_physics();
    virtual Vec2 _update_movement(double delta);
    virtual bool _can_be_spectral() const { return true; }
    virtual void _on_enemy_spectral_changed(bool spectral);
    // The pale, see-through look of a spectral owner's shots.
    virtual void set_spectral_look(bool spectral);

private:
    void register_player_shot(ModularWeapon& owner);
    void apply_collision_kind();

    Vec2 start_point_;
    double difficulty_speed_factor_ = 1.0;
    bool has_orbital_motion_ = false;
    bool has_homing_motion_ = false;
    bool has_bounce_motion_ = false;
    bool physics_stopped_ = false;
    WeakRef<Enemy> cached_enemy_owner_;
};

}  // namespace qv
