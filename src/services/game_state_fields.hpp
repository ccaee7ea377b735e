#pragma once

#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "entities/items/item_ids.hpp"
#include "services/game_state.hpp"
#include "services/record_field.hpp"

namespace qv {

template <>
struct EnumCount<GameMode> : std::integral_constant<int, GAME_MODE_COUNT> {};
template <>
struct EnumCount<DifficultyLevel> : std::integral_constant<int, DIFFICULTY_LEVEL_COUNT> {};
template <>
struct EnumCount<FiringAssistance> : std::integral_constant<int, FIRING_ASSISTANCE_COUNT> {};
template <>
struct EnumCount<Character> : std::integral_constant<int, CHARACTER_COUNT> {};
template <>
struct EnumCount<FinalBoss> : std::integral_constant<int, FINAL_BOSS_COUNT> {};
template <>
struct EnumCount<RoomType> : std::integral_constant<int, ROOM_TYPE_COUNT> {};
template <>
struct EnumCount<DoorProtection> : std::integral_constant<int, DOOR_PROTECTION_COUNT> {};

// The 11 languages the game speaks.
bool is_supported_language_code(std::string_view code);

// The bounds a number takes from a file stand in each row's fourth column; a number without
// them is read as it stands, which a row gains by naming its bounds there.
// Item ids run from 1 to the item count.
inline constexpr Bounds<int64_t> ITEM_ID_BOUNDS{1, ITEM_COUNT};
// An item slot: an item id, or 0 when empty.
inline constexpr Bounds<int64_t> ITEM_SLOT_BOUNDS{1, ITEM_COUNT, true};
inline constexpr Bounds<int64_t> COLOR_NUMBER_BOUNDS{1, 5};
// The luck factor divides the roll's exponent; items add tenths to it.
inline constexpr Bounds<double> LUCK_FACTOR_BOUNDS{std::numeric_limits<double>::denorm_min(), 1000.0};

// Counts take the nearest bound: a hand-edited file keeps as much as the game can use. The caps
// are far above what play reaches, and low enough that no sum or product of the game's
// formulas overflows and that no loop over them runs long.
inline constexpr Bounds<int64_t> HIT_POINT_BOUNDS = clamped<int64_t>(0, PlayerState::MAX_HIT_POINTS);
inline constexpr Bounds<int64_t> HEART_SLOT_BOUNDS = clamped<int64_t>(0, PlayerState::MAX_HEART_SLOTS);
inline constexpr Bounds<int64_t> CHARGE_BOUNDS = clamped<int64_t>(0, 99);
inline constexpr Bounds<int64_t> SKELETON_ASSIST_BOUNDS = clamped<int64_t>(0, 30);
// `RegenItem` sets 4.
inline constexpr Bounds<int64_t> REGEN_HEART_BOUNDS = clamped<int64_t>(0, 4);
inline constexpr Bounds<int64_t> SOUL_BOUNDS = clamped<int64_t>(0, 999'999'999);
inline constexpr Bounds<int64_t> PICKUP_BOUNDS = clamped<int64_t>(0, 999'999);
// Events counted one by one (hits taken, bombs used, machines bombed).
inline constexpr Bounds<int64_t> COUNTER_BOUNDS = clamped<int64_t>(0, 999'999'999);
// The bank's cap and the deepest overdraft.
inline constexpr Bounds<int64_t> COIN_DEPOSIT_BOUNDS = clamped<int64_t>(-30, 99);
inline constexpr Bounds<int64_t> HEART_DEPOSIT_BOUNDS = clamped<int64_t>(-3, 99);
// 0: no run; the endless mode goes on past the normal mode's 60 levels.
inline constexpr Bounds<int64_t> LEVEL_BOUNDS = clamped<int64_t>(0, 9999);
// Play time in milliseconds: some thirty thousand years.
inline constexpr Bounds<int64_t> PLAY_TIME_BOUNDS = clamped<int64_t>(0, 1'000'000'000'000'000);
// A clock reading of an earlier start; replaced as the file is loaded.
inline constexpr Bounds<int64_t> CLOCK_BOUNDS{0, PLAY_TIME_BOUNDS.max};
inline constexpr Bounds<double> VOLUME_BOUNDS = clamped<double>(0.0, 1.0);
// A position in a list the oblivion room shows; an unknown one starts from the top.
inline constexpr Bounds<int64_t> LIST_POSITION_BOUNDS{0, 999};
// Horsemen 1 to 3 (floors 2 to 4) and 4 (level 40).
inline constexpr Bounds<int64_t> HORSEMAN_BOUNDS{1, 4};
// The boss-rush bosses, by index in their fixed list of 20; -2 is the final fight, -1 none.
inline constexpr int64_t BOSS_RUSH_BOSS_COUNT = 20;
inline constexpr Bounds<int64_t> BOSS_RUSH_INDEX_BOUNDS{0, BOSS_RUSH_BOSS_COUNT - 1};
inline constexpr Bounds<int64_t> BOSS_RUSH_CHOICE_BOUNDS{-2, BOSS_RUSH_BOSS_COUNT - 1};
// One to four players share the screen.
inline constexpr size_t MAX_PLAYERS = 4;

// A player record belongs wholly to its run.
inline auto player_state_fields() {
    using P = PlayerState;
    constexpr RecordScope run = RecordScope::run;
    return std::make_tuple(
        record_field("color_number", run, &P::color_number, COLOR_NUMBER_BOUNDS),
        record_field("hit_points", run, &P::hit_points, HIT_POINT_BOUNDS),
        record_field("max_hit_points", run, &P::max_hit_points, HIT_POINT_BOUNDS),
        record_field("nb_shields", run, &P::nb_shields, HEART_SLOT_BOUNDS),
        record_field("nb_fake_hearts", run, &P::nb_fake_hearts, HEART_SLOT_BOUNDS),
        record_field("activable_item_id", run, &P::activable_item_id, ITEM_SLOT_BOUNDS),
        record_field("activable_item_charges", run, &P::activable_item_charges, CHARGE_BOUNDS),
        record_field("single_use_item_id", run, &P::single_use_item_id, ITEM_SLOT_BOUNDS),
        record_property<P, std::vector<int64_t>>(
            "item_ids", run, [](const P& player) -> const std::vector<int64_t>& { return player.item_ids(); },
            [](P& player, std::vector<int64_t> ids) { player.set_item_ids(std::move(ids)); }, ITEM_ID_BOUNDS),
        record_field("revive_used", run, &P::revive_used),
        record_field("total_received_damages", run, &P::total_received_damages, COUNTER_BOUNDS),
        record_field("nb_skeleton_assists", run, &P::nb_skeleton_assists, SKELETON_ASSIST_BOUNDS),
        record_field("item_states", run, &P::item_states, ITEM_ID_BOUNDS),
        record_field("last_selected_oblivion_item_idx", run, &P::last_selected_oblivion_item_idx,
                     LIST_POSITION_BOUNDS),
        record_field("regen_hearts_remaining", run, &P::regen_hearts_remaining, REGEN_HEART_BOUNDS));
}

// The boss-rush offers and their alternatives are read as they stand and paired afterwards
// (see `game_state_from_json`).
inline auto game_state_fields() {
    using S = GameState;
    constexpr RecordScope lasting = RecordScope::lasting;
    constexpr RecordScope run = RecordScope::run;
    auto language_code = record_field("language_code", lasting, &S::language_code);
    language_code.accepts_text = &is_supported_language_code;
    return std::make_tuple(
        record_field("total_souls", lasting, &S::total_souls, SOUL_BOUNDS),
        record_field("unlocked_item_keys", lasting, &S::unlocked_item_keys),
        record_field("unlocked_challenge_keys", lasting, &S::unlocked_challenge_keys),
        record_field("read_messages", lasting, &S::read_messages),
        language_code,
        record_field("nb_machines_bombed", lasting, &S::nb_machines_bombed, COUNTER_BOUNDS),
        record_field("heart_deposit", lasting, &S::heart_deposit, HEART_DEPOSIT_BOUNDS),
        record_field("coin_deposit", lasting, &S::coin_deposit, COIN_DEPOSIT_BOUNDS),
        record_field("default_game_mode", lasting, &S::default_game_mode),
        record_field("default_difficulty_level", lasting, &S::default_difficulty_level),
        record_field("firing_assistance", lasting, &S::firing_assistance),
        record_field("musics_volume", lasting, &S::musics_volume, VOLUME_BOUNDS),
        record_field("sounds_volume", lasting, &S::sounds_volume, VOLUME_BOUNDS),
        record_field("dynamic_virtual_joystick", lasting, &S::dynamic_virtual_joystick),
        record_field("discovered_item_ids", lasting, &S::discovered_item_ids, ITEM_ID_BOUNDS),
        record_field("beaten_bosses", lasting, &S::beaten_bosses),
        // The selection screens index these four slots directly.
        record_field("selected_characters", lasting, &S::selected_characters, {}, ListLength::fixed),
        record_field("selected_color_numbers", lasting, &S::selected_color_numbers, COLOR_NUMBER_BOUNDS,
                     ListLength::fixed),
        record_field("buried_item_id", lasting, &S::buried_item_id, ITEM_SLOT_BOUNDS),

        record_field("game_mode", run, &S::game_mode),
        record_field("difficulty_level", run, &S::difficulty_level),
        record_field("run_seed", run, &S::run_seed),
        record_field("run_souls", run, &S::run_souls, SOUL_BOUNDS),
        record_field("level", run, &S::level, LEVEL_BOUNDS),
        record_field("room_type", run, &S::room_type),
        record_field("left_door_type", run, &S::left_door_type),
        record_field("right_door_type", run, &S::right_door_type),
        record_field("left_door_protection", run, &S::left_door_protection),
        record_field("right_door_protection", run, &S::right_door_protection),
        record_field("coins", run, &S::coins, PICKUP_BOUNDS),
        record_field("luck_factor", run, &S::luck_factor, LUCK_FACTOR_BOUNDS),
        record_field("nb_bombs", run, &S::nb_bombs, PICKUP_BOUNDS),
        record_field("nb_keys", run, &S::nb_keys, PICKUP_BOUNDS),
        record_field("used_bombs", run, &S::used_bombs, COUNTER_BOUNDS),
        record_field("used_keys", run, &S::used_keys, COUNTER_BOUNDS),
        record_field("used_activable_items", run, &S::used_activable_items, COUNTER_BOUNDS),
        record_field("used_single_use_items", run, &S::used_single_use_items, COUNTER_BOUNDS),
        record_field("heart_bank_machine_broken", run, &S::heart_bank_machine_broken),
        record_field("coin_bank_machine_broken", run, &S::coin_bank_machine_broken),
        record_field("gods_offended", run, &S::gods_offended),
        record_field("gods_defeated", run, &S::gods_defeated),
        record_field("demon_irritated", run, &S::demon_irritated),
        record_field("initial_players", run, &S::initial_players, {}, ListLength::free, MAX_PLAYERS),
        record_field("players", run, &S::players, {}, ListLength::free, MAX_PLAYERS),
        record_field("previous_rooms", run, &S::previous_rooms),
        record_field("beaten_horsemen", run, &S::beaten_horsemen, HORSEMAN_BOUNDS),
        record_field("time_msec", run, &S::time_msec, PLAY_TIME_BOUNDS),
        record_field("last_ticks_msec", run, &S::last_ticks_msec, CLOCK_BOUNDS),
        record_field("seen_item_ids", run, &S::seen_item_ids, ITEM_ID_BOUNDS),
        record_field("nb_machines_bombed_in_run", run, &S::nb_machines_bombed_in_run, COUNTER_BOUNDS),
        record_field("nb_player_damages_in_room", run, &S::nb_player_damages_in_room, COUNTER_BOUNDS),
        record_field("fake_credit_card_used_in_shop", run, &S::fake_credit_card_used_in_shop),
        record_field("banker_angry", run, &S::banker_angry),
        record_field("banker_defeated", run, &S::banker_defeated),
        record_field("boss_rush_selected_boss_index", run, &S::boss_rush_selected_boss_index,
                     BOSS_RUSH_CHOICE_BOUNDS),
        record_field("boss_rush_selected_boss_item_ids", run, &S::boss_rush_selected_boss_item_ids),
        record_field("boss_rush_selected_boss_secondary_item_ids", run, &S::boss_rush_selected_boss_secondary_item_ids),
        record_field("boss_rush_defeated_boss_indices", run, &S::boss_rush_defeated_boss_indices,
                     BOSS_RUSH_INDEX_BOUNDS),
        record_field("selected_boss", run, &S::selected_boss));
}

// The table of a record nested in another (the player records of a game record).
inline auto record_fields_of(std::type_identity<PlayerState>) { return player_state_fields(); }

}  // namespace qv
