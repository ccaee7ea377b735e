/*
 * Checks the run's life cycle in Game: starting, moving between levels, saving, quitting, and
 * resuming from the save. Services load the save file when they are built, so a test that needs an
 * old save writes it first and builds Services afterwards. The tests then act through game() and
 * read either the live state or the file on disk. The remaining tests cover luck-based rolls, the
 * tables for characters, and the records of beaten bosses and discovered items.
 */
#include "services/game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/os.hpp"
#include "services/input_helper.hpp"
#include "services/game_state_json.hpp"
#include "services/services.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

PlayerState player_with(std::vector<int64_t> items) {
    PlayerState player;
    player.set_item_ids(std::move(items));
    return player;
}

class GameTest : public testing::Test {
protected:
    // Reads the file anew through a separate Storage, so it shows what was written and not what
    // Game holds in memory. A missing file fails the expectation but does not stop the test; when
    // parsing yields nothing, a default GameState comes back and the caller's comparison shows it.
    GameState saved() {
        std::optional<std::string> bytes = Storage(data_.path()).read_bytes("savegame_slot_1");
        EXPECT_TRUE(bytes.has_value());
        return game_state_from_json(bytes.value_or("")).value_or(GameState{});
    }
    // Has an effect only on Services built afterwards, as that is when the file is read.
    void write_save(const GameState& state) { Storage(data_.path()).write_atomic("savegame_slot_1", game_state_to_json(state)); }

    // Members are built in this order and destroyed in reverse. Services is a local of the tests,
    // so it is built after the data directory, clock and tree, and is gone before them.
    test::DataDirScope data_;
    ManualClock clock_{1000};
    test::TreeHarness harness_;
};

TEST_F(GameTest, ANewRunResetsTheRunAndSaves) {
    Services services;
    GameState& state = game().state;
    // The mode and difficulty of a new run come from these default fields, not from the values of
    // the previous run.
    state.default_game_mode = GameMode::endless;
    state.default_difficulty_level = DifficultyLevel::hard;
    state.total_souls = 900;
    // A negative coin deposit is set back to 0 by the new run, while the heart deposit of 2 and
    // the souls are carried over.
    state.coin_deposit = -3;
    state.heart_deposit = 2;
    state.coins = 50;
    state.luck_factor = 2.0;
    state.gods_offended = true;
    state.previous_rooms = {RoomType::shop};
    state.boss_rush_selected_boss_index = 4;
    state.selected_boss = FinalBoss::demon;
    state.time_msec = 99999;
    harness_.tree().set_time_scale(0.3);
    // The new run must take this reading as its time base, so that time before the start is not
    // counted as play time.
    clock_.set_msec(4000);

    game().start_new_run({player_with({item_id_v<QuadShotItem>})});

    EXPECT_EQ(state.game_mode, GameMode::endless);
    EXPECT_EQ(state.difficulty_level, DifficultyLevel::hard);
    EXPECT_EQ(state.level, 1);
    EXPECT_EQ(state.room_type, RoomType::start);
    EXPECT_EQ(state.coins, 0);
    EXPECT_EQ(state.luck_factor, 1.0);
    EXPECT_FALSE(state.gods_offended);
    EXPECT_TRUE(state.previous_rooms.empty());
    EXPECT_EQ(state.boss_rush_selected_boss_index, -1);
    EXPECT_EQ(state.selected_boss, FinalBoss::villain);
    EXPECT_EQ(state.coin_deposit, 0);
    EXPECT_EQ(state.heart_deposit, 2);
    EXPECT_EQ(state.total_souls, 900);
    EXPECT_EQ(state.time_msec, 0);
    EXPECT_EQ(state.last_ticks_msec, 4000);
    EXPECT_EQ(harness_.tree().get_time_scale(), 1.0);
    ASSERT_EQ(state.initial_players.size(), 1u);
    // The run keeps a second copy of the players as they started, which a restart uses.
    EXPECT_EQ(state.initial_players[0].item_ids(), state.players[0].item_ids());
    EXPECT_EQ(saved().level, 1);
    // The generator state is unsigned and the stored seed signed, hence the cast; it keeps the
    // same 64 bits.
    EXPECT_EQ(saved().run_seed, static_cast<int64_t>(game().random_gen.get_state()));
}

TEST_F(GameTest, NewPadsMayNotJoinDuringARunAndMayAgainAfterIt) {
    Services services;
    // The pad events go through the tree's Input, so the services have to be attached to that tree
    // before the first tap.
    services.attach(harness_.tree());
    Input& input = harness_.tree().system<Input>();
    // Press and release together, so that the next tap counts as a new press.
    auto tap = [&](int64_t pad) {
        input.handle_pad_button(pad, JoyButton::x, true);
        input.handle_pad_button(pad, JoyButton::x, false);
    };
    int first = input.handle_pad_connected(501, "pad a");
    tap(501);
    ASSERT_EQ(input_helper().player_joypads, (std::vector<int>{first}));

    game().start_new_run({player_with({item_id_v<QuadShotItem>})});
    EXPECT_FALSE(input_helper().accept_new_player);
    // The pad may connect during the run and gets its device number, but its tap must not add a
    // player.
    int second = input.handle_pad_connected(502, "pad b");
    tap(502);
    EXPECT_EQ(input_helper().player_joypads, (std::vector<int>{first})) << "the run's one player has its pad";

    game().quit_run();
    EXPECT_TRUE(input_helper().accept_new_player);
    // The same pad, still connected, joins with a new tap once the run is over.
    tap(502);
    EXPECT_EQ(input_helper().player_joypads, (std::vector<int>{first, second}));
}

// The four players cover the gift rules. The first has the default 4 hit points and gets 16, a
// ReviveItem and a reroll. The second has no hearts and gets 8 shields instead, and the single-use
// item already held is kept. The third stays at 2 of 2 without shields. The fourth already owns a
// ReviveItem and gets another.
TEST_F(GameTest, BossRushGiftsComeAfterTheInitialCopies) {
    Services services;
    game().state.default_game_mode = GameMode::boss_rush;
    PlayerState hero = player_with({item_id_v<BaseHeroItem>});
    PlayerState zombie = player_with({item_id_v<NoHeartItem>});
    zombie.hit_points = 0;
    zombie.max_hit_points = 0;
    zombie.single_use_item_id = item_id_v<SingleUseHealItem>;
    PlayerState condamned = player_with({item_id_v<TheChallengeItem>});
    condamned.hit_points = 2;
    condamned.max_hit_points = 2;
    PlayerState revived = player_with({item_id_v<KnightItem>, item_id_v<ReviveItem>});

    game().start_new_run({hero, zombie, condamned, revived});

    const GameState& state = game().state;
    EXPECT_EQ(state.coins, 70);
    const auto& p = state.players;
    EXPECT_EQ(p[0].item_ids(), (std::vector<int64_t>{item_id_v<BaseHeroItem>, item_id_v<ReviveItem>}));
    EXPECT_EQ(p[0].single_use_item_id, item_id_v<SingleUseRerollItem>);
    EXPECT_EQ(p[0].hit_points, 16);
    EXPECT_EQ(p[0].max_hit_points, 16);
    EXPECT_EQ(p[1].single_use_item_id, item_id_v<SingleUseHealItem>);
    EXPECT_EQ(p[1].nb_shields, 8);
    EXPECT_EQ(p[1].max_hit_points, 0);
    EXPECT_EQ(p[2].hit_points, 2);
    EXPECT_EQ(p[2].max_hit_points, 2);
    EXPECT_EQ(p[2].nb_shields, 0);
    EXPECT_EQ(p[3].item_ids(),
              (std::vector<int64_t>{item_id_v<KnightItem>, item_id_v<ReviveItem>, item_id_v<ReviveItem>}));
    // The held reset restarts from the records as selection made them.
    ASSERT_EQ(state.initial_players.size(), 4u);
    // The initial copies are made before the gifts. If they were made after, a restart would give
    // the gifts a second time on top.
    EXPECT_EQ(state.initial_players[0].item_ids(), (std::vector<int64_t>{item_id_v<BaseHeroItem>}));
    EXPECT_EQ(state.initial_players[0].hit_points, 4);
    EXPECT_EQ(state.initial_players[1].nb_shields, 0);
    EXPECT_EQ(state.initial_players[0].single_use_item_id, 0);
}

// From level 10 the next is 11, room 1 of floor 2, so the list is emptied and the room entered is
// not added. From 11 the next is 12, so the entered room is appended to the existing list.
TEST_F(GameTest, NextLevelEmptiesThePreviousRoomsOnlyInRoomOne) {
    struct Case {
        int64_t level_before;
        RoomType entered;
        std::vector<RoomType> previous_after;
    };
    const Case cases[] = {
        {10, RoomType::start, {}},
        {20, RoomType::start, {}},
        {11, RoomType::shop, {RoomType::item, RoomType::shop}},
        {3, RoomType::coins, {RoomType::item, RoomType::coins}},
    };
    Services services;
    for (const Case& c : cases) {
        GameState& state = game().state;
        state.level = c.level_before;
        state.previous_rooms = {RoomType::item};
        state.nb_player_damages_in_room = 3;
        game().set_next_level(c.entered);
        EXPECT_EQ(state.level, c.level_before + 1);
        EXPECT_EQ(state.room_type, c.entered);
        EXPECT_EQ(state.previous_rooms, c.previous_after) << "from level " << c.level_before;
        EXPECT_EQ(state.nb_player_damages_in_room, 0);
        // Entering a level also saves it, so a resumed run continues in the new room.
        EXPECT_EQ(saved().level, c.level_before + 1);
    }
}

// Room 10 gives a boss and room 1 a start room, as levels 60 and 11 show; level 15, room 5,
// becomes a shop. Unlike set_next_level, this leaves previous_rooms as it was.
TEST_F(GameTest, SpecificLevelPicksTheRoomTypeByRoomNumber) {
    struct Case {
        int64_t level;
        RoomType type;
    };
    Services services;
    for (const Case& c : {Case{10, RoomType::boss}, Case{11, RoomType::start}, Case{15, RoomType::shop},
                          Case{1, RoomType::start}, Case{60, RoomType::boss}}) {
        game().state.previous_rooms = {RoomType::chest};
        game().state.nb_player_damages_in_room = 2;
        game().set_specific_level(c.level);
        EXPECT_EQ(game().state.room_type, c.type) << c.level;
        EXPECT_EQ(game().state.previous_rooms, std::vector<RoomType>{RoomType::chest});
        EXPECT_EQ(game().state.nb_player_damages_in_room, 0);
        EXPECT_EQ(saved().level, c.level);
    }
}

TEST_F(GameTest, QuitRunSavesLevelZeroAndKeepsTheRest) {
    Services services;
    game().start_new_run({player_with({item_id_v<VampireItem>})});
    game().state.coins = 12;
    game().quit_run();
    // Level 0 in the file marks that no run is in progress, while coins and players remain
    // readable.
    EXPECT_EQ(saved().level, 0);
    EXPECT_EQ(saved().coins, 12);
    EXPECT_EQ(saved().players.size(), 1u);
}

TEST_F(GameTest, SavingWithoutTheSeedKeepsTheLastStoredOne) {
    Services services;
    game().start_new_run({player_with({item_id_v<BaseHeroItem>})});
    const int64_t stored = saved().run_seed;
    // Moves the generator on, so that the stored and the current seed differ and the two kinds of
    // save can be told apart.
    game().random_gen.randf();
    game().persist_state(false);
    EXPECT_EQ(saved().run_seed, stored);
    game().persist_state();
    EXPECT_NE(saved().run_seed, stored);
}

// Play time grows by the clock's advance since last_ticks_msec. Loading replaces the stale 999999
// with the current 50, so 10 ms later the total is 100 + 10 = 110.
TEST_F(GameTest, PlayTimeCountsClockTimeAndNeverGoesBack) {
    GameState old;
    old.time_msec = 100;
    old.last_ticks_msec = 999999;  // a reading from an earlier start of the program
    write_save(old);
    clock_.set_msec(50);
    Services services;
    EXPECT_EQ(game().state.last_ticks_msec, 50);
    clock_.advance_msec(10);
    game().persist_state();
    EXPECT_EQ(saved().time_msec, 110);
    // The last reading now lies ahead of the clock, which stands at 60. The negative difference
    // must add nothing, so the total stays 110.
    game().state.last_ticks_msec = 1'000'000;
    game().persist_state();
    EXPECT_EQ(saved().time_msec, 110);
}

TEST_F(GameTest, LoadingRepairsRecordsWithoutAStartingItem) {
    struct Case {
        std::vector<int64_t> items;
        std::vector<int64_t> repaired;
    };
    // A record with no starting item gets 119 put in front and its other items keep their order:
    // {1, 5} becomes {119, 1, 5}. Records that already hold 22, 119 or 133 stay unchanged, so
    // repairing twice adds nothing.
    const Case cases[] = {
        {{}, {119}},
        {{1, 5}, {119, 1, 5}},
        {{82}, {119, 82}},
        {{22, 9}, {22, 9}},
        {{119, 82}, {119, 82}},
        {{133}, {133}},
    };
    // A record holds at most four players: the cases are read in two saves.
    for (size_t first = 0; first < std::size(cases); first += 4) {
        // Six cases make batches of four and two.
        size_t count = std::min<size_t>(4, std::size(cases) - first);
        GameState old;
        for (size_t i = first; i < first + count; ++i) {
            old.players.push_back(player_with(cases[i].items));
            old.initial_players.push_back(player_with(cases[i].items));
        }
        write_save(old);
        // Built inside the loop, so each batch is loaded from the file written just before.
        Services services;
        const GameState& state = game().state;
        ASSERT_EQ(state.players.size(), count);
        ASSERT_EQ(state.initial_players.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(state.players[i].item_ids(), cases[first + i].repaired) << "player " << first + i;
            EXPECT_EQ(state.initial_players[i].item_ids(), cases[first + i].repaired) << "initial player " << first + i;
        }
        // The second batch has two players, so index 3 exists only in the first. Item 119 reads as
        // mage and 22 as cyborg.
        if (first == 0) {
            EXPECT_EQ(state.players[1].get_character(), Character::mage);
            EXPECT_EQ(state.players[3].get_character(), Character::cyborg);
        }
    }
}

TEST_F(GameTest, AResumedRunDrawsTheSameNumbersAsTheRunThatSaved) {
    std::vector<int64_t> original;
    {
        // The block destroys the first Services before the second one loads the file, as if the
        // program had been restarted.
        Services services;
        game().start_new_run({player_with({item_id_v<BaseHeroItem>})});
        // This save stores the seed. The eight draws below come after it, and the later save
        // leaves it alone, so the resumed run repeats those draws instead of going on with the
        // ninth.
        game().set_next_level(RoomType::item);
        for (int i = 0; i < 8; ++i) original.push_back(game().luck_based_randi_range(1, 1000));
        // Battle end and hits save without the seed.
        game().persist_state(false);
    }
    Services services;
    std::vector<int64_t> resumed;
    for (int i = 0; i < 8; ++i) resumed.push_back(game().luck_based_randi_range(1, 1000));
    EXPECT_EQ(resumed, original);
}

// The roll is a pure function of r, so the edges can be given exactly. With luck 1 on medium, r =
// 0.5 over 1 to 4 gives 1 + int(0.5 * 4) = 3. With luck 2 the bent value reaches 0.75 at r =
// 0.75^4 = 0.31640625, which is why 0.3164 gives 3 and 0.3165 gives 4. On hard, r = 0.5 over 1 to
// 10 gives 4 where simple gives 7.
TEST(LuckBasedRoll, BendsTowardTheUpperEndByLuckAndDifficulty) {
    struct Case {
        int64_t from, to;
        double r, luck;
        DifficultyLevel level;
        int64_t expected;
    };
    const Case cases[] = {
        {1, 10, 1.0, 1.0, DifficultyLevel::medium, 10},  // r = 1 never gives to + 1
        {1, 10, 1.0, 3.0, DifficultyLevel::extreme, 10},
        {1, 10, 0.0, 1.0, DifficultyLevel::medium, 1},
        {1, 4, 0.5, 1.0, DifficultyLevel::medium, 3},  // uniform
        {1, 4, 0.3164, 2.0, DifficultyLevel::medium, 3},  // luck 2: 4 once r^0.25 >= 0.75
        {1, 4, 0.3165, 2.0, DifficultyLevel::medium, 4},
        {1, 10, 0.5, 1.0, DifficultyLevel::simple, 7},
        {1, 10, 0.5, 1.0, DifficultyLevel::easier, 7},
        {1, 10, 0.5, 1.0, DifficultyLevel::hard, 4},
        {0, 1, 0.6, 1.0, DifficultyLevel::extreme, 1},  // a coin toss on extreme bends by 0.9, not 0.7
        {0, 1, 0.55, 1.0, DifficultyLevel::hard, 1},   // and on hard by 1.05
        {0, 2, 0.6, 1.0, DifficultyLevel::extreme, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Game::luck_based_value(c.from, c.to, c.r, c.luck, c.level), c.expected)
            << c.from << ".." << c.to << " r " << c.r << " luck " << c.luck << " level " << static_cast<int>(c.level);
    }
    EXPECT_DOUBLE_EQ(Game::get_difficulty_adjustement(DifficultyLevel::extreme), 0.7);
    EXPECT_DOUBLE_EQ(Game::get_difficulty_adjustement(DifficultyLevel::hard), 0.85);
}

TEST_F(GameTest, LuckBasedRandiRangeStaysInRangeAndFollowsLuck) {
    Services services;
    auto mean_of = [](double luck, DifficultyLevel level) {
        game().state.luck_factor = luck;
        game().state.difficulty_level = level;
        // The same seed for each mean, so the three differ through luck and difficulty alone and
        // not through the numbers drawn.
        game().random_gen.set_state(42);
        double sum = 0.0;
        for (int i = 0; i < 4000; ++i) {
            int64_t roll = game().luck_based_randi_range(1, 6);
            EXPECT_GE(roll, 1);
            EXPECT_LE(roll, 6);
            sum += static_cast<double>(roll);
        }
        return sum / 4000.0;
    };
    double lucky = mean_of(2.0, DifficultyLevel::medium);
    double plain = mean_of(1.0, DifficultyLevel::medium);
    double extreme = mean_of(1.0, DifficultyLevel::extreme);
    // A fair roll of 1 to 6 averages 3.5. Over 4000 rolls the standard error is about 0.03, so
    // 0.15 leaves ample room.
    EXPECT_NEAR(plain, 3.5, 0.15);
    EXPECT_GT(lucky, plain + 1.0);
    EXPECT_LT(extreme, plain - 0.5);

    // The unseeded roll leaves the run's generator alone.
    game().random_gen.set_state(7);
    // With false the roll must not touch the run's generator, or cosmetic rolls would change what
    // a resumed run draws.
    game().luck_based_randi_range(1, 6, false);
    EXPECT_EQ(game().random_gen.get_state(), 7u);
}

TEST(GameTables, CharactersCostumesAndWeapons) {
    struct Case {
        int64_t item;
        Character character;
        const char* costume;
        const char* weapon;
    };
    // KeyItem shows the fallback: an item that is no character's own gives mage and staff.
    // VampireItem has its own costume but shares the staff.
    const Case cases[] = {
        {item_id_v<BaseHeroItem>, Character::mage, "mage", "staff"},
        {item_id_v<QuadShotItem>, Character::cyborg, "cyborg", "shotgun"},
        {item_id_v<TheChallengeItem>, Character::condamned, "condamned", "spoon"},
        {item_id_v<CultistItem>, Character::cultist, "cultist", "cultist_wand"},
        {item_id_v<SkeletonItem>, Character::skeleton, "skeleton", "bone"},
        {item_id_v<PyromaniacItem>, Character::pyromaniac, "pyromaniac", "flamethrower"},
        {item_id_v<BankerItem>, Character::banker, "banker", "gold_pistol"},
        {item_id_v<VampireItem>, Character::vampire, "vampire", "staff"},
        {item_id_v<KeyItem>, Character::mage, "mage", "staff"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Game::get_character(c.item), c.character) << c.item;
        EXPECT_EQ(Game::get_costume_name(c.item), c.costume) << c.item;
        EXPECT_EQ(Game::get_weapon_name(c.item), c.weapon) << c.item;
    }
}

TEST_F(GameTest, BeatenBossesPerCharacter) {
    Services services;
    GameState& state = game().state;
    state.players = {player_with({item_id_v<QuadShotItem>}), player_with({item_id_v<QuadShotItem>}),
                     player_with({item_id_v<BankerItem>})};
    // Two players are cyborgs and the boss is marked twice, yet it must appear once per character.
    // Characters outside the run get no entry at all.
    game().mark_boss_as_beaten(FinalBoss::angel_extreme);
    game().mark_boss_as_beaten(FinalBoss::angel_extreme);
    game().mark_boss_as_beaten(FinalBoss::villain);
    EXPECT_EQ(state.beaten_bosses.at(Character::cyborg),
              (std::vector<FinalBoss>{FinalBoss::angel_extreme, FinalBoss::villain}));
    EXPECT_EQ(state.beaten_bosses.at(Character::banker), state.beaten_bosses.at(Character::cyborg));
    EXPECT_EQ(state.beaten_bosses.count(Character::mage), 0u);

    struct Case {
        FinalBoss boss;
        bool beaten;
    };
    // The plain boss counts as beaten when a harder variant was, so angel is true through
    // angel_extreme. A variant needs its own win: angel_hard and villain_hard stay false.
    for (const Case& c : {Case{FinalBoss::angel, true}, Case{FinalBoss::angel_extreme, true},
                          Case{FinalBoss::angel_hard, false}, Case{FinalBoss::villain, true},
                          Case{FinalBoss::villain_hard, false}, Case{FinalBoss::archangel, false},
                          Case{FinalBoss::death, false}}) {
        EXPECT_EQ(game().has_beaten_base_boss(c.boss), c.beaten) << static_cast<int>(c.boss);
    }

    EXPECT_FALSE(game().has_beaten_death_extreme_with_all_characters());
    for (int number = 0; number < CHARACTER_COUNT; ++number) {
        // operator[] creates the entry for characters that have none yet, and relies on the
        // characters being numbered from 0 without gaps.
        state.beaten_bosses[static_cast<Character>(number)].push_back(FinalBoss::death_extreme);
    }
    EXPECT_TRUE(game().has_beaten_death_extreme_with_all_characters());
    // A character with no entry counts as not having won, so one gap is enough to make the answer
    // false.
    state.beaten_bosses.erase(Character::knight);
    EXPECT_FALSE(game().has_beaten_death_extreme_with_all_characters());
}

TEST_F(GameTest, HorsemenAndDiscoveredItemsAreRecordedOnce) {
    Services services;
    game().add_beaten_horseman(2);
    game().add_beaten_horseman(4);
    // The repeated 2 is ignored and does not move to the end, so the list keeps the order of first
    // defeats.
    game().add_beaten_horseman(2);
    EXPECT_EQ(game().state.beaten_horsemen, (std::vector<int64_t>{2, 4}));
    // The typed and the numeric form feed the same list, and duplicates are dropped across both.
    game().add_discovered_item<LaserItem>();
    game().add_discovered_item(item_id_v<SpeedItem>);
    game().add_discovered_item<LaserItem>();
    EXPECT_EQ(game().state.discovered_item_ids, (std::vector<int64_t>{item_id_v<LaserItem>, item_id_v<SpeedItem>}));
}

TEST_F(GameTest, TheStoreOpensOnPhonesOnly) {
    Services services;
    struct Case {
        const char* platform;
        std::string url;
    };
    for (const Case& c : {Case{"Linux", ""}, Case{"Web", ""}, Case{"Android", game().android_store_url},
                          Case{"iOS", game().ios_store_url}}) {
        // Clears the URLs recorded for the previous platform; the comparison below expects exactly
        // one.
        OS::reset_overrides();
        OS::set_name_override(c.platform);
        game().go_to_store();
        if (c.url.empty()) {
            EXPECT_TRUE(OS::opened_urls().empty()) << c.platform;
        } else {
            EXPECT_EQ(OS::opened_urls(), std::vector<std::string>{c.url}) << c.platform;
        }
    }
    // The overrides are static and outlive the fixture, so a platform name left here would reach
    // later tests.
    OS::reset_overrides();
}

}  // namespace
}  // namespace qv
