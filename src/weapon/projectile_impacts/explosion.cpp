/*
 * Shows a blast and reports the bodies its circle senses to the weapon's damaged signal. The
 * constructor sets it up to sense enemies; ready() then asks the weapon whose blast it is and may
 * turn it on players instead. While it lasts it follows the owning enemy's spectral state, which
 * changes its look, its mask and its sound. The weapon must therefore be set before the blast
 * enters the tree.
 */
#include "weapon/projectile_impacts/explosion.hpp"

#include <memory>

#include "engine/audio/audio_player.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/spectral_material.hpp"
#include "engine/render/unshaded_material.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/collision_layers.hpp"
#include "utils/sensing_area.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

Explosion::Explosion() {
    set_name("Explosion");
    static const auto frames = sheet_frames("explosion", 6, 14.0);
    set_sprite_frames(frames);
    auto area = make_sensing_circle("Area", RADIUS, layer_bit(CollisionLayers::ENEMIES));
    area_ = add_child(std::move(area));
    area_->body_entered.connect(this, &Explosion::_on_body_entered);
    auto sound = make_node<AudioPlayer>();
    sound->set_name("Sound");
    sound_ = add_child(std::move(sound));
}

void Explosion::ready() {
    BaseSpriteEffect::ready();
    static const auto unshaded = std::make_shared<UnshadedMaterial>();
    set_material(unshaded);
    // One of four quarter turns, so that repeated blasts don't look alike.
    set_rotation(global_rng().randi_range(0, 3) * PI / 2.0);
    ModularWeapon* owner = weapon.get();
    // Without a weapon the animation still runs, but silently and without damage.
    if (!owner) return;
    Enemy* enemy = follows_owner_state() ? owner->get_enemy_owner() : nullptr;
    if (enemy) enemy->spectral_changed.connect(this, &Explosion::_on_enemy_spectral_changed);
    // The blast changes sides: it stops sensing enemies and senses players.
    if (owner->is_from_unvirused_enemy()) {
        area_->set_collision_mask_value(CollisionLayers::ENEMIES, false);
        area_->set_collision_mask_value(CollisionLayers::PLAYERS, true);
    }
    // Comes after the mask swap, since a spectral enemy must have the players' bit cleared again.
    // The signal reports only later changes, so the present state is applied by hand.
    if (enemy) _on_enemy_spectral_changed(enemy->is_spectral);
    _play_sound();
}

void Explosion::_play_sound() {
    ModularWeapon* owner = weapon.get();
    if (owner && owner->can_damage_targets()) sounds().play_explosion(*sound_, owner->get_volume_db_adjustment());
}

void Explosion::_on_enemy_spectral_changed(bool spectral) {
    static const auto spectral_material = std::make_shared<SpectralMaterial>();
    static const auto unshaded = std::make_shared<UnshadedMaterial>();
    set_material(spectral ? std::shared_ptr<Material>(spectral_material) : std::shared_ptr<Material>(unshaded));
    ModularWeapon* owner = weapon.get();
    // Recomputed on each change, so a blast whose enemy stops being spectral can strike players
    // again, but one from any other owner never gains them.
    area_->set_collision_mask_value(CollisionLayers::PLAYERS, !spectral && owner && owner->is_from_unvirused_enemy());
    if (spectral) sound_->stop();
}

void Explosion::_on_body_entered(PhysicsBody& body) {
    ModularWeapon* owner = weapon.get();
    if (!owner || entity_to_ignore.get() == static_cast<Node2D*>(&body)) return;
    // Asked at the moment of contact, because the weapon's answer may have changed since the blast
    // was placed.
    if (follows_owner_state() && !owner->can_damage_targets()) return;
    owner->damaged.emit(static_cast<Node2D&>(body), explosion_damage);
}

}  // namespace qv
