// Damage the player takes and deals, its protections, and the services rooms, items and
// companions ask of it (heals, coins, companions joining).

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "effects/poison_puddle.hpp"
#include "effects/text_effect.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/core/rng.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/input/input.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/summoner_items.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/player.hpp"
#include "entities/player/player_anim_tree.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/handoff.hpp"

namespace qv {
namespace {

constexpr float PAD_HIT_VIBRATION = 0.5f;
constexpr double PAD_HIT_VIBRATION_SECONDS = 0.2;
constexpr int FORCED_BLEEDING_STACKS = 5;
constexpr uint64_t GEM_SPAWN_INTERVAL_MSEC = 500;
constexpr uint64_t VAMPIRE_BAT_SPAWN_INTERVAL_MSEC = 10000;

}  // namespace

void Player::float_text(const std::string& text) {
    auto effect = make_node<TextEffect>(text);
    effect->set_position({0.0f, -44.0f});
    add_child(std::move(effect));
}

// Taking a hit.

bool Player::hurt(int damage, HurtFlags flags) {
    // A refused hit leaves no trace: no blink, no new protection, no save. The bypass flag gets
    // past the protection that follows a hit, but not past is_invincible_.
    if (!is_alive() || is_invincible_ || (is_invulnerable_ && !flags.bypass_invulnerability)) return false;
    anim_tree_->fire_one_shot(PlayerAnimTree::BLINK);
    // Protection starts before the hit is judged, so evaded and blocked hits grant it as well.
    start_invulnerability(state->has_item<CrownItem>() ? CROWN_INVULNERABILITY_DURATION : INVULNERABILITY_DURATION);

    bool landed = false;
    // The item object is needed here, not just its presence in the state, because it carries the
    // flag that says whether an evasion is left.
    auto* evasion = find_item<EvadeFirstBlowItem>();
    if (!flags.bypass_evasion && evasion && evasion->should_evade_first_blow) {
        evasion->should_evade_first_blow = false;
        float_text("EVADED");
    } else if (!flags.bypass_evasion && state->has_item<HeavyArmorItem>() &&
               game().luck_based_randi_range(0, 1, false) == 1 && global_rng().randf() > 0.5) {
        float_text("BLOCKED");
    } else {
        landed = true;
        event_bus().shake_screen.emit(0.0);
        int device = input_helper().get_joypad_device_for_player(*state);
        if (device != InputHelper::KEYBOARD_MOUSE_DEVICE && get_tree()) {
            if (Input* input = get_tree()->find_system<Input>()) {
                input->start_joy_vibration(device, PAD_HIT_VIBRATION, PAD_HIT_VIBRATION, PAD_HIT_VIBRATION_SECONDS);
            }
        }
        if (flags.display_hurt_message) float_text("DAMAGED");
        ++game().state.nb_player_damages_in_room;

        // A shield or a fake heart takes a whole hit, whatever its size.
        if (state->nb_shields > 0 && !flags.bypass_shields) {
            --state->nb_shields;
            if (state->has_item<ShieldBreakEffectItem>()) event_bus().destroy_all_enemy_projectiles.emit();
        } else if (state->nb_fake_hearts > 0) {
            // Also reached with shields left when bypass_shields is set: that flag does not skip
            // the fake hearts.
            --state->nb_fake_hearts;
        } else {
            // Extreme difficulty doubles only the smallest hit: damage 1 costs 2, while damage 3
            // still costs 3.
            int64_t loss = damage == 1 && game().state.difficulty_level == DifficultyLevel::extreme ? 2 : damage;
            state->hit_points = std::max<int64_t>(state->hit_points - loss, 0);
            blood_drain_progression = 0.0;
        }

        if (!flags.ignore_summoner) {
            // Counts the nominal damage, even when a shield took the hit. Going point by point
            // catches a multiple passed in the middle of a hit: if the step were 10, a hit of 3 at
            // a total of 9 would summon on its first point.
            for (int i = 0; i < damage; ++i) {
                ++state->total_received_damages;
                if (state->total_received_damages % NB_DAMAGE_TO_SUMMON == 0 && state->has_item<SummonerItem>()) {
                    // Deferred, so the new item does not enter items_ in the middle of the hit.
                    call_deferred([this] { add_item(create_item(item_id_v<SkullflameAssistItem>)); });
                }
            }
        }

        // Decided on the state left after the loss. An unused revive comes before the loss of a
        // heart receptacle, and the hurt event and sound are for a player still alive.
        if (state->is_alive()) {
            event_bus().player_hurted.emit();
            sounds().play_hurt();
        } else if (state->has_item<ReviveItem>() && !state->revive_used) {
            use_revive();
        } else {
            state->remove_heart_receptacle();
        }
        event_bus().update_battlefield_ui.emit();
    }
    // Evaded and blocked hits are saved too; the generator keeps the room's starting state.
    game().persist_state(false);
    return landed;
}

// The used mark outlives the item: hurt checks both, so another revive item obtained later does
// not work while the mark is set.
void Player::use_revive() {
    if (!state) return;
    state->revive_used = true;
    state->remove_item<ReviveItem>();
    sounds().play_revive();
    // With the no-heart item the new life is two shields instead of two red hearts, or two fake
    // hearts if the broken shield is held too.
    if (state->has_item<NoHeartItem>()) {
        if (state->has_item<BrokenShieldItem>()) {
            state->add_fake_heart();
            state->add_fake_heart();
        } else {
            state->add_shield();
            state->add_shield();
        }
    } else {
        fill_red_heart();
        fill_red_heart();
    }
    float_text("REVIVED");
}

void Player::start_invulnerability(double seconds) {
    is_invulnerable_ = true;
    invulnerability_timer_->start(seconds);
}

// Runs on the invulnerability timer, whose end clears both flags together. Unlike plain
// invulnerability, it also stops hits that bypass invulnerability.
void Player::start_invincibility(double seconds) {
    is_invincible_ = true;
    start_invulnerability(seconds);
}

void Player::start_temporary_ghost(double seconds) {
    is_temp_ghost_ = true;
    temp_ghost_timer_->start(seconds);
}

void Player::_on_invulnerability_timer_timeout() {
    // Both flags must fall before the check below, or hurt would refuse the hit.
    is_invulnerable_ = false;
    is_invincible_ = false;
    // While the ghost time still runs, its own timeout makes this check instead, so contact hurts
    // again only when the last of the two protections ends.
    if (!is_temp_ghost_) hurt_by_first_listed_enemy();
}

void Player::_on_temp_ghost_timer_timeout() {
    is_temp_ghost_ = false;
    if (!is_invulnerable_) hurt_by_first_listed_enemy();
}

// Standing inside an enemy hurts again at every end of protection.
void Player::hurt_by_first_listed_enemy() {
    for (const WeakRef<Enemy>& entry : enemies_in_collision_) {
        Enemy* enemy = entry.get();
        // Expired and spectral entries are passed over, and the first one left deals the hit.
        // Returning at once also keeps the loop off a list that the hit might change.
        if (!enemy || enemy->is_spectral) continue;
        hurt(enemy->damage);
        return;
    }
}

// A spectral enemy is listed without hurting, so it can hurt at a later end of protection if it is
// no longer spectral by then. A virused one is not listed at all.
void Player::_on_hit_box_body_entered(PhysicsBody& body) {
    auto* enemy = dynamic_cast<Enemy*>(&body);
    if (!enemy || enemy->virused) return;
    enemies_in_collision_.emplace_back(enemy);
    if (!enemy->is_spectral) hurt(enemy->damage);
}

// Poison puddles are ground hazards: the timer drops one under the player while the item runs it.
void Player::start_poison_puddle_timer() {
    // A running timer is left alone, so repeated calls do not put off the next puddle.
    if (auto* timer = get_node_as<Timer>("Timers/PoisonPuddleTimer"); timer && timer->is_stopped()) timer->start();
}

void Player::_on_poison_puddle_timer_timeout() {
    auto puddle = make_node<PoisonPuddle>();
    puddle->player = this;
    event_bus().emit_create_effect(std::move(puddle), get_global_position() + Vec2{0.0f, 10.0f}, false);
}

void Player::_on_hit_box_body_exited(PhysicsBody& body) {
    // Entries whose enemy no longer exists are swept out on the same pass.
    std::erase_if(enemies_in_collision_, [&body](const WeakRef<Enemy>& entry) {
        return !entry.is_valid() || static_cast<PhysicsBody*>(entry.get()) == &body;
    });
}

// Dealing damage.

// A gem or a vampire bat may join the player on a hit, heading from the player to the enemy.
void Player::spawn_hit_companions(const Enemy& enemy) {
    if (!state) return;
    Rng& rng = global_rng();
    const uint64_t now = Clock::ticks_msec();
    // A companion whose scene is not there yet cannot come.
    if (now - last_gem_spawn_ticks_msec_ > GEM_SPAWN_INTERVAL_MSEC && state->has_item<GemAssistItem>() &&
        assets().has(GEM_ASSIST_PATH) && rng.randf() > 0.3 && game().luck_based_randi_range(1, 9, false) == 9) {
        // Noted only when a gem really comes, so a failed roll does not start the wait again and
        // the next hit may try.
        last_gem_spawn_ticks_msec_ = now;
        add_assist(assets().instantiate_as<Node2D>(GEM_ASSIST_PATH));
    }
    // Bats come at least 10 s apart. After that about 4 hits in 100 pass the first roll, and the
    // luck roll must then give 2 or 3. The rolls stand last, so hits without the item draw no
    // random number.
    if (now - last_vampire_bat_spawn_ticks_msec_ > VAMPIRE_BAT_SPAWN_INTERVAL_MSEC &&
        state->has_item<VampireBatAssistItem>() && assets().has(VAMPIRE_BAT_ASSIST_PATH) && rng.randf() > 0.96 &&
        game().luck_based_randi_range(1, 3, false) >= 2) {
        last_vampire_bat_spawn_ticks_msec_ = now;
        add_assist(assets().instantiate_as<Node2D>(VAMPIRE_BAT_ASSIST_PATH));
    }
    // The gem's heading toward the enemy is given once its scene can take one.
    (void)enemy;
}

// Rolls the hit once and gives the enemy a single description of it: direct damage, damage over
// time and altered states. Spectral enemies take nothing and attract no companions.
void Player::hurt_enemy(int base_damage, Enemy& enemy, bool force_bleeding) {
    if (enemy.is_spectral) return;
    spawn_hit_companions(enemy);
    Rng& rng = global_rng();
    // The roll spreads damage by 10% either way, and the cast to int further down drops the
    // fraction: base 10 with a factor of 1.5 gives 13.5 to 16.5, so 13 to 16 before any critical.
    double damage = base_damage * get_damage_factor() * rng.randf_range(0.9, 1.1);
    bool is_critical = false;
    if (damage > 0.0 && rng.randf() <= get_critical_chance()) {
        damage *= get_critical_damage_factor();
        is_critical = true;
    }
    // Damage over time has its own factor; neither the roll above nor a critical changes it.
    const double f = get_dot_damage_factor();
    int poison = 0;
    int fire = 0;
    int bleeding = 0;
    int limit = 0;
    bool confusion = false;
    bool slowing = false;
    bool virus = false;
    // Once the player is no longer alive, a hit still deals its direct damage, but none of the
    // item effects gathered here.
    if (is_alive()) {
        limit = get_additional_dot_limit();
        if (does_apply_poison()) poison = static_cast<int>(POISON_BASE_DAMAGE * f);
        if (does_apply_fire()) fire = static_cast<int>(FIRE_BASE_DAMAGE * f);
        if (does_apply_bleeding()) bleeding = static_cast<int>(BLEED_BASE_DAMAGE * f);
        // Comes on top of the ordinary bleeding, which travels with the main hit.
        if (is_critical && state->has_item<BleedOnCritItem>()) force_bleeding = true;
        confusion = does_apply_confusion();
        slowing = does_apply_slow_down();
        // The virus needs both an item that gives it and a critical hit.
        virus = does_apply_virus() && is_critical;
    }
    enemy.hurt({.player = this,
                .damage = static_cast<int>(damage),
                .is_critical = is_critical,
                .poison_damage = poison,
                .fire_damage = fire,
                .bleeding_damage = bleeding,
                .additional_dot_limit = limit,
                .apply_confusion = confusion,
                .apply_slow_down = slowing,
                .apply_virus = virus});
    if (force_bleeding) {
        const int stack = static_cast<int>(BLEED_BASE_DAMAGE * f);
        // Each stack is a hurt call of its own with the same dose, and all of them carry the same
        // extra limit as the main hit.
        for (int i = 0; i < FORCED_BLEEDING_STACKS; ++i) {
            enemy.hurt({.player = this, .bleeding_damage = stack, .additional_dot_limit = limit});
        }
    }
}

void Player::_on_modular_weapon_damaged(Node2D& target, int amount) {
    auto* enemy = dynamic_cast<Enemy*>(&target);
    if (!enemy) return;
    // The loop runs over a copy, because a hook receives the player and may add or remove items;
    // the shared pointers also keep each item alive until its hook returns.
    auto held = items_;
    for (const auto& item : held) item->on_projectile_hit_enemy(*this);
    hurt_enemy(amount, *enemy);
}

// Bombs get the whole treatment of a projectile: item hooks, criticals and effects.
void Player::_on_bomb_weapon_damaged(Node2D& target, int amount) { _on_modular_weapon_damaged(target, amount); }

void Player::_on_projectile_shoot() {
    // Copied for the same reason as on a hit: a hook may change items_.
    auto held = items_;
    for (const auto& item : held) item->on_projectile_shoot(*this);
}

// Services for rooms, items and companions.

void Player::add_assist(std::unique_ptr<Node2D> assist) {
    if (!assist) return;
    if (auto* follower = dynamic_cast<BaseFollowAssist*>(assist.get())) {
        // The companion must know its player before the event offers it to listeners.
        follower->set_player(this);
        // Ownership passes to the handoff. Releasing and wrapping again only changes the pointer's
        // type, so there is one owner at each moment.
        Handoff<BaseFollowAssist> offered(std::unique_ptr<BaseFollowAssist>(static_cast<BaseFollowAssist*>(assist.release())));
        event_bus().add_follow_assist.emit(offered);
        return;
    }
    free_unadopted(std::move(assist));
}

// Like the other heart methods below and a lost heart in hurt, this starts the blood drain count
// over.
void Player::fill_half_red_heart() {
    if (!state) return;
    state->fill_half_red_heart();
    blood_drain_progression = 0.0;
}

void Player::fill_red_heart() {
    if (!state) return;
    state->fill_red_heart();
    blood_drain_progression = 0.0;
}

void Player::fill_all_red_hearts() {
    if (!state) return;
    state->fill_all_red_hearts();
    blood_drain_progression = 0.0;
}

void Player::add_max_red_heart() {
    if (!state) return;
    state->add_max_red_heart();
    blood_drain_progression = 0.0;
}

void Player::add_coins(int amount) {
    // The cast drops the fraction: with a factor of 1.5, 5 coins become 7. The floating text shows
    // the raised amount.
    if (state && state->has_item<MoreCoinsItem>()) amount = static_cast<int>(amount * MORE_COINS_FACTOR);
    game().state.coins += amount;
    float_text(format("+%s %s", amount, tr("COINS")));
}

}  // namespace qv
