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
// The luck factor divides the roll's exponent.
inline constexpr Bounds<double> LUCK_FACTOR_BOUNDS{std::numeric_limits<double>::denorm_min()};

// A player record belongs wholly to its run.
inline auto player_state_fields() {
    using P = PlayerState;
    constexpr RecordScope run = RecordScope::run;
    return std::make_tuple(
        record_field("color_number", run, &P::color_number, COLOR_NUMBER_BOUNDS),
        record_field("hit_points", run, &P::hit_points),
        record_field("max_hit_points", run, &P::max_hit_points),
        record_field("nb_shields", run, &P::nb_shields),
        record_field("nb_fake_hearts", run, &P::nb_fake_hearts),
        record_field("activable_item_id", run, &P::activable_item_id, ITEM_SLOT_BOUNDS),
        record_field("activable_item_charges", run, &P::activable_item_charges),
        record_field("single_use_item_id", run, &P::single_use_item_id, ITEM_SLOT_BOUNDS),
        record_property<P, std::vector<int64_t>>(
            "item_ids", run, [](const P& player) -> const std::vector<int64_t>& { return player.item_ids(); },
            [](P& player, std::vector<int64_t> ids) { player.set_item_ids(std::move(ids)); }, ITEM_ID_BOUNDS),
        record_field("revive_used", run, &P::revive_used),
        record_field("total_received_damages", run, &P::total_received_damages),
        record_field("nb_skeleton_assists", run, &P::nb_skeleton_assists),
        record_field("item_states", run, &P::item_states, ITEM_ID_BOUNDS),
        record_field("last_selected_oblivion_item_idx", run, &P::last_selected_oblivion_item_idx),
        record_field("regen_hearts_remaining", run, &P::regen_hearts_remaining));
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
        record_field("total_souls", lasting, &S::total_souls),
        record_field("unlocked_item_keys", lasting, &S::unlocked_item_keys),
        record_field("unlocked_challenge_keys", lasting, &S::unlocked_challenge_keys),
        record_field("read_messages", lasting, &S::read_messages),
        language_code,
        record_field("nb_machines_bombed", lasting, &S::nb_machines_bombed),
        record_field("heart_deposit", lasting, &S::heart_deposit),
        record_field("coin_deposit", lasting, &S::coin_deposit),
        record_field("default_game_mode", lasting, &S::default_game_mode),
        record_field("default_difficulty_level", lasting, &S::default_difficulty_level),
        record_field("firing_assistance", lasting, &S::firing_assistance),
        record_field("musics_volume", lasting, &S::musics_volume),
        record_field("sounds_volume", lasting, &S::sounds_volume),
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
        record_field("run_souls", run, &S::run_souls),
        record_field("level", run, &S::level),
        record_field("room_type", run, &S::room_type),
        record_field("left_door_type", run, &S::left_door_type),
        record_field("right_door_type", run, &S::right_door_type),
        record_field("left_door_protection", run, &S::left_door_protection),
        record_field("right_door_protection", run, &S::right_door_protection),
        record_field("coins", run, &S::coins),
        record_field("luck_factor", run, &S::luck_factor, LUCK_FACTOR_BOUNDS),
        record_field("nb_bombs", run, &S::nb_bombs),
        record_field("nb_keys", run, &S::nb_keys),
        record_field("used_bombs", run, &S::used_bombs),
        record_field("used_keys", run, &S::used_keys),
        record_field("used_activable_items", run, &S::used_activable_items),
        record_field("used_single_use_items", run, &S::used_single_use_items),
        record_field("heart_bank_machine_broken", run, &S::heart_bank_machine_broken),
        record_field("coin_bank_machine_broken", run, &S::coin_bank_machine_broken),
        record_field("gods_offended", run, &S::gods_offended),
        record_field("gods_defeated", run, &S::gods_defeated),
        record_field("demon_irritated", run, &S::demon_irritated),
        record_field("initial_players", run, &S::initial_players),
        record_field("players", run, &S::players),
        record_field("previous_rooms", run, &S::previous_rooms),
        record_field("beaten_horsemen", run, &S::beaten_horsemen),
        record_field("time_msec", run, &S::time_msec),
        record_field("last_ticks_msec", run, &S::last_ticks_msec),
        record_field("seen_item_ids", run, &S::seen_item_ids, ITEM_ID_BOUNDS),
        record_field("nb_machines_bombed_in_run", run, &S::nb_machines_bombed_in_run),
        record_field("nb_player_damages_in_room", run, &S::nb_player_damages_in_room),
        record_field("fake_credit_card_used_in_shop", run, &S::fake_credit_card_used_in_shop),
        record_field("banker_angry", run, &S::banker_angry),
        record_field("banker_defeated", run, &S::banker_defeated),
        record_field("boss_rush_selected_boss_index", run, &S::boss_rush_selected_boss_index),
        record_field("boss_rush_selected_boss_item_ids", run, &S::boss_rush_selected_boss_item_ids),
        record_field("boss_rush_selected_boss_secondary_item_ids", run, &S::boss_rush_selected_boss_secondary_item_ids),
        record_field("boss_rush_defeated_boss_indices", run, &S::boss_rush_defeated_boss_indices),
        record_field("selected_boss", run, &S::selected_boss));
}

// The table of a record nested in another (the player records of a game record).
inline auto record_fields_of(std::type_identity<PlayerState>) { return player_state_fields(); }

}  // namespace qv
