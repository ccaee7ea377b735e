/*
 * Runs a hazardous patch: physics_process() limits how often it looks, check_bodies_() queries a
 * circle through collision_mask_, and each body it hurts is listed as immune until a coroutine
 * takes it off again. The mask alone says whom a query can find, and 0 stops the queries; ready()
 * sets it and the owner's spectral signal rewrites it. Derived patches supply the sprite, the harm
 * to enemies and the looks. The player or enemy reference has to be set before ready().
 */
#include "effects/ground_patch_effect.hpp"

#include <algorithm>
#include <memory>

#include "engine/physics/collision_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/spectral_material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"

namespace qv {

GroundPatchEffect::GroundPatchEffect(float hit_radius, std::unique_ptr<Sprite> sprite) : hit_radius_(hit_radius) {
    set_physics_process(true);
    sprite->set_name("Sprite");
    sprite_ = add_child(std::move(sprite));
}

void GroundPatchEffect::ready() {
    BaseFadeEffect::ready();
    event_bus().enemy_death.connect(this, &GroundPatchEffect::_on_enemy_death);
    Enemy* owner = enemy.get();
    if (owner) owner->spectral_changed.connect(this, &GroundPatchEffect::_on_enemy_spectral_changed);
    set_mask_from_owner_();
    if (owner) {
        // The signal tells of changes only, so the state at birth is applied here, look and mask
        // together.
        _on_enemy_spectral_changed(owner->is_spectral);
    } else if (player.is_valid()) {
        _apply_friendly_look();
    } else {
        _apply_hostile_look();
    }
}

void GroundPatchEffect::set_mask_from_owner_() {
    Enemy* owner = enemy.get();
    if (player.is_valid() || (owner && owner->virused)) {
        collision_mask_ = layer_bit(CollisionLayers::ENEMIES);
    } else {
        collision_mask_ = layer_bit(CollisionLayers::PLAYERS);
    }
    // Comes last because a spectral owner overrides either side chosen above.
    if (owner && owner->is_spectral) collision_mask_ = 0;
}

void GroundPatchEffect::_on_enemy_spectral_changed(bool spectral) {
    static const auto spectral_material = std::make_shared<SpectralMaterial>();
    Enemy* owner = enemy.get();
    if (spectral) {
        sprite_->set_material(spectral_material);
        sprite_->set_modulate(Color::WHITE);
        collision_mask_ = 0;
    } else if (owner && owner->virused) {
        sprite_->set_material(nullptr);
        // Reset before the hook, whose default does nothing and would leave an earlier tint in
        // place.
        sprite_->set_modulate(Color::WHITE);
        _apply_friendly_look();
        collision_mask_ = layer_bit(CollisionLayers::ENEMIES);
    } else {
        sprite_->set_material(nullptr);
        _apply_hostile_look();
        collision_mask_ = layer_bit(CollisionLayers::PLAYERS);
    }
}

void GroundPatchEffect::_on_enemy_death(Vec2, Enemy& dead) {
    // The signal comes from the shared event bus, so the dead enemy must be compared with the
    // owner. Without an owner get() is null and never matches.
    if (enemy.get() == &dead) _disappear();
}

// The player goes first if both are set. An enemy with 500 maximum hit points gives 1.0, one with
// 1000 gives 2.0.
double GroundPatchEffect::dot_factor() const {
    if (Player* owner = player.get()) return owner->get_dot_damage_factor();
    if (Enemy* owner = enemy.get()) return owner->max_hit_points / 500.0;
    return 1.0;
}

int GroundPatchEffect::additional_dot_limit() const {
    Player* owner = player.get();
    return owner ? owner->get_additional_dot_limit() : 0;
}

bool GroundPatchEffect::is_immune(const Node2D& body) const {
    return std::any_of(_immune_entities.begin(), _immune_entities.end(),
                       [&body](const WeakRef<Node2D>& entry) { return entry.get() == &body; });
}

void GroundPatchEffect::physics_process(double delta) {
    since_check_ += delta;
    if (since_check_ < _COLLISION_CHECK_INTERVAL) return;
    // Any surplus is dropped, so one long step of 0.5 s makes one check, not two.
    since_check_ = 0.0;
    check_bodies_();
}

void GroundPatchEffect::check_bodies_() {
    SceneTree* tree = get_tree();
    if (!tree || collision_mask_ == 0) return;
    ++check_count_;
    const auto hits = tree->system<PhysicsWorld>().intersect_circle(get_global_position(), hit_radius_, collision_mask_,
                                                                     MAX_BODIES_PER_CHECK);
    // Held weakly, because hurting one body may free another one later in the list.
    std::vector<WeakRef<Node2D>> bodies;
    for (const QueryHit& hit : hits) bodies.emplace_back(dynamic_cast<Node2D*>(hit.collider));
    const Enemy* owner = enemy.get();
    const bool owner_spectral = owner && owner->is_spectral;
    for (const WeakRef<Node2D>& entry : bodies) {
        Node2D* body = entry.get();
        if (!body || is_immune(*body)) continue;
        if (auto* target = dynamic_cast<Enemy*>(body)) {
            // Done before the hurt, which may destroy the target and leave nothing valid to refer
            // to.
            immunize_(*target);
            _hurt_enemy(*target);
        } else if (auto* target_player = dynamic_cast<Player*>(body); target_player && !owner_spectral) {
            // A spared player is not made immune, so the hook is asked again at the next check.
            if (_spares_player(*target_player)) continue;
            immunize_(*target_player);
            target_player->hurt(1);
        }
    }
}

void GroundPatchEffect::immunize_(Node2D& body) {
    _immune_entities.emplace_back(&body);
    start(forget_(WeakRef<Node2D>(&body)));
}

// Takes the reference by value: the coroutine outlives the call that started it, and a reference
// parameter would dangle after the wait.
Task GroundPatchEffect::forget_(WeakRef<Node2D> body) {
    co_await wait(_IMMUNIZATION_DURATION);
    std::erase_if(_immune_entities,
                  [&body](const WeakRef<Node2D>& entry) { return !entry.is_valid() || entry == body; });
}

}  // namespace qv
