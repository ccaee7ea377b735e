/*
 * Checks flame trails and poison puddles lying on the ground: whom they touch, how often and how
 * hard they hurt, and when they vanish. The fixture places patches among the arena's effects with
 * an optional player or enemy as owner, and that owner settles the collision mask. The tests then
 * run frames at 60 a second and read the hits kept by a counting enemy or the hearts left in the
 * player's record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../weapon/impact_fixture.hpp"
#include "effects/flame_trail.hpp"
#include "effects/poison_puddle.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"

namespace qv {
namespace {

using test::CountingEnemy;

class GroundPatchesTest : public test::ImpactFixture {
protected:
    // Owner and position are set before add_child, so the patch enters the arena complete. The
    // arena owns it from then on; the returned pointer is borrowed and dangles once the patch
    // frees itself, so tests that outlast a patch wrap it in a WeakRef.
    template <typename T>
    T* place(Vec2 at, Player* player = nullptr, Enemy* enemy = nullptr) {
        auto patch = make_node<T>();
        patch->player = player;
        patch->enemy = enemy;
        patch->set_position(at);
        return arena_->effects().add_child(std::move(patch));
    }

    // Stands far from the spots where the patches are laid, so it is not caught in them itself.
    // The 600 hit points give damage by size a known result.
    test::TestEnemy* owner_enemy(bool virused = false, bool spectral = false) {
        auto* enemy = arena_->add_child(make_node<test::TestEnemy>());
        enemy->set_position({950, 750});
        if (virused) enemy->hurt({.apply_virus = true});
        if (spectral) enemy->set_spectral(true);
        enemy->max_hit_points = 600;
        return enemy;
    }
};

TEST_F(GroundPatchesTest, TheOwnerDecidesWhomAPatchTouches) {
    Player* player = make_player({50, 50});
    // The mask is the expected result: a virus turns an enemy's patches against other enemies, a
    // spectral owner empties the mask, and a patch without an owner goes for players.
    struct Case {
        const char* name;
        bool by_player;
        bool by_enemy;
        bool virused;
        bool spectral;
        uint32_t mask;
    } cases[] = {
        {"a player's", true, false, false, false, layer_bit(CollisionLayers::ENEMIES)},
        {"an enemy's", false, true, false, false, layer_bit(CollisionLayers::PLAYERS)},
        {"a virused enemy's", false, true, true, false, layer_bit(CollisionLayers::ENEMIES)},
        {"a spectral enemy's", false, true, false, true, 0u},
        {"nobody's", false, false, false, false, layer_bit(CollisionLayers::PLAYERS)},
    };
    for (const Case& c : cases) {
        Enemy* enemy = c.by_enemy ? owner_enemy(c.virused, c.spectral) : nullptr;
        auto* flame = place<FlameTrail>({100, 100}, c.by_player ? player : nullptr, enemy);
        auto* puddle = place<PoisonPuddle>({100, 100}, c.by_player ? player : nullptr, enemy);
        EXPECT_EQ(flame->get_collision_mask(), c.mask) << c.name;
        EXPECT_EQ(puddle->get_collision_mask(), c.mask) << c.name;
    }
}

// Laid every tick along a dash for 2 s: each patch looks round only five times a second, and
// an enemy on the path is burnt by each patch at most once every 1.3 s.
TEST_F(GroundPatchesTest, ATrailLaidEveryTickChecksFiveTimesASecondAndBurnsAtItsOwnRate) {
    Player* player = make_player({50, 50});
    CountingEnemy* enemy = add_enemy({540, 400});
    std::vector<WeakRef<FlameTrail>> trail;
    std::vector<int> placed_at;
    const int ticks = 120;
    for (int tick = 0; tick < ticks; ++tick) {
        // At 4 px a tick the trail runs from x = 300 to 776 and passes the enemy at 540 on tick
        // 60.
        trail.emplace_back(place<FlameTrail>({300.0f + 4.0f * tick, 400.0f}, player));
        placed_at.push_back(tick);
        frames(1);
    }
    for (int tick = 0; tick < 3 * 60; ++tick) {
        for (size_t i = 0; i < trail.size(); ++i) {
            if (FlameTrail* patch = trail[i].get()) {
                // Age in seconds since this patch was laid. At 1.0 s it may have looked round at
                // most 5 + 1 = 6 times.
                const double age = (ticks + tick - placed_at[i]) / 60.0;
                EXPECT_LE(patch->get_check_count(), static_cast<int>(age * 5.0) + 1) << "patch " << i;
            }
        }
        frames(1);
    }
    // The patches within reach of the enemy's body (12 + 11 px either side of it).
    int in_reach = 0;
    // The distance is under 23 for ticks 55 to 65, so 11 patches are in reach and between 11 and
    // 44 burns are accepted.
    for (int tick = 0; tick < ticks; ++tick) in_reach += std::abs(300.0f + 4.0f * tick - 540.0f) < 23.0f ? 1 : 0;
    ASSERT_GT(in_reach, 5);
    EXPECT_GE(enemy->hits.size(), static_cast<size_t>(in_reach));
    // 4.3 s of life each: at most four burns a patch, far from one a tick.
    EXPECT_LE(enemy->hits.size(), static_cast<size_t>(in_reach * 4));
    for (const EnemyHit& hit : enemy->hits) {
        EXPECT_EQ(hit.fire_damage, 35);
        EXPECT_EQ(hit.player, player) << "the burn is the player's";
    }
}

TEST_F(GroundPatchesTest, OnePatchBurnsAnEnemyEveryOnePointThreeSecondsAtMost) {
    Player* player = make_player({50, 50});
    CountingEnemy* enemy = add_enemy({500, 400});
    place<FlameTrail>({500, 400}, player);
    std::vector<int> burnt_at;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        const size_t before = enemy->hits.size();
        frames(1);
        if (enemy->hits.size() > before) burnt_at.push_back(frame);
    }
    ASSERT_EQ(burnt_at.size(), 3u) << "at 0.2, about 1.6 and about 3.0 s, then it is gone";
    // The first burn comes at frame 12. Checks are 12 frames apart, so the 78 frame wait ends at
    // the next check, 84 frames on: frames 96 and 180. The one after, at 264, would be past the
    // patch's 4.3 s.
    EXPECT_NEAR(burnt_at[0], 12, 1);
    for (size_t i = 1; i < burnt_at.size(); ++i) EXPECT_GE(burnt_at[i] - burnt_at[i - 1], 78);
}

TEST_F(GroundPatchesTest, AVirusedEnemysPatchesHurtOtherEnemiesBySizeAndPlayersOfTheOtherSideOnce) {
    Enemy* virused = owner_enemy(true);
    CountingEnemy* target = add_enemy({500, 400});
    place<FlameTrail>({500, 400}, nullptr, virused);
    place<PoisonPuddle>({500, 400}, nullptr, virused);
    // 20 frames cover the first check at 0.2 s but no second burn, so flame and puddle give one
    // hit each.
    frames(20);
    ASSERT_EQ(target->hits.size(), 2u);
    int fire = 0;
    int poison = 0;
    // Summed over both hits, so it does not matter which patch strikes first.
    for (const EnemyHit& hit : target->hits) {
        fire += hit.fire_damage;
        poison += hit.poison_damage;
    }
    EXPECT_EQ(fire, 42) << "int(35 x 600 / 500)";
    EXPECT_EQ(poison, 30) << "int(25 x 600 / 500)";

    Player* player = make_player({300, 300});
    const int64_t hearts = record().hit_points;
    // Without the virus this owner's puddle goes for players, and it costs one heart although the
    // owner has the same 600 hit points.
    Enemy* hostile = owner_enemy();
    place<PoisonPuddle>({300, 300}, nullptr, hostile);
    frames(20);
    EXPECT_EQ(record().hit_points, hearts - 1);
    (void)player;
}

TEST_F(GroundPatchesTest, NoFlameEverHurtsAPyromaniac) {
    record().add_item_id(item_id_v<PyromaniacItem>);
    make_player({300, 300});
    const int64_t hearts = record().hit_points;
    // One flame of an enemy and one of nobody: both kinds go for players, so only the item can
    // keep the hearts unchanged.
    place<FlameTrail>({300, 300}, nullptr, owner_enemy());
    place<FlameTrail>({300, 300});
    frames(60);
    EXPECT_EQ(record().hit_points, hearts);
}

TEST_F(GroundPatchesTest, APatchOfAnEnemyThatDiesOrTurnsSpectralStopsAtOnce) {
    make_player({300, 300});
    const int64_t hearts = record().hit_points;
    Enemy* enemy = owner_enemy();
    auto* flame = place<FlameTrail>({300, 300}, nullptr, enemy);
    // Turned spectral after the flame is laid, so the flame must follow its owner's change and not
    // just read it once.
    enemy->set_spectral(true);
    frames(30);
    EXPECT_EQ(record().hit_points, hearts) << "a spectral owner's patch hurts nobody";
    EXPECT_EQ(flame->get_collision_mask(), 0u);
    WeakRef<FlameTrail> alive(flame);
    // Sent by hand while the enemy still exists, so the flame ends through the signal and not
    // through a freed owner. At 70 frames in all it is also far from its own end.
    event_bus().enemy_death.emit(enemy->get_global_position(), *enemy);
    frames(40);
    EXPECT_FALSE(alive.is_valid()) << "faded out with its owner";
}

TEST_F(GroundPatchesTest, TheLiveFlameCapPushesOutTheOldest) {
    for (bool full_fps : {true, false}) {
        game().is_full_fps = full_fps;
        const size_t cap = full_fps ? FlameTrail::MAX_LIVE : FlameTrail::MAX_LIVE_SLOW;
        std::vector<WeakRef<FlameTrail>> trail;
        // Lays cap + 1 flames, one too many, so index 0 must go while 1 and cap, the oldest and
        // newest allowed, stay.
        for (size_t i = 0; i <= cap; ++i) trail.emplace_back(place<FlameTrail>({10.0f, 10.0f}));
        frames(40);
        EXPECT_FALSE(trail[0].is_valid()) << cap;
        EXPECT_TRUE(trail[1].is_valid()) << cap;
        EXPECT_TRUE(trail[cap].is_valid()) << cap;
        // Clears the survivors so that they do not count against the cap of the second round; the
        // frame below carries out the deletion.
        for (const auto& entry : trail) {
            if (FlameTrail* patch = entry.get()) patch->queue_free();
        }
        frames(1);
    }
    // The loop ends with the flag false, so it is set back here.
    game().is_full_fps = true;
}

}  // namespace
}  // namespace qv
