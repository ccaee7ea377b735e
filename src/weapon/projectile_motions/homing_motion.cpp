/*
 * Bends a shot's direction toward a nearby target while handing its movement on unchanged, so the
 * turn shows in later steps. A physics query picks the target at intervals, and between queries
 * the remembered one is followed for as long as it exists.
 */
#include "weapon/projectile_motions/homing_motion.hpp"

#include <limits>

#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene_tree.hpp"
#include "utils/collision_layers.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile.hpp"

namespace qv {
namespace {

bool is_homing_target(CollisionObject* body) {
    return dynamic_cast<Enemy*>(body) != nullptr || dynamic_cast<Player*>(body) != nullptr;
}

}  // namespace

Vec2 HomingMotion::update_movement(Projectile& projectile, Vec2 movement, Vec2 direction, double delta, int) {
    time_since_search_ += delta;
    Node2D* target = last_target_.get();
    // Without a live target the search runs on every call. Otherwise the shared timer decides:
    // three shots at 0.02 s steps add 0.06 per step, so a search comes about every five steps.
    if (!target || time_since_search_ >= COLLISION_CHECK_INTERVAL) {
        time_since_search_ = 0.0;
        target = search(projectile);
    }
    is_active = target != nullptr;
    if (target) {
        Vec2 toward = projectile.get_global_position().direction_to(target->get_global_position());
        // With strength 0.3, a shot heading (1, 0) with its target toward (0, 1) gets (1, 0.3)
        // before normalizing, a turn of about 17 degrees.
        projectile.direction = (direction + toward * homing_strength).normalized();
    }
    return movement;
}

Node2D* HomingMotion::search(Projectile& projectile) {
    SceneTree* tree = projectile.get_tree();
    ModularWeapon* weapon = projectile.weapon.get();
    if (!tree || !weapon) return nullptr;
    // The side the weapon fights for now: a weapon of an enemy virused later homes on enemies.
    uint32_t mask = layer_bit(weapon->is_from_unvirused_enemy() ? CollisionLayers::PLAYERS : CollisionLayers::ENEMIES);
    Vec2 origin = projectile.get_global_position();
    auto hits = tree->system<PhysicsWorld>().intersect_circle(origin, static_cast<float>(homing_radius), mask,
                                                              MAX_RESULTS);
    // Nothing found: this call steers nowhere, and the last target stays for the next calls.
    if (hits.empty()) return nullptr;
    Node2D* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& hit : hits) {
        if (!is_homing_target(hit.collider)) continue;
        // Squared distances rank the hits just as true ones would, without a root.
        float distance = origin.distance_squared_to(hit.collider->get_global_position());
        if (distance < best) {
            best = distance;
            nearest = hit.collider;
        }
    }
    last_target_ = nearest;
    return nearest;
}

}  // namespace qv
