#pragma once

namespace qv {

// The enums of the saved records. Saves hold member numbers: never reorder a member.

enum class GameMode { normal, endless, boss_rush };
inline constexpr int GAME_MODE_COUNT = 3;

// `easier` is no longer offered but may stand in older files; it counts as `simple`.
enum class DifficultyLevel { easier, medium, hard, extreme, simple };
inline constexpr int DIFFICULTY_LEVEL_COUNT = 5;

enum class FiringAssistance { none, aim, auto_ };
inline constexpr int FIRING_ASSISTANCE_COUNT = 3;

// One per starting item; the names are also the costume names of the player pictures.
enum class Character {
    mage,
    zombie,
    cyborg,
    hacker,
    summoner,
    bomber,
    knight,
    condamned,
    cultist,
    vampire,
    skeleton,
    pyromaniac,
    banker,
};
inline constexpr int CHARACTER_COUNT = 13;

// Final bosses in three grades: plain for `simple`, `easier` and `medium`, then hard, extreme.
enum class FinalBoss {
    villain,
    angel,
    archangel,
    villain_hard,
    angel_hard,
    archangel_hard,
    villain_extreme,
    angel_extreme,
    archangel_extreme,
    demon,
    demon_hard,
    demon_extreme,
    death,
    death_hard,
    death_extreme,
};
inline constexpr int FINAL_BOSS_COUNT = 15;

}  // namespace qv
