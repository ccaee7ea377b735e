/*
 * Checks how the two doors of the current room get their type and protection. A test writes the
 * run's situation into the game state, seeds the run's generator, calls the door drawing and reads
 * the doors back from the same state. Two generators take part: the run's own, whose draws must be
 * reproducible, and the global one, which decides the free rolls. Exact tests replay the expected
 * calls on a twin Rng and compare both results and final generator state, so an added, dropped or
 * reordered draw fails even when the doors happen to match. Broader tests run many seeds and check
 * rules that must hold for any outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/rng.hpp"
#include "services/challenges.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

using R = RoomType;
using P = DoorProtection;

// The challenges behind the doors tested here. With all of them unlocked no drawn room is chained;
// a test leaves some out to lock the rooms that depend on them.
const std::vector<std::string> ALL_CHALLENGES = {"CHALLENGE_5",  "CHALLENGE_23", "CHALLENGE_24",
                                                 "CHALLENGE_25", "CHALLENGE_27", "CHALLENGE_30"};

// The defaults give 3 of 4 hit points, a player who is neither full nor heartless, so neither of
// those heart rules removes a room unless a test asks for it.
PlayerState player(int64_t starting_item, int64_t hit_points = 3, int64_t max_hit_points = 4) {
    PlayerState record;
    record.set_item_ids({starting_item});
    record.hit_points = hit_points;
    record.max_hit_points = max_hit_points;
    return record;
}

bool contains(const std::vector<R>& list, R type) { return std::find(list.begin(), list.end(), type) != list.end(); }

// The global generator's state whose first draws fall above (true) or at most (false) the
// threshold, in order.
uint64_t free_state_with(double threshold, const std::vector<bool>& above) {
    // Tries states from 1 upward and has no upper bound, so the wanted pattern must be one that
    // can occur. With threshold 0.8 and three false entries, about half of all states fit (0.8
    // cubed is 0.512), and the search ends quickly.
    for (uint64_t state = 1;; ++state) {
        Rng rng(state);
        bool fits = true;
        for (bool want : above) fits = fits && ((rng.randf() > threshold) == want);
        if (fits) return state;
    }
}

// Makes one inclusive range draw and uses it as an index, so the order of the list matters as much
// as its contents. The list must not be empty, as the upper bound would then be -1.
R pick(std::vector<R>& list, Rng& rng) {
    return list[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(list.size()) - 1))];
}

// Google Test builds a new fixture for each test, so changes to the state do not leak from one
// test to the next. Within a test they stay in place, which is why loops set again whatever a
// former pass or draw may have changed.
class DoorDrawingTest : public testing::Test {
protected:
    DoorDrawingTest() {
        // An ordinary run where nothing is left to a free roll: a key and a bomb, souls enough,
        // every door unlocked, one player short of full hearts.
        state().level = 12;
        state().room_type = R::item;
        state().nb_keys = 1;
        state().nb_bombs = 1;
        state().total_souls = 5000;
        state().unlocked_challenge_keys = ALL_CHALLENGES;
        state().players = {player(item_id_v<BaseHeroItem>)};
    }

    GameState& state() { return game().state; }
    // Seeds the run's generator and draws the doors for whatever the state describes at that
    // moment. The global generator is left alone, so a test that depends on free rolls must set it
    // first. With force_new_ones the draw is a reroll, and the door types already in the state
    // matter.
    void draw(uint64_t seed, bool force_new_ones = false) {
        game().random_gen.set_state(seed);
        game().generate_doors_for_current_room(force_new_ones);
    }
    std::vector<R> door_types() const { return {game().state.left_door_type, game().state.right_door_type}; }

    // The order of these members matters: services_ is built from data_'s path, and it is
    // destroyed before data_. Both exist by the time the constructor's body reaches the game
    // state.
    test::DataDirScope data_;
    Services services_{data_.path()};
};

struct FixedCase {
    const char* name;
    GameMode mode;
    int64_t level;
    R room_type;
    int64_t boss_rush_index;
    bool gods_offended;
    R left;
    P left_protection;
    R right;
    P right_protection;
};

// Each row sets all the inputs it lists before drawing, because the state carries over from the
// row before. Three unrelated seeds must give the same doors.
TEST_F(DoorDrawingTest, FixedRoomsAndBossRushGiveTheirDoorsWhateverTheSeed) {
    const FixedCase cases[] = {
        {"boss rush start", GameMode::boss_rush, 1, R::start, -1, false, R::none, P::none, R::boss, P::none},
        {"boss rush boss", GameMode::boss_rush, 2, R::boss, 0, false, R::none, P::none, R::shop, P::none},
        {"boss rush shop", GameMode::boss_rush, 3, R::shop, 1, false, R::none, P::none, R::boss, P::none},
        {"boss rush last shop", GameMode::boss_rush, 9, R::shop, -2, false, R::none, P::none, R::boss, P::heaven_door},
        {"boss rush final fight", GameMode::boss_rush, 10, R::boss, -2, false, R::none, P::none, R::none, P::none},
        {"first final boss", GameMode::normal, 40, R::boss, -1, false, R::start, P::heaven_door, R::start,
         P::hell_gate},
        {"gods", GameMode::normal, 50, R::boss, -1, true, R::none, P::none, R::start, P::hell_gate},
        {"second final boss", GameMode::normal, 50, R::boss, -1, false, R::none, P::none, R::none, P::none},
        {"third final boss", GameMode::normal, 60, R::boss, -1, false, R::none, P::none, R::none, P::none},
        {"third final boss, gods offended", GameMode::normal, 60, R::boss, -1, true, R::none, P::none, R::none,
         P::none},
        {"endless level 40", GameMode::endless, 40, R::boss, -1, false, R::none, P::none, R::start, P::none},
        {"endless level 50", GameMode::endless, 50, R::boss, -1, true, R::none, P::none, R::start, P::none},
        {"floor boss", GameMode::normal, 20, R::boss, -1, false, R::none, P::none, R::start, P::none},
        {"room 9", GameMode::normal, 19, R::item, -1, false, R::none, P::none, R::boss, P::none},
        {"endless room 9", GameMode::endless, 79, R::shop, -1, false, R::none, P::none, R::boss, P::none},
    };
    for (const FixedCase& c : cases) {
        for (uint64_t seed : {1u, 77u, 4096u}) {
            state().game_mode = c.mode;
            state().level = c.level;
            state().room_type = c.room_type;
            state().boss_rush_selected_boss_index = c.boss_rush_index;
            state().gods_offended = c.gods_offended;
            draw(seed);
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            EXPECT_EQ(state().left_door_type, c.left);
            EXPECT_EQ(state().left_door_protection, c.left_protection);
            EXPECT_EQ(state().right_door_type, c.right);
            EXPECT_EQ(state().right_door_protection, c.right_protection);
            // Fixed doors draw nothing from the run's generator.
            EXPECT_EQ(game().random_gen.get_state(), seed);
        }
    }
}

// The seeded draws replayed by hand: two heart rolls, the left type and protection, the right
// type and (beside an open left door) protection.
TEST_F(DoorDrawingTest, AnOrdinaryRoomDrawsInTheOrderOfTheRules) {
    // Level 2: the first levels' rooms and every protection but none are out; the player is
    // short of hearts, so both heart rolls are drawn and remove nothing.
    state().level = 2;
    // The twin starts from the same state as the game and must make the same calls in the same
    // order. The comparison of final states at the end of the pass depends on that.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        draw(seed);
        Rng twin(seed);
        twin.randf();
        twin.randf();
        // The order must match the game's own candidate list, because the draw picks a position
        // and not a type.
        std::vector<R> candidates = {R::item, R::keys, R::bombs, R::coins, R::heart, R::shield, R::heart_receptacle};
        R left = pick(candidates, twin);
        // Even with one protection to choose from, the choice goes through the generator. The twin
        // makes the same call, so the test need not know whether a range of one value moves the
        // state.
        EXPECT_EQ(twin.randi_range(0, 0), 0);
        // Erasing keeps the order of the remaining six, so the right door's index still points to
        // the same room in both lists. It also keeps the right door from repeating the left.
        candidates.erase(std::find(candidates.begin(), candidates.end(), left));
        R right = pick(candidates, twin);
        twin.randi_range(0, 0);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(door_types(), (std::vector<R>{left, right}));
        EXPECT_EQ(state().left_door_protection, P::none);
        EXPECT_EQ(state().right_door_protection, P::none);
        EXPECT_EQ(game().random_gen.get_state(), twin.get_state());
    }

    // Level 15, with every room a correction could touch already seen twice (or once, for the
    // single ones): twelve candidates and four protections.
    state().level = 15;
    // Keys and bombs are seen twice and chest and trial once, which takes them out of the draw.
    // These are the rooms whose type or protection could be corrected afterwards, so without them
    // the raw draws are the final result.
    state().previous_rooms = {R::keys, R::bombs, R::keys, R::bombs, R::chest, R::trial};
    const P protections[] = {P::none, P::key, P::spikes, P::rocks};
    int protected_left = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        draw(seed);
        Rng twin(seed);
        twin.randf();
        twin.randf();
        std::vector<R> candidates = {R::item,       R::coins,       R::heart, R::shield,         R::heart_receptacle,
                                     R::shop,       R::cursed_shop, R::bank,  R::blood_donation, R::offering,
                                     R::laboratory, R::armory};
        R left = pick(candidates, twin);
        // Index 0 is the open door, so about a quarter of the left doors are unprotected, and the
        // right door's protection is drawn for those alone.
        P left_protection = protections[twin.randi_range(0, 3)];
        candidates.erase(std::find(candidates.begin(), candidates.end(), left));
        R right = pick(candidates, twin);
        // Behind a protected left door the right one is open without a draw. An extra call on the
        // twin here would make the final states differ.
        P right_protection = left_protection == P::none ? protections[twin.randi_range(0, 3)] : P::none;
        protected_left += left_protection != P::none;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(door_types(), (std::vector<R>{left, right}));
        EXPECT_EQ(state().left_door_protection, left_protection);
        EXPECT_EQ(state().right_door_protection, right_protection);
        EXPECT_EQ(game().random_gen.get_state(), twin.get_state());
    }
    // These two bounds make sure that both branches of the right door's rule were met within the
    // 60 seeds.
    EXPECT_GT(protected_left, 0);
    EXPECT_LT(protected_left, 60);
}

TEST_F(DoorDrawingTest, TheHeartRollsRemoveWhatFullOrHeartlessPlayersNeedNot) {
    struct HeartCase {
        const char* name;
        std::vector<PlayerState> players;
        std::vector<R> never;
    };
    const HeartCase cases[] = {
        {"heartless",
         {player(item_id_v<NoHeartItem>, 0, 0), player(item_id_v<NoHeartItem>, 0, 0)},
         {R::heart, R::heart_receptacle}},
        {"full and at sixteen, the challenger", {player(item_id_v<TheChallengeItem>, 16, 16)}, {R::shield}},
    };
    for (const HeartCase& c : cases) {
        SCOPED_TRACE(c.name);
        state().players = c.players;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            // Spreads the seeds over levels 12 to 18: seed 7 gives 12 and seed 6 gives 18. That
            // takes in level 18, where the doors are not an ordinary draw.
            state().level = 12 + static_cast<int64_t>(seed % 7);
            draw(seed);
            for (R type : c.never) EXPECT_FALSE(contains(door_types(), type)) << "seed " << seed;
        }
    }

    // A full player loses the heart room when the first roll passes 0.3, a player at sixteen
    // hearts the receptacle and shield rooms when the second does; each rule alone.
    state().players = {player(item_id_v<BaseHeroItem>, 4, 4)};
    state().level = 2;
    int seeds_tried = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // The twin foretells the roll that the game will make first from the same seed, so the
        // test knows for which seeds the rule applies.
        Rng twin(seed);
        double first = twin.randf();
        draw(seed);
        // At 0.3 or below the heart room may stay, so nothing is asserted for those seeds. The
        // counter makes sure that the check was not skipped for nearly all of them.
        if (first > 0.3) {
            EXPECT_FALSE(contains(door_types(), R::heart)) << "seed " << seed;
            ++seeds_tried;
        }
    }
    EXPECT_GT(seeds_tried, 100);
    // With 3 of 16 the player is at sixteen hearts but not full, so the heart room's rule stays
    // out of the way. The first roll is still drawn and has to be passed over to reach the second.
    state().players = {player(item_id_v<BaseHeroItem>, 3, 16)};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Rng twin(seed);
        twin.randf();
        double second = twin.randf();
        draw(seed);
        if (second > 0.3) {
            EXPECT_FALSE(contains(door_types(), R::heart_receptacle)) << "seed " << seed;
            EXPECT_FALSE(contains(door_types(), R::shield)) << "seed " << seed;
        }
    }
}

struct LeftCase {
    const char* name;
    int64_t level;
    std::vector<std::string> unlocked;
    R left;
    P left_protection;
};

TEST_F(DoorDrawingTest, StoryRoomsTakeTheLeftDoorAndKeepTheRightOneOpenAndUnlocked) {
    // Trial and offering stay chained, so a locked room could be drawn on the right.
    const std::vector<std::string> some = {"CHALLENGE_5", "CHALLENGE_25", "CHALLENGE_27", "CHALLENGE_30"};
    // Leaving CHALLENGE_23 and CHALLENGE_24 out of the shorter list is what chains the trial and
    // the offering. The two oblivion rows differ in CHALLENGE_30: without it the door is still
    // offered, but chained.
    const LeftCase cases[] = {
        {"newspaper, floor 2", 14, some, R::newspaper, P::key},
        {"newspaper, floor 3", 24, some, R::newspaper, P::rocks},
        {"newspaper, floor 4", 34, some, R::newspaper, P::spikes},
        {"oblivion chained", 31, {"CHALLENGE_5", "CHALLENGE_25", "CHALLENGE_27"}, R::oblivion, P::chained},
        {"oblivion open", 31, ALL_CHALLENGES, R::oblivion, P::none},
        {"crypt", 36, ALL_CHALLENGES, R::crypt, P::key},
    };
    for (const LeftCase& c : cases) {
        state().level = c.level;
        state().unlocked_challenge_keys = c.unlocked;
        for (uint64_t seed = 1; seed <= 80; ++seed) {
            // The locked rooms survive their free rolls.
            global_rng().set_state(free_state_with(0.8, {false, false, false}));
            draw(seed);
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // An assertion that ends the test, because the protection checks below mean nothing
            // for another room type.
            ASSERT_EQ(state().left_door_type, c.left);
            EXPECT_EQ(state().left_door_protection, c.left_protection);
            // A locked room on the right would be chained.
            EXPECT_NE(state().right_door_type, R::none);
            EXPECT_NE(state().right_door_protection, P::chained);
            // A chained left door counts as protected too, so the chained oblivion also demands an
            // open right door. Beside the unchained oblivion the right door may be protected, but
            // not chained.
            if (c.left_protection != P::none) {
                EXPECT_EQ(state().right_door_protection, P::none);
            }
        }
    }

    // Without their challenges the newspaper and crypt doors give way to an ordinary draw.
    state().unlocked_challenge_keys = {"CHALLENGE_23", "CHALLENGE_24", "CHALLENGE_27", "CHALLENGE_30"};
    // The list set above lacks CHALLENGE_5 and CHALLENGE_25. The levels are the same ones at which
    // the table expects these two rooms.
    for (int64_t level : {14, 24, 34, 36}) {
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            state().level = level;
            draw(seed);
            EXPECT_FALSE(contains(door_types(), R::newspaper));
            EXPECT_FALSE(contains(door_types(), R::crypt));
        }
    }
    // Outside the normal mode floor 4 has no oblivion door.
    state().game_mode = GameMode::endless;
    // The normal mode offers oblivion on this level with or without its challenge, so a missing
    // key cannot be the reason for its absence here.
    state().level = 31;
    draw(5);
    EXPECT_NE(state().left_door_type, R::oblivion);
}

TEST_F(DoorDrawingTest, RoomEightOffersTheShopAndTheCoins) {
    state().level = 18;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        draw(seed);
        EXPECT_EQ(door_types(), (std::vector<R>{R::shop, R::coins})) << "seed " << seed;
    }
    // Without a shop the left door is drawn; the coins take the right one unless drawn first.
    state().fake_credit_card_used_in_shop = true;
    // The right door is checked only when the left one is not coins, since the two doors may not
    // show the same room.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        draw(seed);
        EXPECT_NE(state().left_door_type, R::shop);
        if (state().left_door_type != R::coins) {
            EXPECT_EQ(state().right_door_type, R::coins) << "seed " << seed;
        }
    }
}

// Draws random but repeatable situations from a fixed seed and checks rules instead of exact
// doors. The global generator is not set, so the rules have to hold whatever the free rolls give.
TEST_F(DoorDrawingTest, TheProtectionRulesHoldOverManyRuns) {
    Rng setup(2024);
    const std::vector<R> shown = {R::item, R::keys, R::bombs, R::coins, R::chest, R::trial, R::offering, R::armory};
    for (int run = 0; run < 3000; ++run) {
        int64_t level = setup.randi_range(1, 48);
        // Levels ending in 9 or 0 have fixed doors, which are tested above. The skip comes before
        // the other setup draws, so a skipped run uses up a single one.
        if (level % 10 == 9 || level % 10 == 0 || level == 40) continue;
        state().level = level;
        state().game_mode = setup.randf() > 0.2 ? GameMode::normal : GameMode::endless;
        state().nb_keys = setup.randi_range(0, 12);
        state().nb_bombs = setup.randi_range(0, 2);
        state().unlocked_challenge_keys.clear();
        for (const std::string& key : ALL_CHALLENGES) {
            if (setup.randf() > 0.5) state().unlocked_challenge_keys.push_back(key);
        }
        state().previous_rooms.clear();
        for (int i = setup.randi_range(0, 6); i > 0; --i)
            state().previous_rooms.push_back(shown[setup.randi_range(0, 7)]);
        // Rebuilds, from the table and the keys just chosen, the rooms that are still locked, to
        // compare with the chains the game puts up.
        std::vector<R> locked;
        for (const LockedDoorRow& row : Challenges::LOCKED_DOORS) {
            if (std::find(state().unlocked_challenge_keys.begin(), state().unlocked_challenge_keys.end(), row.key) ==
                state().unlocked_challenge_keys.end()) {
                locked.push_back(row.room_type);
            }
        }
        draw(setup.next_u64());

        const GameState& s = state();
        SCOPED_TRACE("run " + std::to_string(run) + ", level " + std::to_string(level));
        int protected_doors = (s.left_door_protection != P::none) + (s.right_door_protection != P::none);
        EXPECT_LE(protected_doors, 1);
        for (auto [type, protection] : {std::pair{s.left_door_type, s.left_door_protection},
                                        std::pair{s.right_door_type, s.right_door_protection}}) {
            EXPECT_FALSE(type == R::keys && protection == P::key);
            EXPECT_FALSE(type == R::bombs && protection == P::rocks);
            EXPECT_FALSE(type == R::chest && protection == P::key);
            // Works both ways: a locked room must be chained, and a chain must not appear on a
            // room that is not locked.
            EXPECT_EQ(protection == P::chained, contains(locked, type));
            if (level <= 3) {
                EXPECT_EQ(protection, P::none);
            }
            if (level <= 4) {
                EXPECT_NE(protection, P::chained);
            }
            if (type == R::none) {
                EXPECT_EQ(protection, P::none);
            }
            // If this door is open and one door is protected, the other is the protected one. An
            // open trial may therefore stand beside another open door, but not beside a protected
            // one.
            EXPECT_FALSE(type == R::trial && protection == P::none && protected_doors == 1);
        }
        // Two shut doors would both be R::none and fail here, so this also demands at least one
        // way out of the room.
        EXPECT_NE(s.left_door_type, s.right_door_type);
        if (level <= 4) {
            for (R type : {R::shop, R::bank, R::blood_donation, R::cursed_shop, R::chest, R::offering, R::laboratory,
                           R::armory, R::trial}) {
                EXPECT_FALSE(contains(door_types(), type));
            }
        }
        if (s.game_mode == GameMode::endless) {
            EXPECT_FALSE(contains(door_types(), R::trial));
        }
    }
}

// Both generators are reset before each of the two draws. With a single challenge unlocked there
// are locked rooms left to the global generator's free rolls, so resetting the run's generator
// alone would not be enough.
TEST_F(DoorDrawingTest, SameSeedSameDoorsAndGenerator) {
    state().level = 27;
    state().unlocked_challenge_keys = {"CHALLENGE_24"};
    for (uint64_t seed : {3u, 99u, 123456u}) {
        global_rng().set_state(seed);
        draw(seed);
        // A copy, not a reference: the second draw writes its doors into the same state. The doors
        // left there by the first draw must not influence the second, since it is not a reroll.
        GameState first = state();
        uint64_t after = game().random_gen.get_state();
        global_rng().set_state(seed);
        draw(seed);
        EXPECT_EQ(state().left_door_type, first.left_door_type);
        EXPECT_EQ(state().left_door_protection, first.left_door_protection);
        EXPECT_EQ(state().right_door_type, first.right_door_type);
        EXPECT_EQ(state().right_door_protection, first.right_door_protection);
        EXPECT_EQ(game().random_gen.get_state(), after);
    }
}

TEST_F(DoorDrawingTest, SeenRoomsAndRunFlagsLeaveTheCandidates) {
    struct SeenCase {
        const char* name;
        std::vector<R> previous_rooms;
        bool gods_offended;
        bool banker_angry;
        std::vector<std::string> unlocked;
        std::vector<R> never;
    };
    // The first two rows hold the two limits: a shop, bank, laboratory or heart receptacle room
    // goes after one visit, a heart or shield room after two. A locked armory is left out
    // altogether, unlike a locked trial or offering, which can appear chained.
    const SeenCase cases[] = {
        {"once per floor",
         {R::shop, R::bank, R::laboratory, R::heart_receptacle},
         false,
         false,
         ALL_CHALLENGES,
         {R::shop, R::bank, R::laboratory, R::heart_receptacle}},
        {"twice per floor",
         {R::heart, R::shield, R::heart, R::shield},
         false,
         false,
         ALL_CHALLENGES,
         {R::heart, R::shield}},
        {"gods and banker", {}, true, true, ALL_CHALLENGES, {R::offering, R::bank}},
        {"armory locked", {}, false, false, {"CHALLENGE_23", "CHALLENGE_24"}, {R::armory}},
    };
    for (const SeenCase& c : cases) {
        state().previous_rooms = c.previous_rooms;
        state().gods_offended = c.gods_offended;
        state().banker_angry = c.banker_angry;
        state().unlocked_challenge_keys = c.unlocked;
        for (uint64_t seed = 1; seed <= 150; ++seed) {
            // Level 18 is among these, where the shop would normally take the left door; a shop
            // already seen must stay away there too.
            state().level = 12 + static_cast<int64_t>(seed % 7);
            draw(seed);
            for (R type : c.never) EXPECT_FALSE(contains(door_types(), type)) << c.name << ", seed " << seed;
        }
    }
}

TEST_F(DoorDrawingTest, ARerollDrawsNewTypesAndKeepsTheFixedLeftDoorsAndTheTrialRule) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        state().level = 12 + static_cast<int64_t>(seed % 7);
        // Set again for each seed, because the draw replaces them and a reroll excludes the types
        // it finds here.
        state().left_door_type = R::heart;
        state().right_door_type = R::coins;
        draw(seed, true);
        EXPECT_FALSE(contains(door_types(), R::heart)) << "seed " << seed;
        // The trial rule may turn a trial into coins: the only way coins come back.
        if (state().right_door_type == R::coins || state().left_door_type == R::coins) {
            // Compares two truth values, so it demands that exactly one door is protected. That is
            // the situation in which an open trial is not allowed and is replaced.
            EXPECT_NE(state().left_door_protection == P::none, state().right_door_protection == P::none);
        }
    }
    state().level = 24;
    state().left_door_type = R::newspaper;
    state().right_door_type = R::item;
    draw(8, true);
    // The newspaper is the current left type and still stays, with the protection it has on this
    // floor. The reroll changes the right door alone.
    EXPECT_EQ(state().left_door_type, R::newspaper);
    EXPECT_EQ(state().left_door_protection, P::rocks);
    EXPECT_NE(state().right_door_type, R::item);
}

// The fault case: a reroll in room 4 of floor 1 can leave one candidate for two doors.
TEST_F(DoorDrawingTest, TheLastCandidateGoesLeftAndTheRightDoorStaysShut) {
    // Level 4 starts from seven rooms. The reroll drops item and coins, two visits drop bombs, the
    // heartless players drop heart and heart receptacle, and the free roll drops keys. The shield
    // room is the one left.
    state().level = 4;
    state().left_door_type = R::item;
    state().right_door_type = R::coins;
    state().previous_rooms = {R::bombs, R::bombs};
    state().players = {player(item_id_v<NoHeartItem>, 0, 0), player(item_id_v<NoHeartItem>, 0, 0)};
    // Holding many keys is what puts the keys room up to a free roll; the fixture's single key
    // does not.
    state().nb_keys = 6;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        state().left_door_type = R::item;
        state().right_door_type = R::coins;
        // The first free roll removes the keys room.
        global_rng().set_state(free_state_with(0.8, {true}));
        draw(seed, true);
        Rng twin(seed);
        twin.randf();
        twin.randf();
        EXPECT_EQ(twin.randi_range(0, 0), 0);
        const P protections[] = {P::none, P::key, P::spikes, P::rocks};
        // Unlike the first three levels, level 4 already allows all four protections, so the left
        // door's is a real choice.
        P left_protection = protections[twin.randi_range(0, 3)];
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(state().left_door_type, R::shield);
        EXPECT_EQ(state().left_door_protection, left_protection);
        EXPECT_EQ(state().right_door_type, R::none);
        EXPECT_EQ(state().right_door_protection, P::none);
        // No protection is drawn for the shut door.
        EXPECT_EQ(game().random_gen.get_state(), twin.get_state());
    }

    // Nothing left at all: both doors shut, only the heart rolls drawn.
    state().previous_rooms = {R::bombs, R::bombs, R::item,  R::item,   R::keys,
                              R::keys,  R::coins, R::coins, R::shield, R::shield};
    // With one key there is no free roll to control, so the global generator need not be set. The
    // keys room now goes because it was seen twice, like item, bombs, coins and shield.
    state().nb_keys = 1;
    draw(42, true);
    Rng twin(42);
    twin.randf();
    twin.randf();
    EXPECT_EQ(door_types(), (std::vector<R>{R::none, R::none}));
    EXPECT_EQ(state().left_door_protection, P::none);
    EXPECT_EQ(state().right_door_protection, P::none);
    // Equality after two heart rolls shows that neither a type nor a protection is drawn once the
    // candidates have run out.
    EXPECT_EQ(game().random_gen.get_state(), twin.get_state());
}

// Beside a newspaper door only locked rooms are left: the redraws give up and the drawing ends.
TEST_F(DoorDrawingTest, RedrawsBesideANewspaperDoorAreBounded) {
    state().level = 24;
    state().unlocked_challenge_keys = {"CHALLENGE_5", "CHALLENGE_25", "CHALLENGE_27", "CHALLENGE_30"};
    state().previous_rooms.clear();
    for (R type : {R::item, R::keys, R::bombs, R::coins, R::heart, R::shield, R::heart_receptacle, R::shop,
                   R::cursed_shop, R::bank, R::blood_donation, R::chest, R::laboratory, R::armory}) {
        // Two visits are enough to remove any of these fourteen rooms, whether its limit is one or
        // two. Trial and offering are not in the list and stay locked, as their challenges are
        // missing above.
        state().previous_rooms.insert(state().previous_rooms.end(), {type, type});
    }
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        // Two rolls of at most 0.8 keep both locked rooms among the candidates, so each redraw
        // finds another locked room.
        global_rng().set_state(free_state_with(0.8, {false, false}));
        draw(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(state().left_door_type, R::newspaper);
        EXPECT_TRUE(contains({R::offering, R::trial}, state().right_door_type));
        EXPECT_EQ(state().right_door_protection, P::chained);
        // On this level the newspaper normally stands behind rocks. It gives them up here, because
        // the right door is chained and one protected door is the limit.
        EXPECT_EQ(state().left_door_protection, P::none);
    }
}

}  // namespace
}  // namespace qv
