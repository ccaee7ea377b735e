/*
 * Flies a shot from set-up to its end. setup must come before the first tick: it records the start
 * point, caches what the weapon and difficulty say, and leaves the collision bits to a deferred
 * call. From then on physics_process drives the shot: _update_movement chains the weapon's motions
 * into one movement, which is scaled and swept, and the outcome is a bounce, an impact, a miss or
 * further flight. physics_stopped_ is the shared end marker: once destroy has set it, later ticks
 * do nothing while the shot shrinks away.
 */
#include "weapon/projectile.hpp"

#include <cmath>

#include "engine/render/spectral_material.hpp"
#include "engine/render/unshaded_material.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/player_shot_registry.hpp"
#include "weapon/projectile_motions/sine_motion.hpp"
#include "utils/collision_layers.hpp"
#include "weapon/projectile_motions/homing_motion.hpp"

namespace qv {
namespace {

// The two easiest levels share 1 / 1.1, about 0.909, the inverse of the factor for extreme. The
// switch has no default, so a compiler can warn about a level without a factor; the final return
// covers a value outside the enumerators.
double difficulty_speed_factor(DifficultyLevel level) {
    switch (level) {
        case DifficultyLevel::simple:
        case DifficultyLevel::easier: return 1.0 / 1.1;
        case DifficultyLevel::medium: return 1.0;
        case DifficultyLevel::hard: return 1.05;
        case DifficultyLevel::extreme: return 1.1;
    }
    return 1.0;
}

constexpr double SHRINK_DURATION = 0.1;
constexpr double BOUNCE_NUDGE = 4.0;
constexpr double SLOWED_OWNER_FACTOR = 0.7;
constexpr double BOUNCE_FADE_START = 0.8;

}  // namespace

Projectile::Projectile() : StaticBody("Projectile") {
    set_physics_process(true);
    // Every shot is made as a player shot; set-up turns it into what its weapon needs.
    set_collision_layer(layer_bit(CollisionLayers::PLAYER_SHOTS));
    set_collision_mask(layer_bit(CollisionLayers::WALLS) | layer_bit(CollisionLayers::ENEMIES));
}

void Projectile::setup(ModularWeapon* owner, Vec2 global_position, Vec2 shot_direction, double reach, bool hidden,
                       int slot) {
    start_point_ = global_position;
    set_global_position(global_position);
    max_distance = reach;
    direction = shot_direction;
    weapon = owner;
    can_be_hidden = hidden;
    projectile_idx = slot;
    elapsed_time = 0.0;
    boomerang_phase = 0;
    cached_enemy_owner_ = owner ? owner->get_enemy_owner() : nullptr;

    if (owner && owner->player.is_valid() && limit_projectile_count) register_player_shot(*owner);
    // Read once: a later difficulty change does not alter the speed of this shot.
    difficulty_speed_factor_ = difficulty_speed_factor(game().state.difficulty_level);
    if (owner) {
        has_orbital_motion_ = owner->has_motion_kind(ProjectileMotion::Kind::orbital);
        has_homing_motion_ = owner->has_motion_kind(ProjectileMotion::Kind::homing);
        has_bounce_motion_ = owner->has_motion_kind(ProjectileMotion::Kind::bounce);
    }

    // The kind is settled at the end of the frame; the owner's spectral rule comes after it, so
    // a spectral enemy's shot never ends up masking players.
    call_deferred([this] {
        apply_collision_kind();
        if (Enemy* enemy = cached_enemy_owner_.get()) _on_enemy_spectral_changed(enemy->is_spectral);
    });
    // The signal reports later changes, so the present look is applied by hand.
    if (Enemy* enemy = cached_enemy_owner_.get()) {
        enemy->spectral_changed.connect(this, &Projectile::_on_enemy_spectral_changed);
        set_spectral_look(enemy->is_spectral);
    }
}

// The shot is not in the tree yet: it counts in its weapon's.
void Projectile::register_player_shot(ModularWeapon& owner) {
    SceneTree* tree = owner.get_tree();
    if (!tree) return;
    size_t limit = game().is_full_fps ? MAX_PLAYER_SHOTS : MAX_PLAYER_SHOTS_LOW_FPS;
    tree->system<PlayerShotRegistry>().add(*this, limit);
}

// Runs deferred, so the weapon may be gone by then and the bits stay as they are. The weapon of a
// dead player falls through to the branches below.
void Projectile::apply_collision_kind() {
    ModularWeapon* owner = weapon.get();
    if (!owner) return;
    Player* player = owner->player.get();
    if (player && player->is_alive()) {
        if (_can_be_spectral() && owner->does_fire_spectral_projectiles()) set_collision_mask_value(CollisionLayers::WALLS, false);
        if (player->state && player->state->has_item<DefendingProjectilesItem>()) {
            set_collision_mask_value(CollisionLayers::ENEMY_SHOTS, true);
            set_collision_layer_value(CollisionLayers::PLAYERS, true);
        }
    } else if (owner->is_from_unvirused_enemy()) {
        // A bit moves to the enemy side only where its player counterpart is set, so a shot that
        // had already dropped its layer or its ENEMIES mask does not gain the opposite one. WALLS
        // stays as it was.
        if (get_collision_layer_value(CollisionLayers::PLAYER_SHOTS)) {
            set_collision_layer_value(CollisionLayers::PLAYER_SHOTS, false);
            set_collision_layer_value(CollisionLayers::ENEMY_SHOTS, true);
        }
        if (get_collision_mask_value(CollisionLayers::ENEMIES)) {
            set_collision_mask_value(CollisionLayers::ENEMIES, false);
            set_collision_mask_value(CollisionLayers::PLAYERS, true);
        }
    } else {
        if (get_collision_layer_value(CollisionLayers::ENEMY_SHOTS)) {
            set_collision_layer_value(CollisionLayers::ENEMY_SHOTS, false);
            set_collision_layer_value(CollisionLayers::PLAYER_SHOTS, true);
        }
        if (get_collision_mask_value(CollisionLayers::PLAYERS)) {
            set_collision_mask_value(CollisionLayers::PLAYERS, false);
            set_collision_mask_value(CollisionLayers::ENEMIES, true);
        }
    }
}

void Projectile::_on_enemy_spectral_changed(bool spectral) {
    set_spectral_look(spectral);
    ModularWeapon* owner = weapon.get();
    if (_can_be_spectral() && owner) {
        // A spectral owner clears the bit; turning solid again restores it only for an unvirused
        // enemy.
        set_collision_mask_value(CollisionLayers::PLAYERS, !spectral && owner->is_from_unvirused_enemy());
    }
}

void Projectile::set_spectral_look(bool spectral) {
    static const auto spectral_material = std::make_shared<SpectralMaterial>();
    static const auto normal_material = std::make_shared<UnshadedMaterial>();
    const auto& material = spectral ? std::shared_ptr<Material>(spectral_material) : std::shared_ptr<Material>(normal_material);
    bool found = false;
    for (const char* name : {"Sprite", "Line", "Trail", "Sparks"}) {
        if (auto* visual = dynamic_cast<CanvasItem*>(get_node(name))) {
            visual->set_material(material);
            found = true;
        }
    }
    if (!found) set_material(material);
}

// Straight-line distance from the start over the reach: 150 of 300 gives 0.5, and a shot that
// turns back sees the value fall. A reach of zero or less counts as complete, which avoids
// dividing by zero.
double Projectile::get_distance_progression() const {
    if (max_distance <= 0.0) return 1.0;
    return start_point_.distance_to(get_global_position()) / max_distance;
}

void Projectile::physics_process(double delta) {
    if (physics_stopped_) return;
    if (!weapon.is_valid()) {
        destroy();
        return;
    }
    Vec2 movement = _update_movement(delta);
    // The update can end the shot itself, for example through _miss when the weapon has gone.
    if (physics_stopped_) return;
    if (automatically_apply_rotation) {
        double angle = movement.angle();
        // Most shots fly straight: leave the transform alone when nothing turned.
        if (angle != get_rotation()) set_rotation(angle);
    }

    // On hard with a slowed owner this becomes 1.05 * 0.7 = 0.735. At 0.3 seconds after the first
    // bounce the fade is 0.5, so the shot covers 0.3675 of its movement. The slowdown is read per
    // tick and so reaches shots already in flight.
    double speed_factor = difficulty_speed_factor_;
    if (Enemy* enemy = cached_enemy_owner_.get(); enemy && enemy->slowed_down) speed_factor *= SLOWED_OWNER_FACTOR;
    double fade = 1.0;
    if (bounce_numbers > 0) fade = std::max(0.0, BOUNCE_FADE_START - (elapsed_time - bouncing_elapsed_time));
    if (fade <= 0.0) {
        missed.emit(get_global_position(), can_be_hidden);
        _miss();
        return;
    }

    auto collision = move_and_collide(movement * (speed_factor * fade));
    if (collision) {
        auto* target = dynamic_cast<Node2D*>(collision->get_collider());
        // Reported before bounce or impact is chosen, so a hit that bounces still counts as a hit.
        // A listener may end the shot, hence the check that follows. A collider that is not a
        // Node2D is reported as null.
        collided.emit(target, get_global_position(), can_be_hidden);
        if (physics_stopped_) return;
        // With a bounce motion, collisions one to three bounce and the fourth impacts, unless the
        // fade ends the shot first.
        if (bounce_numbers < MAX_BOUNCES && has_bounce_motion_) {
            bounce.emit();
            ++bounce_numbers;
            // Set by the first bounce alone, so later bounces do not restart the fade.
            if (bouncing_elapsed_time == 0.0) bouncing_elapsed_time = elapsed_time;
            direction = direction.bounce(collision->normal).normalized();
            set_global_position(get_global_position() + direction * BOUNCE_NUDGE);
        } else {
            impact.emit();
            _impact();
        }
        return;
    }
    bool out_of_time = elapsed_time > max_time;
    // Squares spare a square root. Reach is measured from the start point, not along the path
    // flown.
    bool out_of_reach = start_point_.distance_squared_to(get_global_position()) >= max_distance * max_distance;
    if (out_of_time || out_of_reach) {
        missed.emit(get_global_position(), can_be_hidden);
        _miss();
    }
}

// Folds the motions in list order: a motion that runs receives the movement built so far and
// returns the new one, so reordering the list can change the flight.
Vec2 Projectile::_update_movement(double delta) {
    elapsed_time += delta;
    ModularWeapon* owner = weapon.get();
    if (!owner) {
        _miss();
        return {};
    }
    auto& motions = owner->projectile_motions;
    if (motions.empty()) return {};

    bool homing_active = false;
    if (has_homing_motion_) {
        for (const auto& motion : motions) {
            if (auto* homing = dynamic_cast<HomingMotion*>(motion.get()); homing && homing->is_active) homing_active = true;
        }
    }
    using Kind = ProjectileMotion::Kind;
    Vec2 movement;
    // A motion may change the weapon's list while it runs: index, don't iterate.
    for (size_t i = 0; i < motions.size(); ++i) {
        // The copied pointer keeps the motion alive even if its own update drops it from the list.
        std::shared_ptr<ProjectileMotion> motion = motions[i];
        if (!motion) continue;
        Kind kind = motion->kind();
        bool range_shaping = kind == Kind::slow_down || kind == Kind::bubble || kind == Kind::exponential_speed ||
                             kind == Kind::boomerang;
        // Orbital and sine motions sit out while a homing motion is active and resume once it is
        // not.
        if (homing_active && (kind == Kind::orbital || kind == Kind::sine)) continue;
        if (is_wave()) {
            if (kind == Kind::orbital || range_shaping) continue;
            if (kind == Kind::sine) static_cast<SineMotion&>(*motion).frequency = 3.0;
        }
        if (has_orbital_motion_ && range_shaping) continue;
        movement = motion->update_movement(*this, movement, direction, delta, projectile_idx);
    }
    return movement;
}

// A repeated call returns at the first line, so one shrink and one queue_free follow. The node
// outlives this call by the length of the tween.
void Projectile::destroy() {
    if (physics_stopped_) return;
    _stop_physics();
    auto tween = create_tween();
    tween->tween_property<Vec2>(this, [this] { return get_scale(); }, [this](Vec2 s) { set_scale(s); }, Vec2{0.0f, 0.0f},
                                SHRINK_DURATION);
    tween->tween_callback(this, [this] { queue_free(); });
}

// The flag flips at once, while the layer bits are cleared deferred because this can run in the
// middle of a physics step.
void Projectile::_stop_physics() {
    physics_stopped_ = true;
    set_collision_layer_value_deferred(CollisionLayers::PLAYER_SHOTS, false);
    set_collision_layer_value_deferred(CollisionLayers::ENEMY_SHOTS, false);
}

}  // namespace qv
