/*
 * Checks what hurt_enemy delivers to an enemy that records its hits in order. Damage depends on
 * the global generator, so several tests set its state, call hurt_enemy and compare the hit with
 * replay, which makes the same draws from the same state. That also pins the order and number of
 * draws, since an extra one would shift the critical result. The last test starts one step
 * earlier, from the signals the weapons emit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/rng.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "support/player_harness.hpp"
#include "support/test_items.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

using test::PlayerHarness;
using test::RecordingEnemy;
using test::TestItem;

// The draws `hurt_enemy` makes, replayed from the same generator state.
struct Expected {
    int damage;
    bool is_critical;
};

// Must draw in the same order as hurt_enemy: the damage roll first, then the critical. The &&
// skips the second draw when the damage is zero, which the virus test relies on. The cast cuts off
// the fraction after the critical factor is applied, not before.
Expected replay(uint64_t state, int base, double damage_factor, double critical_chance, double critical_factor) {
    Rng rng(state);
    double damage = base * damage_factor * rng.randf_range(0.9, 1.1);
    bool critical = damage > 0.0 && rng.randf() <= critical_chance;
    if (critical) damage *= critical_factor;
    return {static_cast<int>(damage), critical};
}

class PlayerHurtEnemyTest : public ::testing::Test {
protected:
    PlayerHurtEnemyTest() {
        player = harness.add_player();
        enemy = harness.add_enemy({800, 400});
    }
    // The generator is global, so a state fixed by one test would otherwise make later tests in
    // the same process predictable.
    ~PlayerHurtEnemyTest() override { global_rng().randomize(); }

    // Takes a plain function pointer, so just lambdas without captures fit. The returned item is
    // the one the player holds, and a test can change its fields later and see the effect at the
    // next hit.
    std::shared_ptr<TestItem> hold(void (*setup)(TestItem&)) {
        auto item = std::make_shared<TestItem>();
        setup(*item);
        player->add_item(item);
        return item;
    }

    // A node that is no enemy, for a damage report the items must not count.
    Node2D* weapon_wall() { return harness.arena().add_wall(Rect2(100, 100, 10, 10)); }

    PlayerHarness harness;
    Player* player = nullptr;
    RecordingEnemy* enemy = nullptr;
};

TEST_F(PlayerHurtEnemyTest, DamageIsFactorTimesARollWithACriticalChance) {
    hold([](TestItem& item) {
        item.damage = {1.5};
        item.critical_chance = {1, 0.2};
        item.critical_damage = {2};
    });
    // The initial values fold to a critical chance of 0.1 + 0.2 = 0.3 and a critical factor of 1.5
    // * 2 = 3.0, which are the numbers passed to replay.
    int criticals = 0;
    for (uint64_t state = 1; state <= 200; ++state) {
        global_rng().set_state(state);
        player->hurt_enemy(120, *enemy);
        Expected expected = replay(state, 120, 1.5, 0.3, 3.0);
        // Fatal, because back() on an empty list would be undefined. It also shows that one call
        // makes exactly one hit.
        ASSERT_EQ(enemy->hits.size(), static_cast<size_t>(state));
        const auto& hit = enemy->hits.back();
        EXPECT_EQ(hit.player, player) << state;
        EXPECT_EQ(hit.damage, expected.damage) << state;
        EXPECT_EQ(hit.is_critical, expected.is_critical) << state;
        // 120 * 1.5 = 180, and the roll of 0.9 to 1.1 gives 162 to 198. A critical triples that to
        // 486 to 594.
        EXPECT_GE(hit.damage, expected.is_critical ? 486 : 162) << state;
        EXPECT_LE(hit.damage, expected.is_critical ? 594 : 198) << state;
        criticals += hit.is_critical;
    }
    // About three in ten.
    EXPECT_GT(criticals, 35);
    EXPECT_LT(criticals, 85);
}

TEST_F(PlayerHurtEnemyTest, ItemsAddDamageOverTimeScaledByTheirFactor) {
    hold([](TestItem& item) {
        item.dot = {2};
        item.poison = true;
        item.fire = true;
        item.bleeding = true;
        item.dot_limit = 3;
        item.confusion = true;
        item.slow_down = true;
    });
    global_rng().set_state(7);
    player->hurt_enemy(100, *enemy);
    ASSERT_EQ(enemy->hits.size(), 1u);
    const auto& hit = enemy->hits[0];
    // With a factor of 2 these are twice 25, 35 and 20. They are exact whatever the state, so the
    // damage roll does not touch them.
    EXPECT_EQ(hit.poison_damage, 50);
    EXPECT_EQ(hit.fire_damage, 70);
    EXPECT_EQ(hit.bleeding_damage, 40);
    EXPECT_EQ(hit.additional_dot_limit, 3);
    EXPECT_TRUE(hit.apply_confusion);
    EXPECT_TRUE(hit.apply_slow_down);
    EXPECT_FALSE(hit.apply_virus);
}

TEST_F(PlayerHurtEnemyTest, TheVirusSpreadsOnCriticalHitsOnly) {
    auto item = hold([](TestItem& held) { held.virus = true; });
    item->critical_chance = {0};  // folded to the 0.1 floor
    // The floor leaves one hit in ten critical, so the test looks for a state whose second draw
    // misses instead of relying on a chance of zero.
    uint64_t plain_state = 1;
    while (replay(plain_state, 100, 1.0, 0.1, 1.5).is_critical) ++plain_state;
    global_rng().set_state(plain_state);
    player->hurt_enemy(100, *enemy);
    EXPECT_FALSE(enemy->hits.back().apply_virus);

    // 0.1 + 1 is capped at 1.0, so the next hit is critical from whatever state the generator is
    // in.
    item->critical_chance = {1, 1};
    player->hurt_enemy(100, *enemy);
    EXPECT_TRUE(enemy->hits.back().is_critical);
    EXPECT_TRUE(enemy->hits.back().apply_virus);

    // A zero base damage never crits, so it never spreads the virus, and makes no critical draw.
    global_rng().set_state(99);
    player->hurt_enemy(0, *enemy);
    EXPECT_FALSE(enemy->hits.back().is_critical);
    EXPECT_FALSE(enemy->hits.back().apply_virus);
    // The damage roll is still made for a base of zero, so the state must have moved by exactly
    // one draw.
    Rng one_draw(99);
    one_draw.randf();
    EXPECT_EQ(global_rng().get_state(), one_draw.get_state());
}

TEST_F(PlayerHurtEnemyTest, ACriticalHitWithBleedOnCritAddsFiveBleedingStacks) {
    hold([](TestItem& item) {
        item.critical_chance = {1, 1};
        item.dot = {1.5};
        item.dot_limit = 2;
    });
    player->add_item(create_item(item_id_v<BleedOnCritItem>));
    player->hurt_enemy(100, *enemy);
    // The blow itself comes first, then five separate hits that carry bleeding and nothing else.
    ASSERT_EQ(enemy->hits.size(), 6u);
    EXPECT_TRUE(enemy->hits[0].is_critical);
    EXPECT_EQ(enemy->hits[0].bleeding_damage, 0);
    for (size_t i = 1; i < 6; ++i) {
        const auto& stack = enemy->hits[i];
        EXPECT_EQ(stack.damage, 0);
        EXPECT_FALSE(stack.is_critical);
        // 20 at a factor of 1, times 1.5.
        EXPECT_EQ(stack.bleeding_damage, 30);
        EXPECT_EQ(stack.additional_dot_limit, 2);
        EXPECT_EQ(stack.poison_damage + stack.fire_damage, 0);
        EXPECT_FALSE(stack.apply_confusion || stack.apply_slow_down || stack.apply_virus);
    }
}

TEST_F(PlayerHurtEnemyTest, AGhostHitsWithTheInitialFactorsAndNoStatusButForcedBleedingStays) {
    hold([](TestItem& item) {
        item.damage = {3};
        item.dot = {2};
        item.poison = true;
        item.virus = true;
    });
    // The item was taken while alive; its factors stop counting as soon as the hit points are
    // zero. The blow uses 1.0 instead of 3, and the forced stacks bleed 20 instead of 40.
    player->state->hit_points = 0;
    global_rng().set_state(5);
    player->hurt_enemy(100, *enemy, true);
    Expected expected = replay(5, 100, 1.0, 0.1, 1.5);
    ASSERT_EQ(enemy->hits.size(), 6u);
    EXPECT_EQ(enemy->hits[0].damage, expected.damage);
    EXPECT_EQ(enemy->hits[0].poison_damage, 0);
    EXPECT_FALSE(enemy->hits[0].apply_virus);
    EXPECT_EQ(enemy->hits[1].bleeding_damage, 20);
    EXPECT_EQ(enemy->hits[1].additional_dot_limit, 0);
}

TEST_F(PlayerHurtEnemyTest, ASpectralEnemyTakesNothingAndNothingIsDrawn) {
    enemy->set_spectral(true);
    global_rng().set_state(3);
    player->hurt_enemy(100, *enemy);
    EXPECT_TRUE(enemy->hits.empty());
    // An unchanged state proves that the call returned before its first draw.
    EXPECT_EQ(global_rng().get_state(), 3u);
}

TEST_F(PlayerHurtEnemyTest, ReportsOfEveryWeaponReachTheItemsAndTheEnemy) {
    auto item = hold([](TestItem&) {});
    for (ModularWeapon* weapon : {&player->get_main_weapon(), &player->get_extra_weapon(), &player->get_ghost_weapon(),
                                  &player->get_bomb_weapon()}) {
        weapon->damaged.emit(*enemy, 120);
    }
    // One hit for each of the four weapons, counted by the item and recorded by the enemy.
    EXPECT_EQ(item->hits, 4);
    EXPECT_EQ(enemy->hits.size(), 4u);
    // What is no enemy is not the items' business.
    player->get_main_weapon().damaged.emit(*weapon_wall(), 120);
    EXPECT_EQ(item->hits, 4);

    for (ModularWeapon* weapon : {&player->get_main_weapon(), &player->get_extra_weapon(), &player->get_ghost_weapon()}) {
        weapon->on_projectile_shoot.emit();
    }
    EXPECT_EQ(item->shots, 3);
}

}  // namespace
}  // namespace qv
