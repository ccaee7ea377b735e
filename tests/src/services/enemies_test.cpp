/*
 * Checks which enemies a room gets, how many, with what hit points, and how many random draws that
 * costs. A test resets the game state, sets mode, level, room and difficulty, seeds the game's
 * generator, and makes the expected draws on a second generator with the same seed. It then asks
 * for a roster and compares the names in order; where draws are counted it also compares the final
 * states of both generators, so an extra or missing draw shows. Later tests cover empty candidate
 * lists, extreme levels, redrawing from a saved seed, and the order of the static loader lists.
 */
#include "services/enemies.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/catalog.hpp"
#include "engine/core/rng.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "support/player_harness.hpp"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// The order inside these lists matters: a drawn number is used as an index, so swapping two names
// changes the expected roster for a given seed.
const Names FLOOR_1 = {"SlimeEnemy", "RatfolkDruidEnemy", "BloodsilkEnemy", "FungalMonsterEnemy", "ScorpionEnemy"};
const Names FLOOR_3 = {"BubblemancerEnemy", "ElvenWizardessEnemy", "FaerieDragonEnemy", "OrcHunterEnemy",
                       "InkbenderEnemy"};
// Thirty kinds, five to a floor: entries 0 to 4 repeat FLOOR_1 and entries 10 to 14 repeat
// FLOOR_3, in the same order. The last test holds this order against Enemies::REGULAR_LOADERS.
const Names ALL_REGULAR = {
    "SlimeEnemy",           "RatfolkDruidEnemy",  "BloodsilkEnemy",      "FungalMonsterEnemy",  "ScorpionEnemy",
    "GoblinBoarRiderEnemy", "PumpkinEnemy",       "KoboldShamanEnemy",   "FishfolkShamanEnemy", "FoxEnemy",
    "BubblemancerEnemy",    "ElvenWizardessEnemy", "FaerieDragonEnemy",  "OrcHunterEnemy",      "InkbenderEnemy",
    "DwarfZombieEnemy",     "GoblinShamanEnemy",  "GhoulEnemy",          "ImpEnemy",            "PlagueDoctorEnemy",
    "LizardfolkWarriorEnemy", "RatfolkRogueEnemy", "SpiderEnemy",        "WingedKoboldEnemy",   "OrcWarlockEnemy",
    "DemonEnemy",           "WarlockEnemy",       "GargoyleEnemy",       "SuccubusEnemy",       "FireElementalEnemy",
};
const Names ENDLESS_BOSSES = {
    "ArcaneGolemEnemy", "FairyQueenEnemy",    "MechaGolemEnemy", "UmberHulkEnemy",  "GiantToadEnemy",
    "WolfEnemy",        "ShieldGuardianEnemy", "YetiEnemy",      "FrostGiantEnemy", "FishfolkBruteEnemy",
    "FamineEnemy",      "PestilenceEnemy",    "WarEnemy",        "VillainEnemy",    "ConquestEnemy",
};
// Expected for the endless boss room at level 80, while level 70 still draws from ENDLESS_BOSSES.
const Names ENDLESS_FINAL_BOSSES = {"ArchangelEnemy", "AngelEnemy", "LavaDemonEnemy", "DeathEnemy"};
const Names FLOOR_1_BOSSES = {"ArcaneGolemEnemy", "FairyQueenEnemy", "MechaGolemEnemy", "UmberHulkEnemy"};

// The Part's draws, made on a generator of the test's own: a pick draws 0 to n - 1 even for n = 1.
struct Replay {
    // Starts from the same seed as the game's generator. After the replay its state must equal the
    // game's, which is how the number of draws is checked.
    Rng rng;
    Names kinds;
    void pick(const Names& list, int times = 1) {
        // randi_range includes both ends, hence size - 1. An empty list would ask for the range 0
        // to -1, so cases that expect no enemy must not call pick.
        for (int i = 0; i < times; ++i) kinds.push_back(list[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(list.size()) - 1))]);
    }
    double real() { return rng.randf(); }
};

// One row of the big table: the state to set up, the draws to replay, and the size and hit points
// of the roster that must come out.
struct Case {
    const char* label;
    GameMode mode;
    int64_t level;
    RoomType room;
    DifficultyLevel difficulty;
    // Runs after the four common fields are set, for flags such as banker_angry. It may be left
    // empty, so it is tested before the call; calling an empty std::function throws.
    std::function<void(GameState&)> extra_state;
    // The kinds the Part's draws give, in order.
    std::function<void(Replay&)> expected_draws;
    // Size of the whole roster, boss included. It is written by hand rather than taken from the
    // replay, so a mistake in expected_draws is caught as well.
    size_t count;
    // Written hit points: of the first enemy when it is a boss, and of every other; -1: the scene's.
    int boss_hit_points;
    // Example: 10, 4200, 300 means ten enemies, the first with 4200 hit points and the other nine
    // with 300. With 1, 60000, -1 the single enemy is the boss and this field is not consulted.
    int hit_points;
};

class EnemiesTest : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so the catalog is registered with the
    // harness already in place. scene_hit_points instantiates enemies by path through the same
    // registry.
    EnemiesTest() { register_catalog(assets()); }

    // Writes these four fields and leaves the others as they were. The tests therefore assign a
    // fresh GameState first, or flags such as banker_defeated would carry over from the previous
    // row.
    void set_room(GameMode mode, int64_t level, RoomType room, DifficultyLevel difficulty) {
        GameState& state = game().state;
        state.game_mode = mode;
        state.level = level;
        state.room_type = room;
        state.difficulty_level = difficulty;
    }

    // Copies the names in roster order, so the result outlives the enemies and can be taken from a
    // temporary roster.
    static Names names_of(const std::vector<std::unique_ptr<Enemy>>& enemies) {
        Names names;
        for (const auto& enemy : enemies) names.push_back(enemy->get_name());
        return names;
    }

    // Finds the hit points a kind has straight from its scene, by instantiating it and reading the
    // value from the temporary. A kind in neither list gives -1, which then becomes the expected
    // value and fails the comparison.
    static int scene_hit_points(const std::string& kind) {
        for (const char* path : Enemies::REGULAR_LOADERS) {
            // The slash makes the whole last path part match. Without it "WarlockEnemy" would also
            // match the path of "OrcWarlockEnemy", which stands earlier in the list, and the wrong
            // scene would be read.
            if (std::string(path).ends_with("/" + kind)) return assets().instantiate_as<Enemy>(path)->max_hit_points;
        }
        for (const char* path : Enemies::BOSS_LOADERS) {
            if (std::string(path).ends_with("/" + kind)) return assets().instantiate_as<Enemy>(path)->max_hit_points;
        }
        return -1;
    }

    test::PlayerHarness harness;
};

// Several seeds, so that a wrong draw order cannot pass by matching one lucky sequence.
constexpr uint64_t SEEDS[] = {1, 987654321, 0xDEADBEEFCAFEull};

// Boss rush trace: at level 3, f = (5.49 + 2) / 7, about 1.07, so a chosen boss gets int(7000 f) =
// 7489 and the first enemy of the final fight int(10000 f) = 10699. In that final fight the
// selected index is -2, and the defeated indices leave out 3 and 7 of the twenty, so GodEnemy is
// followed by LavaDemonEnemy and MechaGolemEnemy. Index 20 lies past the list and -1 means nothing
// chosen; both give an empty roster.
TEST_F(EnemiesTest, KindsCountsAndHitPointsByModeLevelAndDifficulty) {
    const auto fight = RoomType::item;
    // Medium makes no difficulty draw, so a normal fight replays as picks alone: level 4 is room 4
    // and gives 3 + 1 = 4 picks, level 30 is room 10 and gives 3 + 2 = 5.
    const auto medium = DifficultyLevel::medium;
    // Endless trace for floor 2: 2^2.5 is about 5.657, so f is about 1.531; a regular enemy gets
    // int(765.7) = 765, a boss int(7000 f) = 10719, and there are 9 + 1 = 10 regular enemies. The
    // extreme boss room and the medium banker room share these numbers, so difficulty does not
    // enter here.
    const Case cases[] = {
        // Endless: f = (floor^2.5 + 2) / 5; 9 + int(floor / 2.0) regular enemies of int(500 f).
        {"endless floor 1", GameMode::endless, 1, fight, medium, {}, [](Replay& r) { r.pick(ALL_REGULAR, 9); }, 9, -1, 300},
        {"endless floor 1 boss", GameMode::endless, 10, RoomType::boss, medium, {},
         [](Replay& r) { r.pick(ENDLESS_BOSSES); r.pick(ALL_REGULAR, 9); }, 10, 4200, 300},
        {"endless floor 2 boss", GameMode::endless, 20, RoomType::boss, DifficultyLevel::extreme, {},
         [](Replay& r) { r.pick(ENDLESS_BOSSES); r.pick(ALL_REGULAR, 10); }, 11, 10719, 765},
        {"endless floor 4", GameMode::endless, 35, fight, DifficultyLevel::simple, {},
         [](Replay& r) { r.pick(ALL_REGULAR, 11); }, 11, -1, 3400},
        {"endless floor 6", GameMode::endless, 51, fight, medium, {}, [](Replay& r) { r.pick(ALL_REGULAR, 12); }, 12, -1, 9018},
        {"endless level 70 boss", GameMode::endless, 70, RoomType::boss, medium, {},
         [](Replay& r) { r.pick(ENDLESS_BOSSES); r.pick(ALL_REGULAR, 12); }, 13, 184298, 13164},
        {"endless level 80 boss", GameMode::endless, 80, RoomType::boss, medium, {},
         [](Replay& r) { r.pick(ENDLESS_FINAL_BOSSES); r.pick(ALL_REGULAR, 13); }, 14, 256227, 18301},
        {"endless banker", GameMode::endless, 12, RoomType::bank, medium,
         [](GameState& s) { s.banker_angry = true; },
         [](Replay& r) { r.pick({"MechaBankerEnemy"}); r.pick(ALL_REGULAR, 10); }, 11, 10719, 765},
        // Boss rush: f = (level^1.55 + 2) / 7, no draw.
        {"boss rush final fight", GameMode::boss_rush, 3, RoomType::boss, medium,
         [](GameState& s) { s.boss_rush_selected_boss_index = -2; s.boss_rush_defeated_boss_indices = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}; },
         [](Replay& r) { r.kinds = {"GodEnemy", "LavaDemonEnemy", "MechaGolemEnemy"}; }, 3, 10699, 7489},
        {"boss rush one boss", GameMode::boss_rush, 3, RoomType::boss, medium,
         [](GameState& s) { s.boss_rush_selected_boss_index = 5; },
         [](Replay& r) { r.kinds = {"ArcaneGolemEnemy"}; }, 1, 7489, 7489},
        {"boss rush last index", GameMode::boss_rush, 3, RoomType::boss, medium,
         [](GameState& s) { s.boss_rush_selected_boss_index = 19; },
         [](Replay& r) { r.kinds = {"ConquestEnemy"}; }, 1, 7489, 7489},
        {"boss rush past the list", GameMode::boss_rush, 3, RoomType::boss, medium,
         [](GameState& s) { s.boss_rush_selected_boss_index = 20; }, [](Replay&) {}, 0, -1, -1},
        {"boss rush nothing chosen", GameMode::boss_rush, 3, RoomType::boss, medium,
         [](GameState& s) { s.boss_rush_selected_boss_index = -1; }, [](Replay&) {}, 0, -1, -1},
        // Normal: 3 + room div 4, moved by the difficulty draw.
        {"normal room 4 medium", GameMode::normal, 4, fight, medium, {}, [](Replay& r) { r.pick(FLOOR_1, 4); }, 4, -1, -1},
        {"normal room 10 floor 3 medium", GameMode::normal, 30, fight, medium, {},
         [](Replay& r) { r.pick(FLOOR_3, 5); }, 5, -1, -1},
        {"normal floor 1 boss", GameMode::normal, 10, RoomType::boss, medium, {},
         [](Replay& r) { r.pick(FLOOR_1_BOSSES); }, 1, -1, -1},
        {"normal floor 4 boss, two horsemen", GameMode::normal, 40, RoomType::boss, medium,
         [](GameState& s) { s.beaten_horsemen = {1, 2}; }, [](Replay& r) { r.pick({"VillainEnemy"}); }, 1, -1, -1},
        {"normal floor 4 boss, three horsemen", GameMode::normal, 40, RoomType::boss, medium,
         [](GameState& s) { s.beaten_horsemen = {1, 2, 3}; }, [](Replay& r) { r.pick({"ConquestEnemy"}); }, 1, -1, -1},
        {"normal level 50, gods offended", GameMode::normal, 50, RoomType::boss, medium,
         [](GameState& s) { s.gods_offended = true; s.beaten_horsemen = {1, 2, 3, 4}; },
         [](Replay& r) { r.pick({"GodEnemy"}); }, 1, -1, -1},
        {"normal level 50, four horsemen", GameMode::normal, 50, RoomType::boss, medium,
         [](GameState& s) { s.beaten_horsemen = {1, 2, 3, 4}; }, [](Replay& r) { r.pick({"ArchangelEnemy"}); }, 1, -1, -1},
        {"normal level 50", GameMode::normal, 50, RoomType::boss, medium, {}, [](Replay& r) { r.pick({"AngelEnemy"}); }, 1, -1, -1},
        {"normal level 60, gods defeated", GameMode::normal, 60, RoomType::boss, medium,
         [](GameState& s) { s.gods_defeated = true; }, [](Replay& r) { r.pick({"DeathEnemy"}); }, 1, -1, -1},
        {"normal level 60", GameMode::normal, 60, RoomType::boss, medium, {}, [](Replay& r) { r.pick({"LavaDemonEnemy"}); }, 1, -1, -1},
        {"newspaper floor 2", GameMode::normal, 15, RoomType::newspaper, medium, {}, [](Replay& r) { r.pick({"FamineEnemy"}); }, 1, -1, -1},
        {"newspaper floor 3", GameMode::normal, 25, RoomType::newspaper, medium, {}, [](Replay& r) { r.pick({"PestilenceEnemy"}); }, 1, -1, -1},
        {"newspaper floor 4", GameMode::normal, 35, RoomType::newspaper, medium, {}, [](Replay& r) { r.pick({"WarEnemy"}); }, 1, -1, -1},
        {"banker floor 3", GameMode::normal, 25, RoomType::bank, DifficultyLevel::hard,
         [](GameState& s) { s.banker_angry = true; }, [](Replay& r) { r.kinds = {"MechaBankerEnemy"}; }, 1, 60000, -1},
        // A bank whose banker is beaten is an ordinary room.
        {"bank after the banker", GameMode::normal, 25, RoomType::bank, medium,
         [](GameState& s) { s.banker_angry = true; s.banker_defeated = true; }, [](Replay& r) { r.pick(FLOOR_3, 4); }, 4, -1, -1},
    };
    for (uint64_t seed : SEEDS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + ", seed " + std::to_string(seed));
            // The rows share one game, so the state is replaced before a row sets its own values.
            game().state = GameState{};
            set_room(c.mode, c.level, c.room, c.difficulty);
            if (c.extra_state) c.extra_state(game().state);
            // Seeding comes last before the roster is drawn, so that nothing in the setup can move
            // the generator away from the replay's starting point.
            game().random_gen.set_state(seed);
            Replay replay{Rng(seed), {}};
            // A row either picks, which advances replay.rng, or assigns kinds directly, which
            // leaves it at the seed and so states that no draw is made. The endless banker costs
            // one draw, the normal banker none.
            c.expected_draws(replay);
            auto roster = enemies().get_random_enemies();
            EXPECT_EQ(names_of(roster), replay.kinds);
            // Fatal on purpose of the loop below: the boss check relies on the first enemy being
            // where the row says it is.
            ASSERT_EQ(roster.size(), c.count);
            // No more and no fewer draws than the Part's.
            EXPECT_EQ(game().random_gen.get_state(), replay.rng.get_state());
            for (size_t i = 0; i < roster.size(); ++i) {
                // The boss, when there is one with written hit points, stands first in the roster.
                const bool boss = i == 0 && c.boss_hit_points != -1;
                int expected = boss ? c.boss_hit_points : c.hit_points;
                // Normal mode leaves the scene's hit points unscaled, which the rows state as -1.
                if (expected == -1) expected = scene_hit_points(roster[i]->get_name());
                EXPECT_EQ(roster[i]->max_hit_points, expected) << roster[i]->get_name();
            }
        }
    }
}

// 3 + room div 4, then the difficulty draw moves it; the trial room is 13 but still draws.
TEST_F(EnemiesTest, TheDifficultyDrawMovesTheCountAndTheTrialRoomStillMakesIt) {
    // A draw below threshold changes base by moved_by. Level 4 on extreme has base 3 + 1 = 4 and
    // becomes 5 when the draw is under 0.8; level 2 on simple has base 3 and drops to 2 under 0.6.
    // The trial rows have moved_by 0: the draw is spent but the count stays 13.
    struct Row {
        int64_t level;
        RoomType room;
        DifficultyLevel difficulty;
        double threshold;  // 0: no draw
        int64_t moved_by;
        int64_t base;
    } rows[] = {
        {4, RoomType::item, DifficultyLevel::extreme, 0.8, 1, 4},
        {4, RoomType::item, DifficultyLevel::simple, 0.6, -1, 4},
        {4, RoomType::item, DifficultyLevel::easier, 0.6, -1, 4},
        {2, RoomType::item, DifficultyLevel::simple, 0.6, -1, 3},
        {8, RoomType::item, DifficultyLevel::hard, 0.4, 1, 5},
        {3, RoomType::item, DifficultyLevel::hard, 0.4, 1, 3},
        {7, RoomType::trial, DifficultyLevel::extreme, 0.8, 0, 13},
        {7, RoomType::trial, DifficultyLevel::simple, 0.6, 0, 13},
        {7, RoomType::trial, DifficultyLevel::medium, 0.0, 0, 13},
    };
    for (const Row& row : rows) {
        std::vector<size_t> counts_seen;
        // The seeds are fixed, so the outcome is the same on every run and the check for both
        // counts cannot fail at random.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("level " + std::to_string(row.level) + ", seed " + std::to_string(seed));
            game().state = GameState{};
            set_room(GameMode::normal, row.level, row.room, row.difficulty);
            game().random_gen.set_state(seed);
            Rng replay(seed);
            int64_t count = row.base;
            // The threshold test must come first: for medium it short-circuits and no number is
            // drawn. Otherwise the draw is made before the picks, in the same order as the game,
            // or the kinds would be shifted.
            if (row.threshold > 0.0 && replay.randf() < row.threshold) count += row.moved_by;
            Names expected;
            const Names& kinds = FLOOR_1;
            // The rows use levels 2 to 8, which all lie on floor 1, so the picks run over the five
            // kinds of FLOOR_1.
            for (int64_t i = 0; i < count; ++i) expected.push_back(kinds[static_cast<size_t>(replay.randi_range(0, 4))]);
            auto roster = enemies().get_random_enemies();
            EXPECT_EQ(names_of(roster), expected);
            EXPECT_EQ(game().random_gen.get_state(), replay.get_state());
            counts_seen.push_back(roster.size());
        }
        // Both outcomes of the draw come up over the seeds.
        if (row.moved_by != 0) {
            // The replay already proves each count right. This proves that the forty seeds
            // exercised both the moved and the unmoved count.
            EXPECT_NE(std::find(counts_seen.begin(), counts_seen.end(), static_cast<size_t>(row.base)), counts_seen.end());
            EXPECT_NE(std::find(counts_seen.begin(), counts_seen.end(), static_cast<size_t>(row.base + row.moved_by)),
                      counts_seen.end());
        }
    }
}

TEST_F(EnemiesTest, EmptyCandidateListsGiveNoEnemyAndDrawNoPick) {
    struct Row {
        const char* label;
        int64_t level;
        RoomType room;
        DifficultyLevel difficulty;
        // Number of randf calls expected although no enemy results. A hard fight at level 64 still
        // makes its difficulty draw.
        int reals;
    } rows[] = {
        {"newspaper on floor 1", 5, RoomType::newspaper, DifficultyLevel::medium, 0},
        {"newspaper on floor 5", 45, RoomType::newspaper, DifficultyLevel::medium, 0},
        {"boss room on floor 7", 70, RoomType::boss, DifficultyLevel::medium, 0},
        // The difficulty draw is made; each pick from no kinds is nothing.
        {"fight on floor 7", 64, RoomType::item, DifficultyLevel::hard, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        game().state = GameState{};
        set_room(GameMode::normal, row.level, row.room, row.difficulty);
        game().random_gen.set_state(77);
        Rng replay(77);
        for (int i = 0; i < row.reals; ++i) replay.randf();
        EXPECT_TRUE(enemies().get_random_enemies().empty());
        // An empty roster alone would not show whether a pick consumed a number; the generator
        // state does.
        EXPECT_EQ(game().random_gen.get_state(), replay.get_state());
    }
}

TEST_F(EnemiesTest, OutOfRangeSavedLevelsStayFinite) {
    // Zero and negative levels must behave like floor 1: nine enemies of 300 hit points.
    for (int64_t level : {int64_t{0}, int64_t{-30}}) {
        game().state = GameState{};
        set_room(GameMode::endless, level, RoomType::item, DifficultyLevel::medium);
        auto roster = enemies().get_random_enemies();
        ASSERT_EQ(roster.size(), 9u) << level;
        EXPECT_EQ(roster[0]->max_hit_points, 300) << level;
    }
    game().state = GameState{};
    set_room(GameMode::endless, INT64_MAX, RoomType::boss, DifficultyLevel::medium);
    auto roster = enemies().get_random_enemies();
    // Level 9999: floor 1000, 9 + 500 regular enemies; the boss's 7000 f is held at the largest int.
    ASSERT_EQ(roster.size(), 510u);
    // With floor 1000, f is about 6.3 million and 7000 f about 4.4e10, far beyond int. Converting
    // such a double to int is undefined in C++, so the value has to be limited before the
    // conversion.
    EXPECT_EQ(roster[0]->max_hit_points, INT32_MAX);
}

TEST_F(EnemiesTest, DrawingAgainFromTheSavedSeedDrawsTheSameRoster) {
    struct Row {
        GameMode mode;
        int64_t level;
        RoomType room;
        DifficultyLevel difficulty;
    } rows[] = {
        {GameMode::normal, 8, RoomType::item, DifficultyLevel::extreme},
        {GameMode::normal, 20, RoomType::boss, DifficultyLevel::medium},
        {GameMode::endless, 40, RoomType::boss, DifficultyLevel::hard},
    };
    for (const Row& row : rows) {
        game().state = GameState{};
        set_room(row.mode, row.level, row.room, row.difficulty);
        game().random_gen.set_state(4242 + static_cast<uint64_t>(row.level));
        // Saved before the first roster is drawn, so the file holds the seed from which that
        // roster starts.
        game().persist_state();
        const Names first = names_of(enemies().get_random_enemies());
        // Another room's draws move the generator on; a resume starts from the file.
        enemies().get_random_enemies();
        game().load_state();
        EXPECT_EQ(names_of(enemies().get_random_enemies()), first) << row.level;
        // Guards the comparison above, which two empty rosters would also pass.
        EXPECT_FALSE(first.empty());
    }
}

// Saved runs refer to bosses by position, as in boss_rush_selected_boss_index, so reordering or
// inserting entries would make an old save point at other bosses. The test reads static lists and
// needs no fixture.
TEST(EnemiesListsTest, BossRushListOrderIsTheSaveFormat) {
    const Names expected = {
        "MechaBankerEnemy", "ArchangelEnemy",   "AngelEnemy",          "LavaDemonEnemy",    "DeathEnemy",
        "ArcaneGolemEnemy", "FairyQueenEnemy",  "MechaGolemEnemy",     "UmberHulkEnemy",    "GiantToadEnemy",
        "WolfEnemy",        "ShieldGuardianEnemy", "YetiEnemy",        "FrostGiantEnemy",   "FishfolkBruteEnemy",
        "FamineEnemy",      "PestilenceEnemy",  "WarEnemy",            "VillainEnemy",      "ConquestEnemy",
    };
    // Must hold before the loop, which indexes the loaders by the positions of expected.
    ASSERT_EQ(Enemies::BOSS_RUSH_LOADERS.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(std::string(Enemies::BOSS_RUSH_LOADERS[i]).ends_with("/" + expected[i])) << i;
    }
    for (size_t i = 0; i < ALL_REGULAR.size(); ++i) {
        const std::string path = Enemies::REGULAR_LOADERS[i];
        EXPECT_TRUE(path.ends_with("/" + ALL_REGULAR[i])) << i;
        // Five kinds to a floor folder: index 12, FaerieDragonEnemy, gives 12 / 5 + 1 = 3, so its
        // path starts with floor_3.
        EXPECT_TRUE(path.starts_with("entities/enemies/floor_" + std::to_string(i / 5 + 1) + "/")) << path;
    }
    EXPECT_TRUE(std::string(Enemies::MECHA_BANKER_LOADER).starts_with("entities/enemies/mecha_banker/"));
}

}  // namespace
}  // namespace qv
