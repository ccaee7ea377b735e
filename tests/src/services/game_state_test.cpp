/*
 * Checks the questions GameState answers about the current room from its plain fields: floor and
 * room number, which final boss room it is, whether a banker fight is due, and the difficulty
 * labels. The tests fill in a state directly and call its predicates, with no services or saved
 * files involved.
 */
#include "services/game_state.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Ten rooms make a floor. The rows fit (level - 1) / 10 + 1 and (level - 1) % 10 + 1: level 40
// gives floor 4, room 10, and level 51 gives floor 6, room 1. Level 0 gives floor 1, room 0.
TEST(GameState, FloorAndRoomNumbers) {
    struct Case {
        int64_t level, floor, room;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{9, 1, 9}, Case{10, 1, 10}, Case{11, 2, 1},
                          Case{40, 4, 10}, Case{51, 6, 1}, Case{60, 6, 10}}) {
        GameState state;
        state.level = c.level;
        EXPECT_EQ(state.get_floor_number(), c.floor) << "level " << c.level;
        EXPECT_EQ(state.get_room_number(), c.room) << "level " << c.level;
        EXPECT_EQ(state.is_before_boss_room(), c.room == 9) << "level " << c.level;
    }
}

TEST(GameState, FinalBossRoomsByModeLevelHorsemenAndGods) {
    // The single room a row expects. All six predicates are compared with it, so two of them being
    // true at once fails.
    enum Room { none, first, angel, archangel, gods, demon, death };
    struct Case {
        GameMode mode;
        int64_t level;
        size_t horsemen;
        bool gods_offended;
        bool gods_defeated;
        Room room;
    };
    // At level 50 offended gods outrank the horsemen, and four horsemen turn angel into archangel.
    // Endless and boss rush have none of these rooms.
    const Case cases[] = {
        {GameMode::normal, 40, 0, false, false, first},
        {GameMode::normal, 50, 3, false, false, angel},
        {GameMode::normal, 50, 4, false, false, archangel},
        {GameMode::normal, 50, 3, true, false, gods},
        {GameMode::normal, 50, 4, true, false, gods},
        {GameMode::normal, 60, 0, false, false, demon},
        {GameMode::normal, 60, 0, true, true, death},
        {GameMode::normal, 39, 4, true, true, none},
        {GameMode::endless, 40, 0, false, false, none},
        {GameMode::endless, 50, 4, false, false, none},
        {GameMode::boss_rush, 50, 3, false, false, none},
        {GameMode::boss_rush, 60, 0, false, true, none},
    };
    for (const Case& c : cases) {
        GameState state;
        state.game_mode = c.mode;
        state.level = c.level;
        // The same number repeated: the predicates are tested on how many entries there are, not
        // on which.
        state.beaten_horsemen.assign(c.horsemen, 1);
        state.gods_offended = c.gods_offended;
        state.gods_defeated = c.gods_defeated;
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " level " << c.level << " horsemen "
                                        << c.horsemen << " offended " << c.gods_offended);
        EXPECT_EQ(state.is_first_final_boss_room(), c.room == first);
        EXPECT_EQ(state.is_angel_boss_room(), c.room == angel);
        EXPECT_EQ(state.is_archangel_boss_room(), c.room == archangel);
        EXPECT_EQ(state.is_gods_boss_room(), c.room == gods);
        EXPECT_EQ(state.is_demon_boss_room(), c.room == demon);
        EXPECT_EQ(state.is_death_boss_room(), c.room == death);
    }
}

TEST(GameState, RoomKindPredicates) {
    GameState state;
    state.room_type = RoomType::bank;
    state.banker_angry = true;
    EXPECT_TRUE(state.is_banker_boss_room());
    // The room stays a bank and the banker stays angry; his defeat alone ends the boss room.
    state.banker_defeated = true;
    EXPECT_FALSE(state.is_banker_boss_room());
    state.room_type = RoomType::newspaper;
    EXPECT_TRUE(state.is_newspaper_room());
    EXPECT_FALSE(state.is_boss_room());
}

TEST(GameState, DifficultyLabels) {
    struct Case {
        DifficultyLevel level;
        const char* label;
    };
    // Two levels, easier and simple, share one label, so a label cannot be mapped back to a level.
    for (const Case& c : {Case{DifficultyLevel::easier, "EASY_DIFFICULTY"}, Case{DifficultyLevel::simple, "EASY_DIFFICULTY"},
                          Case{DifficultyLevel::medium, "MEDIUM_DIFFICULTY"}, Case{DifficultyLevel::hard, "HARD_DIFFICULTY"},
                          Case{DifficultyLevel::extreme, "EXTREME_DIFFICULTY"}}) {
        GameState state;
        state.difficulty_level = c.level;
        state.default_difficulty_level = c.level;
        EXPECT_EQ(state.get_difficulty_label(), c.label);
        EXPECT_EQ(state.get_default_difficulty_label(), c.label);
    }
}

}  // namespace
}  // namespace qv
