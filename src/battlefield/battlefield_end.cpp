// Souls for every death, the next wave, and the end of the battle with its charges,
// challenges, save, doors and reward.

#include <algorithm>
#include <cmath>
#include <utility>

#include "battlefield/arena_background.hpp"
#include "battlefield/battlefield.hpp"
#include "battlefield/hud/battlefield_hud.hpp"
#include "battlefield/hud/health_bar.hpp"
#include "battlefield/objects/door.hpp"
#include "battlefield/room_factory.hpp"
#include "battlefield/room_music.hpp"
#include "battlefield/spectral_duplication.hpp"
#include "engine/render/label.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/tween.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/challenges.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

constexpr int64_t BOSS_SOULS_FACTOR = 30;
// This threshold and the three below are inclusive, since each is tested with >=: exactly 5000
// souls is enough.
constexpr int64_t SOULS_CHALLENGE_THRESHOLD = 5000;
constexpr int64_t MACHINES_CHALLENGE_THRESHOLD = 10;
constexpr int64_t HEARTS_CHALLENGE_THRESHOLD = 16;
constexpr int64_t SHIELDS_CHALLENGE_THRESHOLD = 8;
constexpr int BOSS_RUSH_COINS = 15;

// Levels other than hard and extreme share the base variant, so the easier ones count as the same
// beaten boss.
FinalBoss by_difficulty(DifficultyLevel level, FinalBoss base, FinalBoss hard, FinalBoss extreme) {
    if (level == DifficultyLevel::hard) return hard;
    if (level == DifficultyLevel::extreme) return extreme;
    return base;
}

bool holds(const std::string& key, const std::vector<std::string>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// Each step truncates to a whole number before the next, so their order changes the result. Level
// 7 gives 3 by integer division; as the last death of a boss room 90, on hard 108, and in endless
// mode 54. An ordinary death at level 7 on simple gives 3 / 1.2 = 2.5, paid as 2.
int64_t souls_for_death(const GameState& state, bool last_of_boss_room) {
    // The clamp keeps a negative or absurd level from the saved state in bounds. At the upper
    // limit the largest result is 500,000 * 30 * 1.4 = 21 million, which still fits the int that
    // enemy_death_ casts it to.
    int64_t souls = std::clamp<int64_t>(state.level, 0, 1'000'000) / 2;
    if (last_of_boss_room) souls *= BOSS_SOULS_FACTOR;
    switch (state.difficulty_level) {
        case DifficultyLevel::easier:
        case DifficultyLevel::simple: souls = static_cast<int64_t>(static_cast<double>(souls) / 1.2); break;
        case DifficultyLevel::hard: souls = static_cast<int64_t>(static_cast<double>(souls) * 1.2); break;
        case DifficultyLevel::extreme: souls = static_cast<int64_t>(static_cast<double>(souls) * 1.4); break;
        default: break;
    }
    if (state.game_mode == GameMode::endless) souls = static_cast<int64_t>(static_cast<double>(souls) / 2.0);
    // Levels 0 and 1 halve to 0, and the boss factor leaves that at 0, so this minimum is what
    // makes such a death pay at all.
    return std::max<int64_t>(souls, 1);
}

// The work goes on after a wait, when the enemy may already be freed, so the task gets a weak
// reference instead of the reference itself.
void Battlefield::_enemy_death(Vec2 /*position*/, Enemy& enemy) { start(enemy_death_(WeakRef<Enemy>(&enemy))); }

// Runs once per death: it pays the souls, then goes on to the next wave or the end of the battle
// if nobody is left. Two enemies dying together start two tasks that can both find the arena
// empty; _finish_battle ignores the second call.
Task Battlefield::enemy_death_(WeakRef<Enemy> dead) {
    // Holds the dead enemy's address only to tell it apart; it is never used.
    const Enemy* dead_enemy = dead.get();
    // The list is scanned after this wait, not at the moment of death. Enemies freed meanwhile
    // read as null and are skipped, while enemies listed meanwhile keep the battle going.
    co_await wait(0.001);
    bool remains = false;
    for (const WeakRef<Enemy>& entry : enemies) {
        const Enemy* other = entry.get();
        // The dead enemy may still exist at this point, so it is left out by address. Virused
        // enemies do not count either: the battle can end while they still stand.
        if (other && !other->virused && other != dead_enemy) remains = true;
    }
    GameState& state = game().state;
    const bool boss_room = state.room_type == RoomType::boss || state.room_type == RoomType::newspaper;
    const int64_t souls = gained_resource_amount(static_cast<int>(souls_for_death(state, !remains && boss_room)));
    // Paid before _finish_battle is reached, so the souls of the last death count towards
    // CHALLENGE_16 and are part of the save made there.
    state.total_souls += souls;
    state.run_souls += souls;
    event_bus().update_battlefield_ui.emit();
    if (remains) co_return;
    if (!next_wave_enemies_.empty()) {
        _spawn_next_wave_enemies();
    } else {
        _finish_battle();
    }
}

// Passing false for show_animation skips only the battle_end signal and the dust; charges,
// challenges, save, doors and reward follow in either case.
void Battlefield::_finish_battle(bool show_animation) {
    // The flag is raised before anything is emitted or granted, so a repeated or nested call
    // cannot charge items or place a reward twice.
    if (is_battle_finished) return;
    is_battle_finished = true;
    glitch_visible_ = false;
    if (show_animation) {
        event_bus().battle_end.emit();
        if (auto dust = assets().instantiate_as<Node2D>(Enemy::BATTLE_END_DUST_EFFECT)) {
            dust->set_position(rewards_position);
            effects_above_->add_child(std::move(dust));
        }
    }
    if (!get_boss_banner_name().empty()) ending_name_ = get_boss_banner_name();

    GameState& state = game().state;
    // Live players and saved records are matched by index, and the loop stops at the shorter list.
    for (size_t index = 0; index < players.size() && index < state.players.size(); ++index) {
        PlayerState& record = state.players[index];
        if (record.activable_item_id <= 0) continue;
        Player* player = players[index].get();
        BaseItem* item = player ? player->activable_item.get() : nullptr;
        const int64_t needed = item ? item->get_needed_charges() : 0;
        const int64_t gain = record.has_item(item_id_v<BigBatteryItem>) ? 2 : 1;
        // The gain never overfills the item: with 3 charges of 4 needed, a gain of 2 gives 4.
        // Without a live item, needed is 0 and the record ends at 0.
        record.activable_item_charges = std::clamp<int64_t>(record.activable_item_charges + gain, 0, needed);
        // The live item keeps its own count, so it is set from the record to keep the two equal.
        if (item) item->current_charges = static_cast<int>(record.activable_item_charges);
    }
    if (state.room_type == RoomType::newspaper) game().add_beaten_horseman(state.get_floor_number() - 1);

    const std::vector<std::string> challenges = end_of_battle_challenges();
    _unlock_challenges(challenges);
    // The list holds what this battle earned, even if it was unlocked before, so this also runs on
    // repeated wins. It has to come before the door loop below, which reads the visible flags.
    if (holds("CHALLENGE_4", challenges)) _init_doors();
    // The reward is the room's as it was fought; the banker's defeat then reaches the file with
    // this save, so a restart cannot bring the fight back.
    const RewardChoice reward = choose_reward_room(state);
    if (state.is_banker_boss_room()) state.banker_defeated = true;
    // Charges, souls, challenge keys and boss marks are all in the state by now, so they are saved
    // together.
    game().persist_state(false);
    if (state.game_mode == GameMode::boss_rush && state.room_type == RoomType::boss && !players.empty()) {
        if (Player* first = players.front().get()) first->add_coins(BOSS_RUSH_COINS);
    }
    for (DoorSlot& door : doors) {
        // A slot that shows no door stays unusable.
        door.usable = door.visible;
        if (Door* node = door.node.get()) node->allow_interaction();
    }
    background_->set_doors_open(true);
    place_reward(reward);
    event_bus().update_battlefield_ui.emit();
}

// More than a query: it also marks bosses as beaten and sets gods_defeated, so it belongs to a won
// battle only. The chain takes the first room that matches, then the two tests at the end apply to
// any room. A key can appear twice, for instance when two players hold the same item;
// _unlock_challenges drops the repeat.
std::vector<std::string> Battlefield::end_of_battle_challenges() {
    GameState& state = game().state;
    const DifficultyLevel difficulty = state.difficulty_level;
    std::vector<std::string> keys;
    if (state.room_type == RoomType::boss && state.level == 10) {
        keys.emplace_back("CHALLENGE_1");
    } else if (state.room_type == RoomType::boss && state.level == 30) {
        keys.emplace_back("CHALLENGE_2");
    } else if (state.is_first_final_boss_room()) {
        game().add_beaten_horseman(4);
        game().mark_boss_as_beaten(by_difficulty(difficulty, FinalBoss::villain, FinalBoss::villain_hard, FinalBoss::villain_extreme));
        // The unlocked keys are still those from before this battle, because the caller grants the
        // new ones after this returns. The first win therefore gives CHALLENGE_3 and a later one
        // CHALLENGE_4, never both at once.
        keys.emplace_back(holds("CHALLENGE_3", state.unlocked_challenge_keys) ? "CHALLENGE_4" : "CHALLENGE_3");
        if (state.used_bombs == 0) keys.emplace_back("CHALLENGE_9");
        if (state.used_single_use_items == 0) keys.emplace_back("CHALLENGE_24");
        if (state.used_activable_items == 0) keys.emplace_back("CHALLENGE_30");
        for (const PlayerState& record : state.players) {
            if (record.has_item(item_id_v<InfiniteBombsItem>)) keys.emplace_back("CHALLENGE_10");
            if (record.has_item(item_id_v<QuadShotItem>)) keys.emplace_back("CHALLENGE_11");
        }
    } else if (state.is_angel_boss_room()) {
        game().mark_boss_as_beaten(by_difficulty(difficulty, FinalBoss::angel, FinalBoss::angel_hard, FinalBoss::angel_extreme));
        keys.emplace_back("CHALLENGE_5");
        for (const PlayerState& record : state.players) {
            if (record.has_item(item_id_v<NoHeartItem>)) keys.emplace_back("CHALLENGE_12");
            if (record.has_item(item_id_v<TheChallengeItem>)) keys.emplace_back("CHALLENGE_14");
            if (record.has_item(item_id_v<HackerItem>)) keys.emplace_back("CHALLENGE_22");
        }
        if (difficulty == DifficultyLevel::hard || difficulty == DifficultyLevel::extreme) keys.emplace_back("CHALLENGE_15");
    } else if (state.is_archangel_boss_room()) {
        game().mark_boss_as_beaten(
            by_difficulty(difficulty, FinalBoss::archangel, FinalBoss::archangel_hard, FinalBoss::archangel_extreme));
        keys.emplace_back("CHALLENGE_13");
        for (const PlayerState& record : state.players) {
            if (record.has_item(item_id_v<KnightItem>)) keys.emplace_back("CHALLENGE_20");
            if (record.has_item(item_id_v<SummonerItem>)) keys.emplace_back("CHALLENGE_21");
        }
        if (difficulty == DifficultyLevel::hard || difficulty == DifficultyLevel::extreme) keys.emplace_back("CHALLENGE_17");
    } else if (state.is_demon_boss_room() && state.demon_irritated) {
        // Without demon_irritated the room falls through to the tests below, and the win is not
        // marked here.
        game().mark_boss_as_beaten(by_difficulty(difficulty, FinalBoss::demon, FinalBoss::demon_hard, FinalBoss::demon_extreme));
        keys.emplace_back("CHALLENGE_23");
        keys.emplace_back("CHALLENGE_18");
    } else if (state.is_gods_boss_room()) {
        state.gods_defeated = true;
        keys.emplace_back("CHALLENGE_25");
    } else if (state.is_death_boss_room()) {
        game().mark_boss_as_beaten(by_difficulty(difficulty, FinalBoss::death, FinalBoss::death_hard, FinalBoss::death_extreme));
    } else if (state.is_banker_boss_room()) {
        keys.emplace_back("CHALLENGE_32");
    } else if (state.game_mode == GameMode::boss_rush && state.boss_rush_selected_boss_index == -2 &&
               state.room_type == RoomType::boss) {
        // Won only by the final fight itself, not by the shop before it.
        keys.emplace_back("CHALLENGE_33");
    }
    if (state.total_souls >= SOULS_CHALLENGE_THRESHOLD) keys.emplace_back("CHALLENGE_16");
    // Asked after the chain, so a death boss marked just above is already recorded.
    if (game().has_beaten_death_extreme_with_all_characters()) keys.emplace_back("CHALLENGE_31");
    return keys;
}

void Battlefield::place_reward(const RewardChoice& choice) {
    if (choice.fades_music) play_room_music(RoomMusic::fade_out);
    if (auto reward = make_reward_room(choice.room, players)) {
        reward->set_position(rewards_position);
        // The entities layer takes ownership; reward_ only observes it and stays unchanged when no
        // reward was made.
        reward_ = entities_->add_child(std::move(reward));
    }
}

// Challenges.

void Battlefield::_unlock_challenge(const std::string& key) { _unlock_challenges({key}); }

// Callers may pass keys that are already unlocked or repeated, as only new ones get a signal and a
// banner.
void Battlefield::_unlock_challenges(const std::vector<std::string>& keys) {
    std::vector<std::string>& unlocked = game().state.unlocked_challenge_keys;
    std::vector<std::string> fresh;
    for (const std::string& key : keys) {
        if (holds(key, unlocked)) continue;
        // Recorded inside the loop, so a second copy of the key in the same call is caught by the
        // test above.
        unlocked.push_back(key);
        fresh.push_back(key);
    }
    for (size_t index = 0; index < fresh.size(); ++index) event_bus().on_item_unlocked.emit();
    for (std::string& key : fresh) unlock_queue_.push_back(std::move(key));
    // Only one banner task runs at a time. A running one takes new keys from the queue itself; a
    // second would fight over the same label.
    if (!unlock_queue_.empty() && !unlock_running_) start(show_unlock_banners_());
}

// Shows the queued keys one after another, 3.4 s each, and fades out only after the last: three
// keys take 3 * 3.4 + 0.4 = 10.6 s. The tweens use the process pause mode so that the banner keeps
// moving while the game is paused.
Task Battlefield::show_unlock_banners_() {
    unlock_running_ = true;
    auto set_alpha = [this](double alpha) { unlock_->set_modulate(Color(1, 1, 1, static_cast<float>(alpha))); };
    while (!unlock_queue_.empty()) {
        unlock_showing_ = unlock_queue_.front();
        unlock_queue_.pop_front();
        unlock_->set_modulate(Color::TRANSPARENT);
        unlock_->set_visible(true);
        unlock_label_->set_text(challenges().get_challenge_success_text(unlock_showing_));
        auto fade_in = create_tween();
        fade_in->set_pause_mode(Tween::PauseMode::process);
        fade_in->tween_method(this, set_alpha, 0.0, 1.0, UNLOCK_FADE_SECONDS).set_trans(Trans::quad).set_ease(Ease::out);
        co_await wait(UNLOCK_FADE_SECONDS + UNLOCK_HOLD_SECONDS, true);
    }
    auto fade_out = create_tween();
    fade_out->set_pause_mode(Tween::PauseMode::process);
    fade_out->tween_method(this, set_alpha, 1.0, 0.0, UNLOCK_FADE_SECONDS).set_trans(Trans::quad).set_ease(Ease::out);
    co_await wait(UNLOCK_FADE_SECONDS, true);
    unlock_showing_.clear();
    // While this flag is up, _unlock_challenges only queues. The loop above has already ended, so
    // the queue must be tested again once the flag is down, or a late key would wait for the next
    // unlock.
    unlock_running_ = false;
    // A key granted during the last fade gets its own banner.
    if (!unlock_queue_.empty()) start(show_unlock_banners_());
}

void Battlefield::_on_machine_bombed() {
    GameState& state = game().state;
    state.nb_machines_bombed_in_run += 1;
    state.nb_machines_bombed += 1;
    // Still true for every machine after the tenth; the repeated key is simply dropped.
    if (state.nb_machines_bombed >= MACHINES_CHALLENGE_THRESHOLD) _unlock_challenge("CHALLENGE_6");
}

void Battlefield::_on_statue_bombed() { _unlock_challenge("CHALLENGE_27"); }

// A player who stays above a threshold yields the same key at each refresh, which is harmless
// because _unlock_challenges filters it.
void Battlefield::_update_battlefield_ui() {
    std::vector<std::string> keys;
    for (const PlayerState& record : game().state.players) {
        if (record.max_hit_points >= HEARTS_CHALLENGE_THRESHOLD) {
            keys.emplace_back("CHALLENGE_7");
        } else if (record.nb_shields >= SHIELDS_CHALLENGE_THRESHOLD) {
            keys.emplace_back("CHALLENGE_26");
        }
    }
    if (!keys.empty()) _unlock_challenges(keys);
    hud_->refresh(players);
}

// The reported values are ignored: the bar is worked out again from the whole boss list, since a
// room can have more than one.
void Battlefield::_on_boss_hit_points_changed(int /*hit_points*/, int /*max_hit_points*/) { _update_boss_health_bar(); }

void Battlefield::_update_boss_health_bar() { hud_->update_boss_health_bar(bosses_); }

bool Battlefield::is_boss_bar_visible() const { return hud_->boss_bar().is_visible(); }

}  // namespace qv
