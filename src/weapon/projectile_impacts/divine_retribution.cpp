/*
 * Plays a pillar animation once and reports enemies entering its circle to the weapon behind it.
 * Damage goes out through that weapon's damaged signal, not straight to the body. The weapon is
 * held weakly, so if it goes first the pillar still plays but strikes nothing.
 */
#include "weapon/projectile_impacts/divine_retribution.hpp"

#include <memory>

#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/unshaded_material.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/collision_layers.hpp"
#include "engine/physics/physics_body.hpp"
#include "utils/sensing_area.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

DivineRetribution::DivineRetribution() {
    set_name("DivineRetribution");
    // Built for the first pillar and shared by the later ones.
    static const auto frames = sheet_frames("divine_retribution", 6, 10.0);
    set_sprite_frames(frames);
    // The pillar stands on the ground point.
    set_offset({0.0f, -40.0f});
    auto area = make_sensing_circle("Area", RADIUS, layer_bit(CollisionLayers::ENEMIES));
    area_ = add_child(std::move(area));
    area_->body_entered.connect(this, &DivineRetribution::_on_body_entered);
}

void DivineRetribution::ready() {
    // The base class has its own work to do on entry, so this call has to stay.
    BaseSpriteEffect::ready();
    static const auto unshaded = std::make_shared<UnshadedMaterial>();
    set_material(unshaded);
    sounds().play_divine();
}

void DivineRetribution::_on_body_entered(PhysicsBody& body) {
    if (ModularWeapon* owner = weapon.get()) owner->damaged.emit(static_cast<Node2D&>(body), retribution_damage);
}

}  // namespace qv
