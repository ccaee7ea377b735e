#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/game_state_enums.hpp"
#include "services/player_state.hpp"
#include "services/rooms.hpp"

namespace qv {

// The saved record of the whole game: lasting progress and settings first, then the run in
// progress (from `game_mode` on). Fields in the order of the record.
struct GameState {
    static std::vector<int64_t> default_color_numbers() {
        std::vector<int64_t> numbers(4);
        for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int64_t>(i) + 1;
        return numbers;
    }

    int64_t total_souls = 0;
    // "FLOOR_%d_ITEM_%d" (floor number, item id) of the pedestals unlocked with souls.
    std::vector<std::string> unlocked_item_keys;
    std::vector<std::string> unlocked_challenge_keys;
    std::vector<std::string> read_messages;
    // "" until a language is chosen.
    std::string language_code;
    int64_t nb_machines_bombed = 0;
    int64_t heart_deposit = 0;
    int64_t coin_deposit = 0;
    GameMode default_game_mode = GameMode::normal;
    DifficultyLevel default_difficulty_level = DifficultyLevel::medium;
    FiringAssistance firing_assistance = FiringAssistance::aim;
    double musics_volume = 1.0;
    double sounds_volume = 1.0;
    bool dynamic_virtual_joystick = true;
    std::vector<int64_t> discovered_item_ids;
    std::map<Character, std::vector<FinalBoss>> beaten_bosses;
    // Sized at construction, not from an initializer list: GCC 12 warns falsely on those here.
    std::vector<Character> selected_characters = std::vector<Character>(4, Character::mage);
    std::vector<int64_t> selected_color_numbers = default_color_numbers();
    // 0: nothing buried.
    int64_t buried_item_id = 0;

    GameMode game_mode = GameMode::normal;
    DifficultyLevel difficulty_level = DifficultyLevel::medium;
    int64_t run_seed = 0;
    int64_t run_souls = 0;
    // 0: no run in progress.
    int64_t level = 0;
    RoomType room_type = RoomType::start;
    RoomType left_door_type = RoomType::item;
    RoomType right_door_type = RoomType::item;
    DoorProtection left_door_protection = DoorProtection::none;
    DoorProtection right_door_protection = DoorProtection::none;
    int64_t coins = 0;
    double luck_factor = 1.0;
    int64_t nb_bombs = 0;
    int64_t nb_keys = 0;
    int64_t used_bombs = 0;
    int64_t used_keys = 0;
    int64_t used_activable_items = 0;
    int64_t used_single_use_items = 0;
    bool heart_bank_machine_broken = false;
    bool coin_bank_machine_broken = false;
    bool gods_offended = false;
    bool gods_defeated = false;
    bool demon_irritated = false;
    std::vector<PlayerState> initial_players;
    // Index + 1 is the player number.
    std::vector<PlayerState> players;
    std::vector<RoomType> previous_rooms;
    std::vector<int64_t> beaten_horsemen;
    int64_t time_msec = 0;
    int64_t last_ticks_msec = 0;
    std::vector<int64_t> seen_item_ids;
    int64_t nb_machines_bombed_in_run = 0;
    int64_t nb_player_damages_in_room = 0;
    bool fake_credit_card_used_in_shop = false;
    bool banker_angry = false;
    bool banker_defeated = false;
    // -1: no boss chosen; -2: the final fight; else an index into the boss-rush list.
    int64_t boss_rush_selected_boss_index = -1;
    std::vector<int64_t> boss_rush_selected_boss_item_ids;
    std::vector<int64_t> boss_rush_selected_boss_secondary_item_ids;
    std::vector<int64_t> boss_rush_defeated_boss_indices;
    FinalBoss selected_boss = FinalBoss::villain;

    int64_t get_floor_number() const;
    int64_t get_room_number() const;
    bool is_before_boss_room() const;
    bool is_boss_room() const;
    bool is_newspaper_room() const;
    bool is_first_final_boss_room() const;
    bool is_second_final_boss_room() const;
    bool is_angel_boss_room() const;
    bool is_archangel_boss_room() const;
    bool is_gods_boss_room() const;
    bool is_third_final_boss_room() const;
    bool is_demon_boss_room() const;
    bool is_death_boss_room() const;
    bool is_banker_boss_room() const;
    std::string_view get_difficulty_label() const;
    std::string_view get_default_difficulty_label() const;
};

}  // namespace qv
