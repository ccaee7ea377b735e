/*
 * Fires one ring of short-range nails on entry and hands their hits, unchanged, to the weapon that
 * caused the burst. Its own weapon is fully set up in the constructor, except for the player,
 * which the maker adds before placing the node.
 */
#include "weapon/projectile_impacts/nails.hpp"

#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/bullet_emitters.hpp"
#include "weapon/projectile_motions/straight_motion.hpp"

namespace qv {

Nails::Nails() {
    set_name("Nails");
    auto weapon = make_node<ModularWeapon>();
    weapon->set_name("NailsWeapon");
    weapon->set_emitter_configuration(RING_8_CONFIGURATION);
    weapon->set_projectile_emitter(NailEmitter::PATH);
    weapon->add_motion(StraightMotion::PATH);
    // Keeps the nails close to the hit; they have only the node's 1 s to cover it.
    weapon->max_distance = 160.0;
    nails_weapon_ = add_child(std::move(weapon));
    nails_weapon_->damaged.connect(this, &Nails::_on_nails_weapon_damaged);
}

void Nails::ready() {
    Node2D::ready();
    nails_weapon_->shoot(0.0, {0.0f, -1.0f});
    start(free_after_());
}

Task Nails::free_after_() {
    co_await wait(LIFETIME);
    queue_free();
}

void Nails::_on_nails_weapon_damaged(Node2D& target, int amount) {
    // Hits that land after the source weapon is gone count for nobody.
    if (ModularWeapon* source = weapon.get()) source->damaged.emit(target, amount);
}

}  // namespace qv
