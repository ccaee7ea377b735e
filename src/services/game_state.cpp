/*
 * Answers questions about the record, such as floor, room, kind of boss room and difficulty label,
 * without changing it. The final boss tests build on one another: game mode and level select the
 * fight, then the flags on the gods and the count of horsemen select the opponent.
 */
#include "services/game_state.hpp"

namespace qv {
namespace {

std::string_view difficulty_label(DifficultyLevel level) {
    switch (level) {
        case DifficultyLevel::easier:
        case DifficultyLevel::simple:
            return "EASY_DIFFICULTY";
        case DifficultyLevel::hard:
            return "HARD_DIFFICULTY";
        case DifficultyLevel::extreme:
            return "EXTREME_DIFFICULTY";
        // Leaves the switch for the return below, which also answers a value that matches no
        // member.
        case DifficultyLevel::medium:
            break;
    }
    return "MEDIUM_DIFFICULTY";
}

}  // namespace

// Integer division and remainder keep the sign of (level - 1): level 0 is floor 1, room 0.
int64_t GameState::get_floor_number() const { return (level - 1) / 10 + 1; }
// Rooms run from 1 to 10 on each floor: level 10 is floor 1, room 10, and level 11 is floor 2,
// room 1.
int64_t GameState::get_room_number() const { return (level - 1) % 10 + 1; }

bool GameState::is_before_boss_room() const { return get_room_number() == 9; }
bool GameState::is_boss_room() const { return room_type == RoomType::boss; }
bool GameState::is_newspaper_room() const { return room_type == RoomType::newspaper; }

bool GameState::is_first_final_boss_room() const { return game_mode == GameMode::normal && level == 40; }
bool GameState::is_second_final_boss_room() const { return game_mode == GameMode::normal && level == 50; }

// In normal mode at level 50, exactly one of the angel, archangel and gods tests holds.
bool GameState::is_angel_boss_room() const {
    return is_second_final_boss_room() && beaten_horsemen.size() < 4 && !gods_offended;
}

bool GameState::is_archangel_boss_room() const {
    return is_second_final_boss_room() && beaten_horsemen.size() >= 4 && !gods_offended;
}

bool GameState::is_gods_boss_room() const { return is_second_final_boss_room() && gods_offended; }
bool GameState::is_third_final_boss_room() const { return game_mode == GameMode::normal && level == 60; }
// `gods_defeated` alone decides between demon and death at level 60.
bool GameState::is_demon_boss_room() const { return is_third_final_boss_room() && !gods_defeated; }
bool GameState::is_death_boss_room() const { return is_third_final_boss_room() && gods_defeated; }

// Depends on neither level nor game mode, and stops holding once the banker is defeated.
bool GameState::is_banker_boss_room() const {
    return room_type == RoomType::bank && banker_angry && !banker_defeated;
}

std::string_view GameState::get_difficulty_label() const { return difficulty_label(difficulty_level); }
std::string_view GameState::get_default_difficulty_label() const { return difficulty_label(default_difficulty_level); }

}  // namespace qv
