/*
 * Checks how the items a player holds combine into the numbers and flags its getters report. Each
 * test gives a player made by the harness its items, then reads the getters back. A test item's
 * statistic is a pair, factor first and addend second, applied to the running value in pick-up
 * order: damage 1.0 through {1, 0.5} then {2} gives 3.0, and the reverse order gives 2.5. Bounds,
 * the stat-down defense and having no hit points can each change that result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entities/items/item_catalog.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "support/player_harness.hpp"
#include "support/test_items.hpp"

namespace qv {
namespace {

using test::PlayerHarness;
using test::StatChange;
using test::TestItem;

// The defaults are a player's statistics without items, so a case names just the fields its items
// change. The critical chance starts at 0.1 and the critical factor at 1.5, not at 1.0 like the
// others.
struct Stats {
    int dashes = Player::INITIAL_NB_DASHES;
    double speed = 1.0, damage = 1.0, dot = 1.0, fire_rate = 1.0, range = 1.0;
    double critical_chance = 0.1, critical_damage = 1.5;
};

// The values are matched to the fields of Stats by position. Nearly all are doubles, so reordering
// the fields or these calls would still compile and compare the wrong pairs.
Stats stats_of(Player& player) {
    return {player.get_nb_dashes(),       player.get_speed_factor(), player.get_damage_factor(),
            player.get_dot_damage_factor(), player.get_fire_rate_factor(), player.get_range_factor(),
            player.get_critical_chance(),   player.get_critical_damage_factor()};
}

// Uses the non-fatal EXPECT forms so that one run shows each statistic that differs. The
// comparison allows a few units in the last place, since sums such as 0.1 + 0.15 need not equal
// the literal 0.25 bit for bit.
void expect_stats(const Stats& actual, const Stats& expected) {
    EXPECT_EQ(actual.dashes, expected.dashes);
    EXPECT_DOUBLE_EQ(actual.speed, expected.speed);
    EXPECT_DOUBLE_EQ(actual.damage, expected.damage);
    EXPECT_DOUBLE_EQ(actual.dot, expected.dot);
    EXPECT_DOUBLE_EQ(actual.fire_rate, expected.fire_rate);
    EXPECT_DOUBLE_EQ(actual.range, expected.range);
    EXPECT_DOUBLE_EQ(actual.critical_chance, expected.critical_chance);
    EXPECT_DOUBLE_EQ(actual.critical_damage, expected.critical_damage);
}

using Setup = std::function<void(TestItem&)>;

// One held item of the list: a test item, or a catalogue item by id (a marker).
struct Held {
    Setup setup;
    int catalogue_id = 0;
};

Held item(Setup setup) { return {std::move(setup), 0}; }
Held marker(int id) { return {nullptr, id}; }

TEST(PlayerFolding, ItemListsGiveTheirStatistics) {
    struct Case {
        const char* name;
        std::vector<Held> items;
        Stats expected;
        bool drone_boost = false;
    };
    const int stat_down_defense = item_id_v<StatDownDefenseItem>;
    const int pyromaniac = item_id_v<PyromaniacItem>;
    const Case cases[] = {
        {"no item: the initial statistics", {}, {}},
        {"each statistic through one item",
         {item([](TestItem& i) {
             // Two initial dashes times 1 plus 1 make 3. Likewise the critical chance is 0.1 +
             // 0.15 = 0.25 and the critical damage 1.5 * 2 = 3.0.
             i.dashes = {1, 1};
             i.speed = {1.5};
             i.damage = {2};
             i.dot = {1, 0.5};
             i.fire_rate = {1.2};
             i.range = {0.5};
             i.critical_chance = {1, 0.15};
             i.critical_damage = {2};
         })},
         {3, 1.5, 2.0, 1.5, 1.2, 0.5, 0.25, 3.0}},
        {"pick-up order: plus then times",
         {item([](TestItem& i) { i.damage = {1, 0.5}; }), item([](TestItem& i) { i.damage = {2}; })},
         {.damage = 3.0}},
        {"pick-up order: times then plus",
         {item([](TestItem& i) { i.damage = {2}; }), item([](TestItem& i) { i.damage = {1, 0.5}; })},
         {.damage = 2.5}},
        {"stat-down defense ignores a lowering",
         {marker(stat_down_defense), item([](TestItem& i) { i.damage = {0.3}; })},
         {}},
        {"stat-down defense keeps a raising",
         {marker(stat_down_defense), item([](TestItem& i) { i.damage = {2}; })},
         {.damage = 2.0}},
        {"stat-down defense lets a starting item lower",
         {marker(stat_down_defense), item([pyromaniac](TestItem& i) {
              // Standing for this id makes it a starting item, which the defense lets through. The
              // damage of {0.3} two cases above stands for no such item and is ignored.
              i.stands_for = pyromaniac;
              i.fire_rate = {0.5};
          })},
         {.fire_rate = 0.5}},
        {"the defense also ignores lowerings taken before it",
         {item([](TestItem& i) { i.speed = {0.5}; }), marker(stat_down_defense)},
         {}},
        {"lower bounds",
         {item([](TestItem& i) {
             // Each value falls under its floor: 2 - 5 gives -3 dashes, held at 0, and the factors
             // reach 0 or less, held at 0.1. The critical chance also stops at 0.1, its initial
             // value.
             i.dashes = {1, -5};
             i.speed = {0};
             i.damage = {0};
             i.dot = {-1};
             i.fire_rate = {0};
             i.range = {0};
             i.critical_chance = {1, -1};
             i.critical_damage = {0};
         })},
         {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
        {"upper bounds",
         {item([](TestItem& i) {
             // 2 + 5 dashes stop at 4, a fire rate of 10 stops at 3.0 and a chance of 0.1 + 5
             // stops at 1.0.
             i.dashes = {1, 5};
             i.fire_rate = {10};
             i.critical_chance = {1, 5};
         })},
         {.dashes = 4, .fire_rate = 3.0, .critical_chance = 1.0}},
        {"the drone boost", {item([](TestItem& i) { i.fire_rate = {2}; })}, {.fire_rate = 2.6}, true},
        {"the drone boost within the bound", {item([](TestItem& i) { i.fire_rate = {2.5}; })}, {.fire_rate = 3.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh player for each case, so that no item or boost carries over to the next row.
        PlayerHarness harness;
        Player* player = harness.add_player();
        for (const Held& held : c.items) {
            // A marker has an empty function here, which tests false and sends it to the
            // catalogue.
            if (held.setup) {
                auto test_item = std::make_shared<TestItem>();
                held.setup(*test_item);
                player->add_item(test_item);
            } else {
                player->add_item(create_item(held.catalogue_id));
            }
        }
        if (c.drone_boost) player->enable_drone_boost();
        expect_stats(stats_of(*player), c.expected);
    }
}

// At zero hit points only the dashes still follow the items, 2 + 1 = 3. The flag_requests count of
// 0 shows that the item is not even asked for its status flags.
TEST(PlayerFolding, AGhostHasTheInitialStatisticsButItsDashes) {
    PlayerHarness harness;
    PlayerState dead;
    dead.hit_points = 0;
    Player* player = harness.add_player(dead);
    auto boost = std::make_shared<TestItem>();
    boost->dashes = {1, 1};
    boost->damage = {3};
    boost->critical_chance = {1, 0.5};
    boost->poison = true;
    boost->dot_limit = 2;
    boost->spectral = true;
    player->add_item(boost);

    Stats expected;
    expected.dashes = 3;
    expect_stats(stats_of(*player), expected);
    EXPECT_FALSE(player->does_apply_poison());
    EXPECT_FALSE(player->does_fire_spectral_projectiles());
    EXPECT_EQ(player->get_additional_dot_limit(), 0);
    EXPECT_EQ(boost->flag_requests, 0);
}

TEST(PlayerFolding, AStatusFlagStopsAtTheFirstItemThatAnswersYes) {
    PlayerHarness harness;
    Player* player = harness.add_player();
    auto first = std::make_shared<TestItem>();
    auto second = std::make_shared<TestItem>();
    second->bleeding = true;
    auto third = std::make_shared<TestItem>();
    third->bleeding = true;
    for (const auto& held : {first, second, third}) player->add_item(held);

    EXPECT_TRUE(player->does_apply_bleeding());
    EXPECT_EQ(first->flag_requests, 1);
    EXPECT_EQ(second->flag_requests, 1);
    EXPECT_EQ(third->flag_requests, 0);
    // Nobody answers yes to fire, so the search goes through the whole list and reaches the third
    // item for the first time.
    EXPECT_FALSE(player->does_apply_fire());
    EXPECT_EQ(third->flag_requests, 1);
}

// The limits are summed as 2 + 3 - 1 = 4. If the defense dropped the lowering, as it does for the
// factors, the sum would be 5.
TEST(PlayerFolding, TheDamageOverTimeLimitAddsUpWithoutTheDefenseRule) {
    PlayerHarness harness;
    Player* player = harness.add_player();
    player->add_item(create_item(item_id_v<StatDownDefenseItem>));
    for (int limit : {2, 3, -1}) {
        auto held = std::make_shared<TestItem>();
        held->dot_limit = limit;
        player->add_item(held);
    }
    EXPECT_EQ(player->get_additional_dot_limit(), 4);
}

}  // namespace
}  // namespace qv
