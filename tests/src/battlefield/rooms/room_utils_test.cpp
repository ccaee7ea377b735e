/*
 * Checks the helpers that rooms share: item draws, the number of offers, paying for a lock,
 * hacking and looking up conversation texts. Many tests work with a twin, a second generator
 * started from the same seed that replays the expected rolls by hand. Equal results show that the
 * right candidates were drawn from, and equal end states show that exactly as many rolls were
 * made. The draws also read and extend the run's list of seen items, so tests clear that list
 * wherever a fresh pool is needed.
 */
#include "battlefield/rooms/room_utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/text_effect.hpp"
#include "engine/core/rng.hpp"
#include "engine/i18n/translation_server.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "support/player_harness.hpp"
#include "support/spy.hpp"
#include "support/test_assets.hpp"

namespace qv {
namespace {

using test::PlayerHarness;

// Past the invulnerability a landed hit brings.
constexpr double PAST_INVULNERABILITY = 0.85;

// The starting item goes first and the others follow in the order given.
PlayerState record_of(int64_t starting_item, std::vector<int64_t> more_items = {}) {
    PlayerState record;
    std::vector<int64_t> items = {starting_item};
    items.insert(items.end(), more_items.begin(), more_items.end());
    record.set_item_ids(std::move(items));
    return record;
}

std::vector<int> list(std::span<const int> pool) { return {pool.begin(), pool.end()}; }

bool has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Takes out every occurrence and keeps the order of the rest, which matters because pick() chooses
// by position. An id that is not in the list changes nothing.
void remove(std::vector<int>& ids, int id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }

// Makes one roll over the inclusive range 0 to size - 1, so three ids give 0 to 2. The list must
// not be empty, and its order must match the order used by the tested draw.
int pick(const std::vector<int>& ids, Rng& twin) {
    return ids[static_cast<size_t>(twin.randi_range(0, static_cast<int64_t>(ids.size()) - 1))];
}

// The floating texts shown over a player, oldest first.
std::vector<std::string> texts_over(const Player& player) {
    std::vector<std::string> texts;
    for (const auto& child : player.get_children()) {
        // Other children of the player are skipped by the cast. The tests compare the text with
        // keys such as "KEY_USED", not with translated words.
        if (auto* effect = dynamic_cast<const TextEffect*>(child.get())) texts.push_back(effect->text);
    }
    return texts;
}

class RoomUtilsTest : public testing::Test {
protected:
    Game& game() { return harness.services().game(); }
    GameState& state() { return game().state; }
    // Leaves the run's generator where Rng twin(value) starts, which is what makes the two
    // comparable.
    void seed(uint64_t value) { game().random_gen.set_state(value); }

    PlayerHarness harness;
};

TEST_F(RoomUtilsTest, AnItemDrawLeavesOutHeldAndOfferedClassesAndFollowsTheSeed) {
    harness.add_player(record_of(item_id_v<BaseHeroItem>, {item_id_v<HomingItem>, item_id_v<DamagePotionItem>}));
    // Two of these and the held HomingItem must drop out of the pool. The potions, held or already
    // offered, are no reason for a removal.
    const std::vector<int> previous = {item_id_v<MirrorItem>, item_id_v<LightningItem>, item_id_v<DoTPotionItem>};
    state().seen_item_ids = {item_id_v<TripleShotItem>};
    for (uint64_t s = 1; s <= 40; ++s) {
        seed(s);
        // Copied before the draw, because the draw itself may add to the seen list.
        std::vector<int> seen_before(state().seen_item_ids.begin(), state().seen_item_ids.end());
        int drawn = RoomUtils::get_random_item(Items::LEGENDARY_POOL, 0, previous);

        std::vector<int> expected_pool = list(Items::LEGENDARY_POOL);
        for (int out : {item_id_v<HomingItem>, item_id_v<MirrorItem>, item_id_v<LightningItem>})
            remove(expected_pool, out);
        std::vector<int> unseen;
        for (int id : expected_pool) {
            if (std::find(seen_before.begin(), seen_before.end(), id) == seen_before.end()) unseen.push_back(id);
        }
        Rng twin(s);
        // As long as an unseen class is left, the roll is made among the unseen ones alone; after
        // that, among the whole filtered pool. It is a single roll either way.
        int expected = unseen.empty() ? pick(expected_pool, twin) : pick(unseen, twin);
        ASSERT_EQ(drawn, expected) << "seed " << s;
        EXPECT_EQ(game().random_gen.get_state(), twin.get_state());
        // The first draw made with everything seen ends the loop. It records nothing, so the check
        // on the last seen id would not apply to it.
        if (unseen.empty()) break;
        EXPECT_EQ(state().seen_item_ids.back(), drawn);
    }
    // Every class of the pool seen: the draw goes on among all of them.
    std::vector<int> expected_pool = list(Items::LEGENDARY_POOL);
    for (int out : {item_id_v<HomingItem>, item_id_v<MirrorItem>, item_id_v<LightningItem>}) remove(expected_pool, out);
    for (int id : expected_pool)
        EXPECT_TRUE(has(std::vector<int>(state().seen_item_ids.begin(), state().seen_item_ids.end()), id));
    // Kept to show that a draw from an exhausted pool does not enter its item a second time.
    const size_t seen_count = state().seen_item_ids.size();
    seed(5);
    Rng twin(5);
    EXPECT_EQ(RoomUtils::get_random_item(Items::LEGENDARY_POOL, 0, previous), pick(expected_pool, twin));
    EXPECT_EQ(state().seen_item_ids.size(), seen_count);

    // Potions are offered again, held or drawn before.
    state().seen_item_ids.clear();
    // Every potion is passed as already offered, and the whole pool must still be drawn from.
    std::vector<int> potions = list(Items::STATS_POOL);
    seed(9);
    Rng potion_twin(9);
    EXPECT_EQ(RoomUtils::get_random_item(Items::STATS_POOL, 0, potions), pick(potions, potion_twin));
}

TEST_F(RoomUtilsTest, OneClassIsGivenAsItIsAndNoClassGivesNothing) {
    harness.add_player(record_of(item_id_v<BaseHeroItem>, {item_id_v<KeyItem>}));
    seed(11);
    const int key[] = {item_id_v<KeyItem>};
    const int keys_twice[] = {item_id_v<KeyItem>, item_id_v<KeyItem>};
    // The only class of the pool comes back although it is held, already offered and asked for
    // with two reroll steps.
    EXPECT_EQ(RoomUtils::get_random_item(key, 2, key), item_id_v<KeyItem>);
    // The same class listed twice still counts as one class, so nothing is rolled.
    EXPECT_EQ(RoomUtils::get_random_item(keys_twice, 0), item_id_v<KeyItem>);
    // An empty pool gives 0, the value for no item.
    EXPECT_EQ(RoomUtils::get_random_item({}, 0), 0);
    EXPECT_EQ(game().random_gen.get_state(), 11u);
    EXPECT_TRUE(state().seen_item_ids.empty());

    // Two classes, one held: the other is the answer, without a draw and unrecorded.
    const int two[] = {item_id_v<KeyItem>, item_id_v<BombItem>};
    EXPECT_EQ(RoomUtils::get_random_item(two, 0), item_id_v<BombItem>);
    EXPECT_EQ(game().random_gen.get_state(), 11u);
    EXPECT_TRUE(state().seen_item_ids.empty());
}

TEST_F(RoomUtilsTest, RerollStepsAndTheMixItemWidenThePool) {
    harness.add_player(record_of(item_id_v<BaseHeroItem>));
    struct StepCase {
        const char* name;
        std::vector<int> pool;
        int step;
        std::vector<int> drawn_from;
    };
    // The pools are passed as copies, so a step has to recognise a pool by its contents. Common
    // goes up to rare and then legendary, where further steps stop; potions stay potions, and a
    // step of 0 or -1 leaves the pool as it is.
    const StepCase cases[] = {
        {"armory, one step", list(Items::ARMORY_POOL), 1, list(Items::RARE_POOL)},
        {"common, one step", list(Items::COMMON_POOL), 1, list(Items::RARE_POOL)},
        {"rare, one step", list(Items::RARE_POOL), 1, list(Items::LEGENDARY_POOL)},
        {"common, two steps", list(Items::COMMON_POOL), 2, list(Items::LEGENDARY_POOL)},
        {"rare, three steps", list(Items::RARE_POOL), 3, list(Items::LEGENDARY_POOL)},
        {"potions, one step", list(Items::STATS_POOL), 1, list(Items::STATS_POOL)},
        {"armory, no step", list(Items::ARMORY_POOL), 0, list(Items::ARMORY_POOL)},
        {"armory, reset step", list(Items::ARMORY_POOL), -1, list(Items::ARMORY_POOL)},
    };
    // Without this key DualBlessingItem is left out, as the "blessing locked" case further down
    // shows. Unlocking it keeps that exclusion from shortening the expected pools.
    state().unlocked_challenge_keys = {"CHALLENGE_23"};
    for (const StepCase& c : cases) {
        // A seen item would narrow the draw to the unseen ones, and the twin picks from the whole
        // pool.
        state().seen_item_ids.clear();
        seed(21);
        Rng twin(21);
        EXPECT_EQ(RoomUtils::get_random_item(c.pool, c.step), pick(c.drawn_from, twin)) << c.name;
    }

    // Any player with the mix item: a laboratory's potions draw from every rarity, without the
    // held mix item itself.
    harness.add_player(record_of(item_id_v<QuadShotItem>, {item_id_v<MixItem>}));
    std::vector<int> every_rarity = list(Items::ALL_RARITY_POOL);
    remove(every_rarity, item_id_v<MixItem>);
    for (uint64_t s : {3u, 30u, 300u}) {
        state().seen_item_ids.clear();
        seed(s);
        Rng twin(s);
        EXPECT_EQ(RoomUtils::get_random_item(Items::STATS_POOL, 0), pick(every_rarity, twin)) << "seed " << s;
    }
}

TEST_F(RoomUtilsTest, APyromaniacTeamRollsOncePerNonBurningClassBeforeTheDraw) {
    harness.add_player(record_of(item_id_v<PyromaniacItem>));
    harness.add_player(record_of(item_id_v<PyromaniacItem>));
    for (uint64_t s = 1; s <= 30; ++s) {
        state().seen_item_ids.clear();
        seed(s);
        int drawn = RoomUtils::get_random_item(Items::RARE_POOL, 0);

        std::vector<int> expected = list(Items::RARE_POOL);
        // Weapon-related classes and FireItem go without a roll; only the classes of NON_DOT_POOL
        // below are left to chance.
        for (int id : Items::WEAPONS_RELATED_POOL) remove(expected, id);
        remove(expected, item_id_v<FireItem>);
        Rng twin(s);
        // One roll for each class in the order of NON_DOT_POOL, made even when the class is not in
        // the expected list. A roll of 0.5 takes the class out and one of 0.2 keeps it. Two
        // players share the same rolls, so the count does not grow with the team.
        for (int id : Items::NON_DOT_POOL) {
            if (twin.randf() > 0.3) remove(expected, id);
        }
        ASSERT_EQ(drawn, pick(expected, twin)) << "seed " << s;
        EXPECT_EQ(game().random_gen.get_state(), twin.get_state());
    }

    // A room's own list emptied by the exclusions falls back to a potion the team can use.
    const int burning_only[] = {item_id_v<FireItem>, item_id_v<LaserItem>, item_id_v<ShockwaveItem>};
    for (uint64_t s = 1; s <= 30; ++s) {
        seed(s);
        int drawn = RoomUtils::get_random_item(burning_only, 0);
        // The fallback is checked only for being a potion other than the range potion, so the
        // exact pick is left open here.
        EXPECT_TRUE(has(list(Items::STATS_POOL), drawn)) << "seed " << s;
        EXPECT_NE(drawn, item_id_v<RangePotionItem>);
    }
}

TEST_F(RoomUtilsTest, AnEmptiedLegendaryDrawFallsBackToTheRarePool) {
    harness.add_player(record_of(item_id_v<BaseHeroItem>));
    std::vector<int> legendary = list(Items::LEGENDARY_POOL);
    seed(8);
    Rng twin(8);
    // The whole pool is also passed as already offered, which excludes every legendary class and
    // leaves nothing to draw.
    EXPECT_EQ(RoomUtils::get_random_item(legendary, 0, legendary), pick(list(Items::RARE_POOL), twin));
    // Any other pool falls back to the potions.
    std::vector<int> armory = list(Items::ARMORY_POOL);
    seed(8);
    Rng potion_twin(8);
    EXPECT_EQ(RoomUtils::get_random_item(armory, 0, armory), pick(list(Items::STATS_POOL), potion_twin));
}

TEST_F(RoomUtilsTest, ClassesNoPlayerOfTheRunCouldUseAreNeverOffered) {
    struct ExclusionCase {
        const char* name;
        std::vector<int64_t> characters;
        GameMode mode;
        DifficultyLevel difficulty;
        std::vector<std::string> unlocked;
        bool gods_offended;
        // The class that must not be offered under the conditions of its case.
        int left_out;
    };
    const std::vector<std::string> blessing = {"CHALLENGE_23"};
    const ExclusionCase cases[] = {
        {"bomber and summoner",
         {item_id_v<InfiniteBombsItem>, item_id_v<SummonerItem>},
         GameMode::normal,
         DifficultyLevel::medium,
         blessing,
         false,
         item_id_v<DefendingProjectilesItem>},
        {"zombies",
         {item_id_v<NoHeartItem>, item_id_v<NoHeartItem>},
         GameMode::normal,
         DifficultyLevel::medium,
         blessing,
         false,
         item_id_v<BrokenShieldItem>},
        {"condamned",
         {item_id_v<TheChallengeItem>},
         GameMode::normal,
         DifficultyLevel::medium,
         blessing,
         false,
         item_id_v<ShieldMasteryItem>},
        {"condamned, extreme",
         {item_id_v<TheChallengeItem>},
         GameMode::normal,
         DifficultyLevel::extreme,
         blessing,
         false,
         item_id_v<VampireBatAssistItem>},
        {"blessing locked",
         {item_id_v<BaseHeroItem>},
         GameMode::normal,
         DifficultyLevel::medium,
         {},
         false,
         item_id_v<DualBlessingItem>},
        {"gods offended",
         {item_id_v<BaseHeroItem>},
         GameMode::normal,
         DifficultyLevel::medium,
         blessing,
         true,
         item_id_v<DualBlessingItem>},
        {"boss rush",
         {item_id_v<BaseHeroItem>},
         GameMode::boss_rush,
         DifficultyLevel::medium,
         blessing,
         false,
         item_id_v<RerollDoorsItem>},
    };
    for (const ExclusionCase& c : cases) {
        // The records are written straight into the state with no player nodes, as the exclusions
        // are judged from the run's records.
        state().players.clear();
        for (int64_t starting : c.characters) state().players.push_back(record_of(starting));
        state().game_mode = c.mode;
        state().difficulty_level = c.difficulty;
        state().unlocked_challenge_keys = c.unlocked;
        state().gods_offended = c.gods_offended;
        seed(4);
        // With one of the two excluded, DashItem is the only class left and is given without a
        // roll. Had the other stayed in, a roll would have moved the generator away from 4.
        const int pair[] = {c.left_out, item_id_v<DashItem>};
        EXPECT_EQ(RoomUtils::get_random_item(pair, 0), item_id_v<DashItem>) << c.name;
        EXPECT_EQ(game().random_gen.get_state(), 4u) << c.name;
    }

    // A mixed team keeps what one of its players can use.
    state().players = {record_of(item_id_v<TheChallengeItem>), record_of(item_id_v<BaseHeroItem>)};
    state().game_mode = GameMode::normal;
    state().unlocked_challenge_keys = blessing;
    state().gods_offended = false;
    const int pair[] = {item_id_v<ShieldMasteryItem>, item_id_v<DualBlessingItem>};
    bool both = false;
    for (uint64_t s = 1; s <= 20 && !both; ++s) {
        state().seen_item_ids.clear();
        seed(s);
        // Turns true at the first seed that draws ShieldMasteryItem, which a player with
        // TheChallengeItem alone would never be offered.
        both = RoomUtils::get_random_item(pair, 0) == item_id_v<ShieldMasteryItem>;
    }
    EXPECT_TRUE(both);
}

TEST_F(RoomUtilsTest, ARoomOffersOnePerLivingPlayerOrOneFewer) {
    Player* first = harness.add_player(record_of(item_id_v<BaseHeroItem>));
    Player* second = harness.add_player(record_of(item_id_v<BaseHeroItem>));
    harness.add_player(record_of(item_id_v<BaseHeroItem>));
    harness.add_player(record_of(item_id_v<BaseHeroItem>));
    auto& players = harness.arena().players;

    // In these rooms four living players still get one offer, and the generator stays at 6 because
    // nothing is rolled.
    for (RoomType pickups : {RoomType::keys, RoomType::bombs, RoomType::coins}) {
        state().room_type = pickups;
        seed(6);
        EXPECT_EQ(RoomUtils::get_nb_items(players), 1);
        EXPECT_EQ(game().random_gen.get_state(), 6u);
    }

    state().room_type = RoomType::item;
    int fewer = 0;
    for (uint64_t s = 1; s <= 40; ++s) {
        seed(s);
        Rng twin(s);
        // Works out the same luck roll from the twin's number: 1 means one offer fewer, so 3 for
        // four players, and 2 means all 4.
        int64_t roll = Game::luck_based_value(1, 2, twin.randf(), state().luck_factor, state().difficulty_level);
        int offers = RoomUtils::get_nb_items(players);
        EXPECT_EQ(offers, roll == 1 ? 3 : 4) << "seed " << s;
        // Adds 1 when the comparison is true, counting how often the smaller number came up.
        fewer += offers == 3;
        EXPECT_EQ(game().random_gen.get_state(), twin.get_state());
    }
    EXPECT_GT(fewer, 0);

    // One living player beside three dead ones: one offer, nothing drawn.
    for (size_t i = 1; i < state().players.size(); ++i) state().players[i].hit_points = 0;
    seed(6);
    EXPECT_EQ(RoomUtils::get_nb_items(players), 1);
    EXPECT_EQ(game().random_gen.get_state(), 6u);
    // A player gone from the room counts for nothing.
    state().players[1].hit_points = 4;
    second->queue_free();
    harness.frames(1);
    EXPECT_EQ(RoomUtils::get_nb_items(players), 1);
    EXPECT_EQ(game().random_gen.get_state(), 6u);
    EXPECT_TRUE(first->is_alive());
}

TEST_F(RoomUtilsTest, AKeyOfTheRunOpensFirstThenTheDarkKeyForAHurt) {
    Player* player = harness.add_player(record_of(item_id_v<BaseHeroItem>, {item_id_v<DarkKeyItem>}));
    PlayerState& record = state().players[0];
    record.nb_shields = 1;
    test::SignalSpy<> ui(event_bus().update_battlefield_ui);
    // One ordinary key beside the dark key: the first call must spend the key and leave the shield
    // alone.
    state().nb_keys = 1;

    EXPECT_TRUE(RoomUtils::use_key(*player));
    EXPECT_EQ(state().nb_keys, 0);
    EXPECT_EQ(state().used_keys, 1);
    EXPECT_EQ(ui.count(), 1u);
    EXPECT_EQ(record.nb_shields, 1);
    EXPECT_EQ(texts_over(*player), (std::vector<std::string>{"KEY_USED"}));

    // No key left: the dark key opens for a hurt, which the shield takes.
    EXPECT_TRUE(RoomUtils::use_key(*player));
    // The hurt costs the shield, 1 to 0, so the hit points stay at 4. The used-key count stays at
    // 1, as a dark key opening is not counted there.
    EXPECT_EQ(record.nb_shields, 0);
    EXPECT_EQ(record.hit_points, 4);
    EXPECT_EQ(state().used_keys, 1);
    // Invulnerability does not shield the lock's price.
    EXPECT_TRUE(RoomUtils::use_key(*player));
    EXPECT_EQ(record.hit_points, 3);
    EXPECT_EQ(texts_over(*player), (std::vector<std::string>{"KEY_USED", "DAMAGED", "DAMAGED"}));
}

TEST_F(RoomUtilsTest, WithoutAKeyTheLockRefusesAndNothingIsSpent) {
    Player* plain = harness.add_player(record_of(item_id_v<BaseHeroItem>));
    Player* ghost = harness.add_player(record_of(item_id_v<BaseHeroItem>, {item_id_v<DarkKeyItem>}));
    // A player without hit points cannot be hurt, so the dark key has nothing to pay with.
    state().players[1].hit_points = 0;
    test::SignalSpy<> ui(event_bus().update_battlefield_ui);

    EXPECT_FALSE(RoomUtils::use_key(*plain));
    EXPECT_EQ(texts_over(*plain), (std::vector<std::string>{"NO_KEY"}));
    EXPECT_EQ(state().players[0].hit_points, 4);
    // A dark key whose hurt cannot land pays nothing and opens nothing.
    EXPECT_FALSE(RoomUtils::use_key(*ghost));
    EXPECT_EQ(texts_over(*ghost), (std::vector<std::string>{"NO_KEY"}));
    EXPECT_EQ(state().nb_keys, 0);
    EXPECT_EQ(state().used_keys, 0);
    // A refusal changes no key count, so it does not ask for the interface to be redrawn either.
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(RoomUtilsTest, HackingPassesTheLuckRollThenAFreeRoll) {
    Player* player = harness.add_player(record_of(item_id_v<HackerItem>));
    PlayerState& record = state().players[0];
    // Enough hit points, restored at the start of each round, that a failed hack reads as 16 down
    // to 15 whatever happened before.
    record.max_hit_points = 16;
    int successes = 0;
    int failures = 0;
    for (uint64_t s = 1; s <= 24; ++s) {
        record.hit_points = 16;
        seed(s);
        // The second roll comes from the global generator and not from the run's own, so each one
        // gets a seed and a twin.
        global_rng().set_state(s * 7);
        Rng twin(s);
        Rng free_twin(s * 7);
        // A luck roll of 4 to 10 passes. The && stops after a failed luck roll, so the free roll
        // is made only when the first one passed; the check on the global generator's state relies
        // on that.
        bool expected =
            Game::luck_based_value(1, 10, twin.randf(), state().luck_factor, state().difficulty_level) > 3 &&
            free_twin.randf() > 0.25;
        // Counted anew each round, since texts from earlier rounds may still be there.
        size_t texts_before = texts_over(*player).size();
        // Even seeds make a failure hurt and odd ones do not, so both sorts of failure go through
        // the same loop.
        bool damage = s % 2 == 0;
        EXPECT_EQ(RoomUtils::try_hacking(*player, damage), expected) << "seed " << s;
        EXPECT_EQ(game().random_gen.get_state(), twin.get_state());
        EXPECT_EQ(global_rng().get_state(), free_twin.get_state());
        std::vector<std::string> texts = texts_over(*player);
        if (expected) {
            ++successes;
            EXPECT_EQ(record.hit_points, 16);
            ASSERT_EQ(texts.size(), texts_before + 1);
            EXPECT_EQ(texts.back(), "HACKED");
        } else {
            ++failures;
            EXPECT_EQ(record.hit_points, damage ? 15 : 16) << "seed " << s;
            EXPECT_EQ(texts.size(), texts_before + (damage ? 1 : 0));
        }
        // Lets the invulnerability from a landed hit run out; otherwise the next failed hack would
        // find the player protected and the expected 15 would not be reached.
        harness.step(PAST_INVULNERABILITY);
    }
    EXPECT_GT(successes, 0);
    EXPECT_GT(failures, 0);

    // A failure may hurt without the "DAMAGED" text.
    for (uint64_t s = 1;; ++s) {
        Rng twin(s);
        if (Game::luck_based_value(1, 10, twin.randf(), state().luck_factor, state().difficulty_level) > 3) continue;
        seed(s);
        record.hit_points = 16;
        size_t texts_before = texts_over(*player).size();
        EXPECT_FALSE(RoomUtils::try_hacking(*player, true, false));
        EXPECT_EQ(record.hit_points, 15);
        EXPECT_EQ(texts_over(*player).size(), texts_before);
        break;
    }
}

TEST_F(RoomUtilsTest, AConversationEndsAtTheFirstMissingText) {
    // The first conversation has texts 1, 2 and 4, so the gap at 3 ends it and 4 is not reached.
    // The second has no text 1 and is therefore empty, just like the third, which has none at all.
    TranslationServer::instance().add_csv(
        "key,en\nROOM_UTILS_TEST_1_MSG_1,One\nROOM_UTILS_TEST_1_MSG_2,Two\nROOM_UTILS_TEST_1_MSG_4,Four\n"
        "ROOM_UTILS_TEST_2_MSG_2,Late\n");
    EXPECT_EQ(RoomUtils::get_all_message_keys("ROOM_UTILS_TEST_1_MSG"),
              (std::vector<std::string>{"ROOM_UTILS_TEST_1_MSG_1", "ROOM_UTILS_TEST_1_MSG_2"}));
    EXPECT_TRUE(RoomUtils::get_all_message_keys("ROOM_UTILS_TEST_2_MSG").empty());
    EXPECT_TRUE(RoomUtils::get_all_message_keys("ROOM_UTILS_TEST_3_MSG").empty());
}

TEST_F(RoomUtilsTest, EveryTextShownOverAPlayerHasItsEnglishText) {
    ASSERT_TRUE(TranslationServer::instance().load_directory(test::asset_directory() / "translations"));
    for (const char* key : {"HACKED", "KEY_USED", "NO_KEY"}) {
        // Asks for the English text by name, so the result does not depend on the language
        // currently set.
        EXPECT_FALSE(TranslationServer::instance().text_in("en", key).empty()) << key;
    }
}

}  // namespace
}  // namespace qv
