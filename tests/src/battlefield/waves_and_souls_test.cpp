/*
 * Checks three rules with tables of cases: how a room's enemies are split into waves, how many
 * souls one death pays, and which reward room a game state leads to. The functions are called
 * directly on plain counts or on a GameState filled in by the test, without entering a room. A new
 * case is normally just a new row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/room_factory.hpp"
#include "services/game_state.hpp"

namespace qv {
namespace {

// The sizes of every group of a room, the first one first.
std::vector<size_t> waves_of(GameMode mode, bool boss, size_t count) {
    // Replays the plan as a battle would: the first group, then one wave after another until
    // nobody is pending. Eleven endless enemies give 4, leaving 7, then 4, leaving 3, then 3.
    const WavePlan plan = WavePlan::make(mode, boss, count);
    std::vector<size_t> sizes{plan.first_group};
    size_t pending = count - plan.first_group;
    while (pending > 0) {
        // Each answer must lie between 1 and pending. Zero would keep the loop going forever, and
        // a larger number would wrap the unsigned subtraction.
        const size_t next = WavePlan::next_wave_count(pending, plan.wave_size);
        sizes.push_back(next);
        pending -= next;
    }
    return sizes;
}

TEST(Waves, EachModeSplitsItsRosterAsTheRoomsWant) {
    struct Case {
        const char* name;
        GameMode mode;
        bool boss;
        size_t count;
        std::vector<size_t> sizes;
    };
    // The sizes in a row add up to its count. In plain endless rooms the extra enemies go to the
    // earliest groups, so 10 becomes 4, 3, 3. A roster too small to split comes out as one group,
    // with no empty waves after it.
    const Case cases[] = {
        {"endless floor 1", GameMode::endless, false, 9, {3, 3, 3}},
        {"endless floors 2 and 3", GameMode::endless, false, 10, {4, 3, 3}},
        {"endless floors 4 and 5", GameMode::endless, false, 11, {4, 4, 3}},
        {"endless boss on floor 1", GameMode::endless, true, 10, {6, 4}},
        {"endless boss on floor 2", GameMode::endless, true, 11, {6, 5}},
        {"boss-rush final battle", GameMode::boss_rush, false, 3, {2, 1}},
        {"boss rush, one boss", GameMode::boss_rush, true, 1, {1}},
        {"normal room", GameMode::normal, false, 5, {5}},
        {"endless with fewer enemies than waves", GameMode::endless, false, 2, {2}},
        {"endless boss alone", GameMode::endless, true, 1, {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(waves_of(c.mode, c.boss, c.count), c.sizes) << c.name;
}

TEST(Souls, OneDeathPaysByLevelRoomDifficultyAndMode) {
    struct Case {
        int64_t level;
        bool last_of_boss_room;
        GameMode mode;
        int64_t easier, medium, hard, extreme;
    };
    // The last death of a boss room pays far more and grows with the level: on medium, 150 at
    // level 10 and 600 at level 40. Endless halves it and drops the fraction, so 125 becomes 62.
    // At level 1 the flag changes nothing and the pay is 1.
    const Case cases[] = {
        {1, false, GameMode::normal, 1, 1, 1, 1},
        {1, true, GameMode::endless, 1, 1, 1, 1},
        {9, false, GameMode::normal, 3, 4, 4, 5},
        {10, true, GameMode::normal, 125, 150, 180, 210},
        {40, true, GameMode::normal, 500, 600, 720, 840},
        {10, true, GameMode::endless, 62, 75, 90, 105},
    };
    for (const Case& c : cases) {
        GameState state;
        state.level = c.level;
        state.game_mode = c.mode;
        // Simple has no column of its own because it pays the same as easier.
        const std::pair<DifficultyLevel, int64_t> by_difficulty[] = {
            {DifficultyLevel::easier, c.easier}, {DifficultyLevel::simple, c.easier}, {DifficultyLevel::medium, c.medium},
            {DifficultyLevel::hard, c.hard},     {DifficultyLevel::extreme, c.extreme}};
        for (auto [difficulty, expected] : by_difficulty) {
            state.difficulty_level = difficulty;
            EXPECT_EQ(souls_for_death(state, c.last_of_boss_room), expected)
                << "level " << c.level << " difficulty " << static_cast<int>(difficulty);
        }
    }
}

TEST(RewardRooms, TheRoomTypeChoosesAndOnlyBuiltRoomsAreMade) {
    struct Case {
        RoomType type;
        GameMode mode;
        RewardRoom room;
        bool given_players;
    };
    // The mode can override the room type: a start room in endless becomes a generic item room,
    // which is also given the players.
    const Case cases[] = {
        {RoomType::start, GameMode::normal, RewardRoom::start, false},
        {RoomType::start, GameMode::endless, RewardRoom::generic_item, true},
        {RoomType::item, GameMode::normal, RewardRoom::generic_item, true},
        {RoomType::shop, GameMode::normal, RewardRoom::shop, true},
        {RoomType::bank, GameMode::normal, RewardRoom::bank, false},
        {RoomType::newspaper, GameMode::normal, RewardRoom::newspaper, false},
    };
    for (const Case& c : cases) {
        GameState state;
        state.level = 3;
        state.room_type = c.type;
        state.game_mode = c.mode;
        const RewardChoice choice = choose_reward_room(state);
        EXPECT_EQ(choice.room, c.room) << reward_room_name(c.room);
        EXPECT_EQ(choice.given_players, c.given_players) << reward_room_name(c.room);
    }
    // The generic item room stands in for some rooms; the start room is its own; the others
    // answer nothing.
    for (int room = 0; room <= static_cast<int>(RewardRoom::oblivion); ++room) {
        const auto reward = static_cast<RewardRoom>(room);
        const bool built = reward == RewardRoom::generic_item || reward == RewardRoom::start || stands_in_for(reward);
        EXPECT_EQ(make_reward_room(reward, {}) != nullptr, built) << reward_room_name(reward);
    }
}

}  // namespace
}  // namespace qv
