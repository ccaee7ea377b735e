/*
 * Fires one bullet per accepted request and turns down requests that come while the pacing timer
 * runs.
 */
#include "weapon/projectile_emitters/basic_emitter.hpp"

#include "engine/audio/audio_player.hpp"
#include "services/sounds.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/basic_projectile.hpp"

namespace qv {

BasicEmitter::BasicEmitter() {
    set_name("BasicEmitter");
    auto sound = make_node<AudioPlayer>();
    sound->set_name("ShootSound");
    shoot_sound_ = add_child(std::move(sound));
}

TaskOf<bool> BasicEmitter::_do_fire(double, Vec2 direction) {
    // Answering false makes the shot cycle skip the sound and the shoot signal.
    if (is_pacing()) co_return false;
    _fire_bullet(direction);
    start_pacing();
    co_return true;
}

std::unique_ptr<Projectile> BasicEmitter::_make_bullet() { return make_node<BasicProjectile>(); }

void BasicEmitter::_fire_bullet(Vec2 direction) {
    auto bullet = _make_bullet();
    // Set-up comes before the hand-over, while the bullet is still owned here. The aimed direction
    // is turned by the emitter's global rotation, so a rotated weapon turns its shots with it.
    bullet->setup(weapon.get(), get_global_position(), _aim(direction).rotated(get_global_rotation()),
                  _get_real_max_distance(), _can_be_hidden(), emitter_idx);
    _display_projectile(std::move(bullet));
}

void BasicEmitter::_play_shoot_sound() {
    if (ModularWeapon* owner = weapon.get()) sounds().play_basic_projectile(*shoot_sound_, owner->get_volume_db_adjustment());
}

}  // namespace qv
