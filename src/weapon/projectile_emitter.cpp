/*
 * Runs a shot from the request to its consequences. shoot starts the shot_cycle coroutine, which
 * asks _do_fire to fire and then handles sound, the weapon's signal and the end of a single shot.
 * Shots built by derived emitters pass through _display_projectile, which connects their signals
 * back to the handlers here before giving them away. The weapon is held weakly and looked up again
 * at each step, since it may vanish between them.
 */
#include "weapon/projectile_emitter.hpp"

#include "battlefield/battlefield.hpp"

#include "engine/core/clock.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "utils/handoff.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile.hpp"

namespace qv {

ProjectileEmitter::ProjectileEmitter() {
    auto timer = make_node<Timer>();
    timer->set_name("Timer");
    // One-shot, so is_pacing turns false by itself when the interval has passed.
    timer->set_one_shot(true);
    pacing_timer_ = add_child(std::move(timer));
}

void ProjectileEmitter::shoot(double delta, Vec2 direction) {
    if (!weapon.is_valid()) return;
    start(shot_cycle(delta, direction));
}

// The arguments are taken by value because the coroutine can outlive the call that started it.
Task ProjectileEmitter::shot_cycle(double delta, Vec2 direction) {
    bool fired = co_await _do_fire(delta, direction);
    if (!fired) co_return;
    if (_can_play_sounds()) _play_shoot_sound();
    _emit_on_projectile_shoot();
    if (delta != 0.0) co_return;
    // A single shot ends itself shortly after.
    co_await wait(SINGLE_SHOT_STOP_DELAY);
    _stop_shooting();
}

void ProjectileEmitter::_emit_on_projectile_shoot() {
    if (ModularWeapon* owner = weapon.get()) owner->on_projectile_shoot.emit();
}

// The base fires nothing, so its cycle ends without sound or signal.
TaskOf<bool> ProjectileEmitter::_do_fire(double, Vec2) { co_return false; }

void ProjectileEmitter::start_pacing() {
    double rate = _get_real_projectiles_per_second();
    // Three shots per second give a wait of about 0.333 seconds. A rate of zero, as when the
    // weapon is gone, starts no timer and avoids the division.
    if (rate > 0.0) pacing_timer_->start(1.0 / rate);
}

void ProjectileEmitter::_on_projectile_collided(Node2D* target, Vec2 hit_location, bool hidden) {
    ModularWeapon* owner = weapon.get();
    if (!owner) return;
    // Hidden shots deal damage too; the hidden flag is tested later, in _trigger_impacts.
    if (owner->can_damage_targets() && target) owner->damaged.emit(*target, damage_per_collision);
    _trigger_impacts(target, false, hit_location, hidden);
}

void ProjectileEmitter::_on_projectile_missed(Vec2 miss_location, bool hidden) {
    if (!weapon.is_valid()) return;
    if (_can_play_sounds()) _play_miss_sound();
    _trigger_impacts(nullptr, true, miss_location, hidden);
}

void ProjectileEmitter::_on_projectile_bounced() {
    if (_can_play_sounds()) _play_bounce_sound();
}

void ProjectileEmitter::_on_projectile_impacted() {
    if (_can_play_sounds()) _play_impact_sound();
}

void ProjectileEmitter::_trigger_impacts(Node2D* target, bool missed, Vec2 location, bool hidden) {
    ModularWeapon* owner = weapon.get();
    if (hidden || !owner) return;
    // An impact may change the weapon's list (a rebuild): walk a snapshot.
    auto impacts = owner->projectile_impacts;
    for (const auto& impact : impacts) {
        if (impact) impact->trigger(location, *owner, missed, target, hidden);
    }
}

// Asking has a side effect: a false answer records this moment as the last visible shot, so call
// it once per shot. After a visible shot at 1000 ms, one at 1100 is hidden and one at 1160 is
// visible; a gap of exactly 150 is still hidden.
bool ProjectileEmitter::_can_be_hidden() {
    ModularWeapon* owner = weapon.get();
    if (owner && owner->can_be_hidden) return true;
    uint64_t now = Clock::ticks_msec();
    if (now - last_visible_shot_msec_ > HIDING_INTERVAL_MSEC || now < last_visible_shot_msec_) {
        last_visible_shot_msec_ = now;
        return false;
    }
    return true;
}

double ProjectileEmitter::_get_real_projectiles_per_second() {
    ModularWeapon* owner = weapon.get();
    return owner ? owner->projectiles_per_second * owner->get_fire_rate_factor() : 0.0;
}

double ProjectileEmitter::_get_real_max_distance() {
    ModularWeapon* owner = weapon.get();
    return owner ? owner->max_distance * owner->get_range_factor() : 0.0;
}

bool ProjectileEmitter::_can_play_sounds() const {
    ModularWeapon* owner = weapon.get();
    return owner && owner->can_damage_targets();
}

void ProjectileEmitter::_display_projectile(std::unique_ptr<Projectile> projectile) {
    if (!projectile) return;
    projectile->collided.connect(this, &ProjectileEmitter::_on_projectile_collided);
    projectile->missed.connect(this, &ProjectileEmitter::_on_projectile_missed);
    projectile->bounce.connect(this, &ProjectileEmitter::_on_projectile_bounced);
    projectile->impact.connect(this, &ProjectileEmitter::_on_projectile_impacted);
    // Ownership moves here, so the signals must be connected before this line.
    Handoff<Node2D> handoff(std::move(projectile));
    event_bus().create_projectile.emit(handoff);
}

Vec2 ProjectileEmitter::_get_random_position(bool allow_player_pos) {
    auto* battlefield = dynamic_cast<Battlefield*>(find_ancestor("Battlefield"));
    return battlefield ? battlefield->get_random_position(allow_player_pos) : Vec2{};
}

}  // namespace qv
