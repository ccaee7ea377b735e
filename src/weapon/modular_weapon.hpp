#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node2d.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/weak_ref.hpp"
#include "weapon/projectile_impact.hpp"
#include "weapon/projectile_motion.hpp"

namespace qv {

class Enemy;
class Player;

// The one weapon type: a firing configuration of slots, one emitter per slot, and the motions and
// impacts every shot of the weapon shares. Its children are exactly its emitters, in slot order.
class ModularWeapon : public Node2D {
public:
    static constexpr double CACHE_DURATION_MS = 200.0;

    ModularWeapon();

    // Settings an owner's scene may change.
    double max_distance = 300.0;
    double warning_radius = 65.0;
    double warning_duration = 0.9;
    double projectiles_per_second = 3.0;
    bool can_destroy_objects = false;
    bool low_cpu_usage = false;
    std::vector<std::shared_ptr<ProjectileMotion>> projectile_motions;
    std::vector<std::shared_ptr<ProjectileImpact>> projectile_impacts;

    // Written by owners and impacts.
    WeakRef<Player> player;
    WeakRef<Enemy> enemy_owner_override;
    double additionnal_volume_db_adjustment = 0.0;
    bool can_be_hidden = false;
    bool disable_unmodifiable_weapon_check = false;

    // A hit of one of this weapon's shots or effects; the owner decides what it means.
    Signal<Node2D&, int> damaged;
    Signal<> on_projectile_shoot;

    const std::string& get_emitter_configuration() const { return emitter_configuration_; }
    void set_emitter_configuration(const std::string& path);
    const std::string& get_projectile_emitter() const { return projectile_emitter_; }
    void set_projectile_emitter(const std::string& path);

    // Fires every emitter; a zero direction fires in a random one. Delta 0 asks for one emission.
    void shoot(double delta, Vec2 direction);
    void stop_shooting();

    bool add_motion(const std::string& path, bool allows_duplicates = false);
    void remove_motion(const std::string& path);
    bool add_impact(const std::string& path, bool allows_duplicates = false);
    void remove_impact(const std::string& path);
    bool has_motion_kind(ProjectileMotion::Kind kind) const;

    Enemy* get_enemy_owner() const;
    bool is_from_unvirused_enemy() const;
    bool can_damage_targets() const;
    bool does_fire_spectral_projectiles();
    double get_fire_rate_factor();
    double get_range_factor();
    double get_volume_db_adjustment() const;
    // The pyromaniac lock: a pyromaniac's weapon refuses every change but removals.
    bool is_locked() const;

protected:
    void enter_tree() override;

private:
    void rebuild_emitters();
    void clear_emitters();
    void build_emitters();
    void refresh_player_cache();

    std::string emitter_configuration_;
    std::string projectile_emitter_;
    double cached_fire_rate_factor_ = 1.0;
    double cached_range_factor_ = 1.0;
    bool cached_spectral_shots_ = false;
    double cache_time_msec_ = 0.0;
    bool cache_filled_ = false;
};

}  // namespace qv
