/*
 * Strikes the enemies around a point once, on entry, and then only draws the bolts until its time
 * is up. ready() does the query, stores one zigzag for each enemy it will strike and then sends
 * the damage through the weapon. Weapon, damage and ignored entity must be set before the zone is
 * placed, as they are not looked at again afterwards.
 */
#include "weapon/projectile_impacts/lightning_zone.hpp"

#include "engine/core/rng.hpp"
#include "engine/physics/collision_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "utils/collision_layers.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

// A zigzag from the centre to a point, wandering a little about the straight path.
std::vector<Vec2> zigzag(Vec2 to) {
    std::vector<Vec2> points{Vec2{}};
    const int steps = 6;
    const Vec2 side = to.normalized().orthogonal();
    // Only the inner points wander, so the bolt starts and ends exactly on its marks. For a target
    // at (60, 0) they lie at x = 10, 20, 30, 40 and 50, each up to 6 to either side.
    for (int i = 1; i < steps; ++i) {
        const float wander = static_cast<float>(global_rng().randf_range(-6.0, 6.0));
        points.push_back(to * (static_cast<float>(i) / steps) + side * wander);
    }
    points.push_back(to);
    return points;
}

}  // namespace

LightningZone::LightningZone() { set_name("LightningZone"); }

void LightningZone::ready() {
    Node2D::ready();
    // Started before the early returns, so a zone that strikes nobody is still timed to go.
    start(free_after_());
    SceneTree* tree = get_tree();
    if (!tree) return;
    const Vec2 centre = get_global_position();
    auto hits = tree->system<PhysicsWorld>().intersect_circle(centre, RADIUS, layer_bit(CollisionLayers::ENEMIES),
                                                               MAX_TARGETS);
    std::vector<WeakRef<Enemy>> struck;
    for (const QueryHit& hit : hits) {
        auto* enemy = dynamic_cast<Enemy*>(hit.collider);
        if (!enemy || entity_to_ignore.get() == static_cast<Node2D*>(enemy)) continue;
        // Drawing happens in the zone's own coordinates, so the offset is turned back by the
        // zone's rotation.
        bolts_.push_back(zigzag((enemy->get_global_position() - centre).rotated(-get_rotation())));
        struck.emplace_back(enemy);
    }
    // Damage is dealt in a second pass over weak references, since a hit may free an enemy still
    // in the list or even the weapon. Both are looked up afresh each time round.
    for (const WeakRef<Enemy>& entry : struck) {
        ModularWeapon* owner = weapon.get();
        if (!owner) return;
        if (Enemy* enemy = entry.get()) owner->damaged.emit(*enemy, lightning_damage);
    }
}

Task LightningZone::free_after_() {
    co_await wait(LIFETIME);
    queue_free();
}

void LightningZone::draw(Canvas& canvas) {
    canvas.draw_circle({}, 6.0f, Color(0.75f, 0.9f, 1.0f, 0.8f));
    for (const auto& bolt : bolts_) {
        // The wide, faint line goes first so that the thin bright one lies on top as its core.
        canvas.draw_polyline(bolt, Color(0.45f, 0.7f, 1.0f, 0.55f), 5.0f);
        canvas.draw_polyline(bolt, Color(0.95f, 0.98f, 1.0f, 1.0f), 1.8f);
    }
}

}  // namespace qv
