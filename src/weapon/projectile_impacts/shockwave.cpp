/*
 * Grows a ring-shaped damage area out of the scene position it is placed at. The enter and exit
 * handlers keep the list of overlapping bodies, and each process step goes through that list,
 * strikes what lies in the band near the edge, then enlarges the collision circle. A second list
 * remembers who was struck, so a body overlapped for many steps takes one hit per pass. The weapon
 * reference decides the side, the colours and whether damage is dealt; it must be set before ready
 * runs, and once it is gone the wave frees itself.
 */
#include "weapon/projectile_impacts/shockwave.hpp"

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/physics/physics_body.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/canvas.hpp"
#include "entities/enemies/enemy.hpp"
#include "utils/collision_layers.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

const Color ENEMY_COLOR(1.0f, 0.0f, 0.0f, 0.7f);
const Color ENEMY_SECONDARY(1.0f, 1.0f, 1.0f, 0.7f);
const Color SLOW_COLOR(0.2549f, 0.4118f, 0.8824f, 0.5f);
const Color NORMAL_COLOR(1.0f, 0.6471f, 0.0f, 0.5f);
const Color NORMAL_SECONDARY(1.0f, 1.0f, 1.0f, 0.5f);
const Color SPECTRAL_WAVE_COLOR(0.05f, 0.24f, 0.75f, 0.2f);
const Color SPECTRAL_SECONDARY(1.0f, 1.0f, 1.0f, 0.2f);

// Entries whose body is gone are dropped along with the given one, so a null body simply clears
// out the dead entries.
void erase_body(std::vector<WeakRef<PhysicsBody>>& list, const PhysicsBody* body) {
    std::erase_if(list, [body](const WeakRef<PhysicsBody>& entry) { return !entry.is_valid() || entry.get() == body; });
}

bool contains(const std::vector<WeakRef<PhysicsBody>>& list, const PhysicsBody* body) {
    return std::any_of(list.begin(), list.end(), [body](const WeakRef<PhysicsBody>& entry) { return entry.get() == body; });
}

}  // namespace

Shockwave::Shockwave() : Area("Shockwave") {
    add_shape(Shape::circle(1.0f));
    // The wave sits on no layer and looks only for enemies until ready adjusts the mask for the
    // weapon's side.
    set_collision_layer(0);
    set_collision_mask(layer_bit(CollisionLayers::ENEMIES));
    set_monitorable(false);
    set_process(true);
    body_entered.connect(this, &Shockwave::_on_body_entered);
    body_exited.connect(this, &Shockwave::_on_body_exited);
}

void Shockwave::ready() {
    Area::ready();
    ModularWeapon* owner = weapon.get();
    if (!owner) return;
    Enemy* enemy = owner->get_enemy_owner();
    if (enemy) enemy->spectral_changed.connect(this, &Shockwave::_on_enemy_spectral_changed);
    if (owner->is_from_unvirused_enemy()) {
        primary_color_ = ENEMY_COLOR;
        secondary_color_ = ENEMY_SECONDARY;
        set_z_index(ENEMY_Z_INDEX);
        set_collision_mask_value(CollisionLayers::ENEMIES, false);
        set_collision_mask_value(CollisionLayers::PLAYERS, true);
    } else {
        primary_color_ = apply_slow_down ? SLOW_COLOR : NORMAL_COLOR;
        secondary_color_ = NORMAL_SECONDARY;
    }
    // The signal reports later changes only, so the present state is applied by hand. This has to
    // follow the colour choice above, which would otherwise overwrite the spectral colours.
    if (enemy) _on_enemy_spectral_changed(enemy->is_spectral);
    if (owner->can_destroy_objects) {
        set_monitorable(true);
        set_collision_mask_value(CollisionLayers::DESTROYABLES, true);
    }
    radius_ = 0.0;
    if (can_be_hidden) set_visible(false);
}

void Shockwave::process(double delta) {
    ModularWeapon* owner = weapon.get();
    if (!owner) {
        queue_free();
        return;
    }
    // With radius 100 and width 15 the inner edge is at 70. A body 60 away gives 3600 <= 4900, so
    // it counts as passed over and its struck mark is cleared.
    const double inner = radius_ - 2.0 * shockwave_width;
    const Vec2 centre = get_global_position();
    // A snapshot: hurting may free bodies or change the lists.
    const auto inside = bodies_in_circle_;
    for (const WeakRef<PhysicsBody>& entry : inside) {
        PhysicsBody* body = entry.get();
        if (!body || static_cast<double>(body->get_global_position().distance_squared_to(centre)) <= inner * inner) {
            erase_body(bodies_struck_, body);
            continue;
        }
        if (entity_to_ignore.get() == static_cast<Node2D*>(body) || contains(bodies_struck_, body)) continue;
        if (owner->can_damage_targets()) {
            owner->damaged.emit(static_cast<Node2D&>(*body), shockwave_damage);
            // A listener of damaged may have freed the weapon, which would leave owner dangling.
            // The next step then finds no weapon and frees the wave.
            if (!weapon.is_valid()) return;
            if (auto* enemy = dynamic_cast<Enemy*>(body); enemy && apply_slow_down && entry.is_valid()) {
                enemy->hurt({.player = owner->player.get(), .apply_slow_down = true});
            }
        }
        // The mark is set even when the weapon could not damage just now, so that pass is used up
        // as well.
        if (entry.is_valid()) bodies_struck_.emplace_back(body);
    }
    elapsed_ += delta;
    // Computed from the total time instead of being summed up: at the default maximum of 150 the
    // wave lasts about 0.75 s, or 0.5 s when it slows, at 300 per second.
    radius_ = GROWTH_SPEED * elapsed_ + (apply_slow_down ? SLOW_DOWN_EXTRA_SPEED * elapsed_ : 0.0);
    if (radius_ > shockwave_max_radius) {
        queue_free();
        return;
    }
    set_shape(0, Shape::circle(static_cast<float>(radius_)));
    if (is_visible() && radius_ > 4.0) queue_redraw();
}

void Shockwave::draw(Canvas& canvas) {
    if (radius_ <= 4.0) return;
    const float width = static_cast<float>(shockwave_width);
    const float radius = static_cast<float>(radius_);
    // Fades as it nears its end, with a bright inner rim.
    const float fade = static_cast<float>(1.0 - radius_ / shockwave_max_radius);
    const int points = std::max(24, static_cast<int>(radius_ / 2.0));
    // Drawing the arc half a width inside the radius puts the outer edge of the stroke on the
    // collision circle. Halfway through its growth fade is 0.5, so this band keeps 0.7 of its
    // alpha and the rim 0.5.
    canvas.draw_arc({}, radius - width / 2.0f, 0.0, TAU, points, primary_color_.with_alpha(primary_color_.a * (0.4f + 0.6f * fade)), width);
    canvas.draw_arc({}, radius - width * 0.15f, 0.0, TAU, points, secondary_color_.with_alpha(secondary_color_.a * fade), width * 0.25f);
}

void Shockwave::_on_body_entered(PhysicsBody& body) {
    if (!contains(bodies_in_circle_, &body)) bodies_in_circle_.emplace_back(&body);
}

void Shockwave::_on_body_exited(PhysicsBody& body) {
    erase_body(bodies_in_circle_, &body);
    // Forgetting the strike too lets a body that leaves and comes back be struck again.
    erase_body(bodies_struck_, &body);
}

void Shockwave::_on_enemy_spectral_changed(bool spectral) {
    ModularWeapon* owner = weapon.get();
    const bool from_enemy = owner && owner->is_from_unvirused_enemy();
    if (spectral) {
        primary_color_ = SPECTRAL_WAVE_COLOR;
        secondary_color_ = SPECTRAL_SECONDARY;
    } else if (from_enemy) {
        primary_color_ = ENEMY_COLOR;
        secondary_color_ = ENEMY_SECONDARY;
    }
    // Players are hit only while the weapon belongs to an unvirused enemy that is not spectral;
    // the bit for enemies is left alone.
    set_collision_mask_value(CollisionLayers::PLAYERS, !spectral && from_enemy);
    queue_redraw();
}

}  // namespace qv
