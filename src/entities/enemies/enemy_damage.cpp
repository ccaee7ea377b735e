// Damage an enemy takes: hits, damage over time, statuses, the virus, phases and death; and
// what the enemy's weapons do when they hit.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "effects/text_effect.hpp"
#include "engine/core/format.hpp"
#include "engine/core/rng.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/particles.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/pause_hold.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr int DAMAGE_NUMBER_SIZE = 18;
constexpr double DAMAGE_NUMBER_SECONDS = 0.4;
constexpr double DAMAGE_NUMBER_BASE = 120.0;
constexpr int DAMAGE_NUMBER_JITTER = 15;
constexpr double PHASE_CHANGE_BEAT = 1.0;
constexpr double TAUNT_SECONDS = 1.6;
constexpr double BOSS_DEATH_DUST_LIFETIME = 2.0;
constexpr double LEAVE_BATTLE_SECONDS = 0.2;
constexpr double DEATH_PITCH = 5.0;

}  // namespace

void Enemy::hurt(const EnemyHit& hit) {
    if (is_spectral) return;
    if (hit.damage > 0) {
        blink_anim_->stop();
        blink_anim_->play("Blink");
        _apply_damage(hit.player, hit.damage, hit.is_critical ? CRITICAL_COLOR : HIT_COLOR);
    }
    const int extra_limit = std::max(0, hit.additional_dot_limit);
    if (hit.poison_damage > 0) add_to_stack(_poison_stack, hit.poison_damage, POISON_STACK_LIMIT + extra_limit);
    if (hit.fire_damage > 0) add_to_stack(_fire_stack, hit.fire_damage, FIRE_STACK_LIMIT + extra_limit);
    if (hit.bleeding_damage > 0) add_to_stack(_bleeding_stack, hit.bleeding_damage, BLEEDING_STACK_LIMIT + extra_limit);
    if (hit.apply_confusion && confusion_resistant_timer_->is_stopped()) {
        confused = true;
        confusion_timer_->start();
        confusion_resistant_timer_->start();
    }
    if (hit.apply_slow_down && slow_down_resistant_timer_->is_stopped()) {
        slowed_down = true;
        slow_down_timer_->start();
        slow_down_resistant_timer_->start();
    }
    // A hit that killed converts nothing: the death is announced once.
    if (hit.apply_virus && !virused && _nb_phases == 1 && boss_name.empty() && hit_points > 0 && !dying_) {
        become_virused();
    }
    refresh_status_icons();
}

void Enemy::add_to_stack(std::vector<int>& stack, int amount, int limit) {
    stack.push_back(amount);
    if (static_cast<int>(stack.size()) > limit) stack.erase(stack.begin());
}

void Enemy::_on_dot_timer_timeout() {
    // Every entry deals its value on each tick until it is the oldest and goes.
    auto tick = [this](std::vector<int>& stack, Color color) {
        if (stack.empty()) return;
        int64_t sum = 0;
        for (int entry : stack) sum += entry;
        _apply_damage(nullptr, static_cast<int>(std::min<int64_t>(sum, INT32_MAX)), color);
        stack.erase(stack.begin());
    };
    tick(_poison_stack, POISON_COLOR);
    tick(_fire_stack, FIRE_COLOR);
    tick(_bleeding_stack, BLEEDING_COLOR);
    if (_poison_stack.empty() && _fire_stack.empty() && _bleeding_stack.empty()) dot_timer_->stop();
    refresh_status_icons();
}

void Enemy::_on_confusion_timer_timeout() {
    confused = false;
    refresh_status_icons();
}

void Enemy::_on_slow_down_timer_timeout() {
    slowed_down = false;
    refresh_status_icons();
}

// Losing hit points: a number, then the phase change or the death at zero.

void Enemy::_apply_damage(Player* player, int amount, Color color) {
    if (hit_points <= 0) return;
    if (TextEffect::count < MAX_DAMAGE_NUMBERS) show_damage_number(player, amount, color);
    hit_points = std::max(0, hit_points - amount);
    if (hit_points > 0) {
        hit_points_changed.emit(hit_points, max_hit_points);
        return;
    }
    if (_nb_phases > _current_phase) {
        ++_current_phase;
        hit_points = 1;
        hit_points_changed.emit(1, max_hit_points);
        // What went beyond zero is lost; the bar shows 1 until the next change.
        hit_points = max_hit_points;
        start(phase_change_task());
        return;
    }
    dying_ = true;
    set_shape_disabled_deferred(0, true);
    hit_points_changed.emit(0, max_hit_points);
    if (_nb_phases > 1) {
        start(boss_death_task());
    } else {
        start(death_task());
    }
}

void Enemy::show_damage_number(Player* player, int amount, Color color) {
    int size = DAMAGE_NUMBER_SIZE;
    if (player) {
        const double base = DAMAGE_NUMBER_BASE * player->get_damage_factor();
        const double ratio = base > 0.0 ? std::max(1.0, std::min(1.8, amount / base)) : 1.8;
        size = static_cast<int>(DAMAGE_NUMBER_SIZE * ratio);
    }
    auto number = make_node<TextEffect>(std::to_string(amount), DAMAGE_NUMBER_SECONDS, color, size);
    Rng& rng = global_rng();
    const Vec2 jitter{static_cast<float>(rng.randi_range(-DAMAGE_NUMBER_JITTER, DAMAGE_NUMBER_JITTER)),
                      static_cast<float>(rng.randi_range(-DAMAGE_NUMBER_JITTER, DAMAGE_NUMBER_JITTER))};
    event_bus().emit_create_effect(std::move(number), get_global_position() + jitter, true);
}

// The world holds still for two seconds while the boss gathers itself; the hold is this task's,
// so a boss freed meanwhile lets the world go.
Task Enemy::phase_change_task() {
    const int phase = _current_phase;
    PauseHold hold;
    if (SceneTree* tree = get_tree()) hold = tree->hold_pause();
    place_particles(BATTLE_END_DUST_EFFECT, get_global_position(), true, 0.0);
    play_explosion(0.0, Sounds::RANDOM_PITCH);
    co_await wait(PHASE_CHANGE_BEAT, true);
    auto taunt = make_node<TextEffect>(format("PHASE_%s_TAUNT", phase), TAUNT_SECONDS);
    taunt->set_process_mode(ProcessMode::always);
    event_bus().emit_create_effect(std::move(taunt), get_global_position(), true);
    co_await wait(PHASE_CHANGE_BEAT, true);
    hold.release();
}

Task Enemy::boss_death_task() {
    place_particles(BATTLE_END_DUST_EFFECT, get_global_position(), false, BOSS_DEATH_DUST_LIFETIME);
    play_explosion(0.0, Sounds::RANDOM_PITCH);
    co_await wait(DEATH_DURATION);
    play_explosion(0.0, Sounds::RANDOM_PITCH);
    announce_death();
    queue_free();
}

Task Enemy::death_task() {
    _set_move_state(DEAD);
    velocity = {};
    place_particles(DUST_DEATH_EFFECT, get_global_position(), false, 0.0);
    play_explosion(-1.0, DEATH_PITCH);
    co_await wait(DEATH_DURATION);
    announce_death();
    queue_free();
}

void Enemy::announce_death() {
    if (death_announced_) return;
    death_announced_ = true;
    event_bus().enemy_death.emit(get_global_position(), *this);
}

// The virus: the enemy counts as dead for the battle at once and fights for the players.

void Enemy::become_virused() {
    virused = true;
    _remove_assists();
    set_enemy_layer_deferred();
    announce_death();
}

void Enemy::_on_battle_end() {
    if (virused && hit_points > 0 && !dying_) start(leave_battle_task());
}

Task Enemy::leave_battle_task() {
    dying_ = true;
    play_disappear_animation();
    co_await wait(LEAVE_BATTLE_SECONDS, true);
    queue_free();
}

// What the enemy's weapons do when they hit: the enemy's own damage, never the weapon's amount.

void Enemy::_on_modular_weapon_damaged(Node2D& target, int /*amount*/) {
    if (is_spectral) return;
    if (auto* player = dynamic_cast<Player*>(&target)) {
        player->hurt(damage);
        return;
    }
    if (auto* enemy = dynamic_cast<Enemy*>(&target); enemy && virused) {
        const double r = global_rng().randf();
        enemy->hurt({.damage = static_cast<int>((max_hit_points / 6.0) * ((r + 1.0) / 2.0))});
    }
}

// Effects.

void Enemy::place_particles(const char* path, Vec2 position, bool while_paused, double lifetime) {
    auto effect = assets().instantiate_as<Particles>(path);
    if (!effect) return;
    if (while_paused) effect->set_process_mode(ProcessMode::always);
    if (lifetime > 0.0) effect->set_lifetime(lifetime);
    event_bus().emit_create_effect(std::move(effect), position, true);
}

void Enemy::play_explosion(double volume_offset_db, double pitch) {
    // These come as the world pauses or as the enemy goes: the service's own voices outlive both.
    if (AudioPlayer* player = sounds().own_player()) sounds().play_explosion(*player, volume_offset_db, pitch);
}

}  // namespace qv
