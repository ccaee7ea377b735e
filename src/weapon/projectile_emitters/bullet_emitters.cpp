/*
 * Supplies what sets the bullet emitters apart from BasicEmitter: the bullet made, the aim, the
 * sounds and, for two of them, the firing itself. Most only override _make_bullet, and the
 * inherited firing does the rest. FireArrowEmitter and NailEmitter replace _do_fire and call
 * _fire_bullet themselves. Bounce sounds have an audio player of their own, while impact sounds
 * reuse the shot's.
 */
#include "weapon/projectile_emitters/bullet_emitters.hpp"

#include "effects/line_warning_effect.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/core/rng.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/bullet_projectiles.hpp"
#include "weapon/projectile_emitters/energy_ball_projectile.hpp"

namespace qv {
namespace {

// The sound has no parent yet; the caller must hand it to add_child and may keep only the raw
// pointer.
std::unique_ptr<AudioPlayer> make_sound(const char* name) {
    auto sound = make_node<AudioPlayer>();
    sound->set_name(name);
    return sound;
}

double volume_of(const WeakRef<ModularWeapon>& weapon) {
    ModularWeapon* owner = weapon.get();
    // Without a weapon the adjustment is 0 dB, which leaves the volume unchanged.
    return owner ? owner->get_volume_db_adjustment() : 0.0;
}

}  // namespace

std::unique_ptr<Projectile> BoneEmitter::_make_bullet() { return make_node<BoneProjectile>(); }

std::unique_ptr<Projectile> BoomerangEmitter::_make_bullet() { return make_node<BoomerangProjectile>(); }

std::unique_ptr<Projectile> BubbleEmitter::_make_bullet() { return make_node<BubbleProjectile>(); }

Vec2 BubbleEmitter::_aim(Vec2 direction) {
    // Draws a new angle per call, up to 0.1 radians or about 5.7 degrees to either side.
    return direction.rotated(global_rng().randf_range(-MAX_DEVIATION, MAX_DEVIATION));
}

void BubbleEmitter::_play_shoot_sound() { sounds().play_bubble(shoot_sound(), volume_of(weapon)); }

void BubbleEmitter::_play_impact_sound() {
    // The last argument varies from 1.0 to 1.5: a draw of 0.4 gives 1.2. Misses sound the same, as
    // they are forwarded here.
    sounds().play_bubble(shoot_sound(), volume_of(weapon), 1.0 + global_rng().randf() * 0.5);
}

CoinEmitter::CoinEmitter() {
    set_name("CoinEmitter");
    bounce_sound_ = add_child(make_sound("BounceSound"));
}

std::unique_ptr<Projectile> CoinEmitter::_make_bullet() { return make_node<CoinProjectile>(); }

// Plays at a fixed volume; the weapon's adjustment is not applied to bounces.
void CoinEmitter::_play_bounce_sound() { sounds().play_coin(*bounce_sound_, BOUNCE_VOLUME_DB); }

std::unique_ptr<Projectile> EnergyBallEmitter::_make_bullet() { return make_node<EnergyBallProjectile>(); }

TaskOf<bool> FireArrowEmitter::_do_fire(double, Vec2 direction) {
    // A refused shot returns false before any warning line is drawn.
    if (is_pacing()) co_return false;
    ModularWeapon* owner = weapon.get();
    if (owner && owner->is_from_unvirused_enemy()) {
        // The line gets the emitter's rotation added here, whereas _fire_bullet is given the
        // unrotated direction and must not get this one, or the rotation would count twice.
        const Vec2 aim = direction.rotated(get_rotation());
        event_bus().emit_create_effect(make_node<LineWarningEffect>(owner->get_enemy_owner(), aim, WARNING_WIDTH),
                                       get_global_position(), false);
        double warning_duration = owner->warning_duration;
        co_await wait(warning_duration);
        // The weapon can vanish during the wait, so it is checked again and the shot dropped. For
        // the same reason owner must not be used past this point.
        if (!weapon.is_valid()) co_return false;
    }
    _fire_bullet(direction);
    // The pace counts from the shot, not from the start of the warning.
    start_pacing();
    co_return true;
}

std::unique_ptr<Projectile> FireArrowEmitter::_make_bullet() { return make_node<FireArrowProjectile>(); }

void FireArrowEmitter::_play_shoot_sound() { sounds().play_arrow_projectile(shoot_sound(), volume_of(weapon)); }

TaskOf<bool> NailEmitter::_do_fire(double, Vec2 direction) {
    _fire_bullet(direction);
    co_return true;
}

std::unique_ptr<Projectile> NailEmitter::_make_bullet() { return make_node<NailProjectile>(); }

RubberDuckEmitter::RubberDuckEmitter() {
    set_name("RubberDuckEmitter");
    bounce_sound_ = add_child(make_sound("BounceSound"));
}

std::unique_ptr<Projectile> RubberDuckEmitter::_make_bullet() { return make_node<RubberDuckProjectile>(); }

void RubberDuckEmitter::_play_bounce_sound() { sounds().play_rubber_duck(*bounce_sound_, BOUNCE_VOLUME_DB); }

void RubberDuckEmitter::_play_impact_sound() { sounds().play_rubber_duck(shoot_sound(), volume_of(weapon)); }

std::unique_ptr<Projectile> ShurikenEmitter::_make_bullet() { return make_node<ShurikenProjectile>(); }

}  // namespace qv
