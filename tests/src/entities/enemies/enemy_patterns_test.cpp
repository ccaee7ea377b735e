#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/catalog.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/timer.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/enemies/enemy.hpp"
#include "enemy_fixture.hpp"
#include "utils/handoff.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile.hpp"

namespace qv {
namespace {

using test::EnemyTest;
using test::ScriptedEnemy;
using test::StandIns;

// Every scene the library places by path that is not built yet: the action does nothing visible
// until its scene is registered. When one lands, take it off this list.
const std::vector<std::string> PENDING = {
    Enemy::SHIELD_ASSIST, Enemy::LASER_BALL_ASSIST, Enemy::FLAIL_ASSIST,
    Enemy::EXPLODING_SQUIRREL_ASSIST, Enemy::DRONE_ASSIST, Enemy::SKULLFLAME_ASSIST,
};

// A listed scene that gets registered fails here, which forces the list to shrink with the
// catalogue. The two effects are checked the other way round.
TEST(EnemyAssetsTest, ScenesStillToComeAreListedAndTheOthersAreRegistered) {
    register_catalog(assets());
    for (const std::string& path : PENDING) EXPECT_FALSE(assets().has(path)) << path << " has landed: take it off the list";
    for (const char* path : {Enemy::DUST_DEATH_EFFECT, Enemy::BATTLE_END_DUST_EFFECT}) EXPECT_TRUE(assets().has(path)) << path;
}

class EnemyPatternsTest : public EnemyTest {
protected:
    size_t named(Node& layer, const std::string& name) {
        size_t n = 0;
        for (const auto& child : layer.get_children()) n += child->get_name() == name ? 1 : 0;
        return n;
    }
    // The list follows the order of the layer's children, and the fan test reads index 0 as the
    // first shot. Children that are not projectiles are skipped.
    std::vector<Vec2> shot_directions() {
        std::vector<Vec2> list;
        for (const auto& child : harness.arena().projectiles().get_children()) {
            if (auto* shot = dynamic_cast<Projectile*>(child.get())) list.push_back(shot->direction);
        }
        return list;
    }
};

// A plain fan puts shot i at (i - n / 2) * 0.2 with whole-number division, so an even count leans
// to the negative side: four shots start at -0.4 and end at 0.2. A reversed fan starts at -(n / 2)
// * 0.1, climbs n / 2 steps of 0.2 and then comes back down: four shots give -0.2, 0, 0.2, 0.
TEST(EnemyFanTest, FanAnglesForTheCountsEnemiesUse) {
    struct Case {
        int number;
        bool reversed;
        std::vector<double> angles;
    } cases[] = {
        {3, false, {-0.2, 0, 0.2}},
        {4, false, {-0.4, -0.2, 0, 0.2}},
        {9, false, {-0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8}},
        {10, false, {-1.0, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8}},
        {3, true, {-0.1, 0.1, -0.1}},
        {4, true, {-0.2, 0, 0.2, 0}},
        {10, true, {-0.5, -0.3, -0.1, 0.1, 0.3, 0.5, 0.3, 0.1, -0.1, -0.3}},
        {11, true, {-0.5, -0.3, -0.1, 0.1, 0.3, 0.5, 0.3, 0.1, -0.1, -0.3, -0.5}},
    };
    for (const Case& c : cases) {
        auto angles = Enemy::fan_angles(c.number, c.reversed);
        ASSERT_EQ(angles.size(), c.angles.size()) << c.number;
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-9) << c.number << " shot " << i;
    }
    auto fifty = Enemy::fan_angles(50, false);
    EXPECT_NEAR(fifty.front(), -5.0, 1e-9);
    EXPECT_NEAR(fifty.back(), 4.8, 1e-9);
    // Half of twenty is ten, so the sweep starts at -1.0, peaks at 1.0 on index 10, and nine steps
    // back down leave the last shot at 1.0 - 1.8 = -0.8.
    auto twenty = Enemy::fan_angles(20, true);
    EXPECT_NEAR(twenty[10], 1.0, 1e-9);
    EXPECT_NEAR(twenty.back(), -0.8, 1e-9);
    auto thirty = Enemy::fan_angles(30, true);
    EXPECT_NEAR(thirty[15], 1.5, 1e-9);
    EXPECT_NEAR(thirty.back(), -1.3, 1e-9);
    EXPECT_TRUE(Enemy::fan_angles(0, false).empty());
}

TEST_F(EnemyPatternsTest, AFanFiresOneShotEveryWaitTurnedClockwise) {
    auto* enemy = add_enemy({500, 400});
    enemy->_fire_angle(3, false, nullptr, {1, 0}, 0.1);
    harness.frames(1);
    ASSERT_EQ(shot_directions().size(), 1u) << "the first shot at once";
    // The other two shots are due about 0.1 and 0.2 s after the first. The longer step leaves room
    // for late frames and would also show a fourth shot.
    harness.step(0.4);
    auto directions = shot_directions();
    ASSERT_EQ(directions.size(), 3u);
    EXPECT_TRUE(directions[0].is_equal_approx(Vec2(1, 0).rotated(-0.2), 1e-3f));
    EXPECT_GT(directions[2].y, 0.0f) << "positive turns clockwise on screen, y down";

    // A zero direction fires nothing and starts nothing.
    const size_t running = enemy->tasks().running_count();
    enemy->_fire_angle(10, false, nullptr, {0, 0});
    EXPECT_EQ(enemy->tasks().running_count(), running);
}

TEST_F(EnemyPatternsTest, AStaircaseFiresThirtyShotsOverAboutSixSeconds) {
    auto* enemy = add_enemy({500, 400});
    int shots = 0;
    Lifetime counter;
    // Counts the announcements on the bus rather than the nodes in the layer, so the total does
    // not depend on how long a shot lives.
    event_bus().create_projectile.connect(&counter, [&shots](Handoff<Node2D>&) { ++shots; });
    enemy->_fire_stairs();
    // Six seconds of waits; each may end a frame late.
    harness.step(5.5);
    EXPECT_GT(enemy->tasks().running_count(), 0u);
    EXPECT_LT(shots, 30);
    // Brings the total to 7 s. Even thirty waits that each end a frame of 1/60 s late add only
    // half a second to the six.
    harness.step(1.5);
    EXPECT_EQ(enemy->tasks().running_count(), 0u);
    EXPECT_EQ(shots, 30);
}

TEST_F(EnemyPatternsTest, TheNearestTargetQueriesAndTheirDeadZones) {
    Player* player = harness.add_player({}, {504, 400});
    auto* enemy = add_enemy({500, 400});
    EXPECT_TRUE(enemy->_get_direction_to_nearest_player().is_zero()) << "4 px away";
    player->set_global_position({600, 400});
    EXPECT_TRUE(enemy->_get_direction_to_nearest_player().is_equal_approx({1, 0}));
    EXPECT_TRUE(enemy->get_aleatory_position().is_zero()) << "a definite walk clears the wander point";

    // The nearer of two candidates, whichever comes first.
    harness.add_player({}, {500, 350});
    // The first player stands 100 px away and the second 50 px, so a search that kept its first
    // candidate would answer (600, 400).
    EXPECT_EQ(enemy->_get_nearest_player_or_decoy_position(), Vec2(500, 350));

    // Nobody alive and no decoy: it wanders. A target at the origin counts as none.
    for (const auto& entry : harness.arena().players) entry->state->hit_points = 0;
    Vec2 wander = enemy->_get_direction_to_nearest_player();
    EXPECT_FALSE(wander.is_zero());
    // The wander point doubles as a flag: zero means the enemy has a definite goal, anything else
    // that it is wandering.
    EXPECT_FALSE(enemy->get_aleatory_position().is_zero());
    auto decoy = make_node<Node2D>("Decoy");
    auto* placed = harness.arena().add_child(std::move(decoy));
    harness.arena().decoys.emplace_back(placed);
    // The decoy has not been moved yet and stands at (0, 0), which is also the answer for having
    // no target. It counts once it is moved away from there.
    EXPECT_TRUE(enemy->_get_nearest_player_or_decoy_position().is_zero());
    placed->set_global_position({800, 400});
    EXPECT_EQ(enemy->_get_nearest_player_or_decoy_position(), Vec2(800, 400));
}

// The enemy stands 150, 250, 350 and again 250 px from the player. The two visits to 250 px must
// differ: the first keeps fleeing because no wander point is set, the second keeps wandering
// because the trip to 350 px set one.
TEST_F(EnemyPatternsTest, FleeingAndTheCentreHaveHysteresis) {
    Player* player = harness.add_player({}, {500, 400});
    auto* enemy = add_enemy({650, 400});
    // Closer than 200: straight away.
    EXPECT_TRUE(enemy->_get_direction_opposite_to_nearest_player().is_equal_approx({1, 0}));
    // Between 200 and 300 with no wander point: still fleeing.
    enemy->set_global_position({750, 400});
    EXPECT_TRUE(enemy->_get_direction_opposite_to_nearest_player().is_equal_approx({1, 0}));
    // Beyond 300 it wanders; back between 200 and 300 it keeps wandering.
    enemy->set_global_position({850, 400});
    // Called for its side effect on the wander point; the direction itself is random and not
    // checked.
    enemy->_get_direction_opposite_to_nearest_player();
    Vec2 wander = enemy->get_aleatory_position();
    EXPECT_FALSE(wander.is_zero());
    enemy->set_global_position({750, 400});
    enemy->_get_direction_opposite_to_nearest_player();
    EXPECT_FALSE(enemy->get_aleatory_position().is_zero());
    (void)player;

    // The centre (500, 400): walk there, wander within 100 px once reached, walk back beyond.
    auto* centred = add_enemy({200, 400});
    EXPECT_TRUE(centred->_get_direction_to_center().is_equal_approx({1, 0}));
    // The distances to the centre are now 5, 80 and 200 px: reached, still inside the 100 px
    // leash, and outside it, where the wander point is cleared and the walk back begins. The start
    // at 300 px had no wander point, so it walked straight in.
    centred->set_global_position({505, 400});
    centred->_get_direction_to_center();
    EXPECT_FALSE(centred->get_aleatory_position().is_zero()) << "reached: it wanders";
    centred->set_global_position({580, 400});
    centred->_get_direction_to_center();
    EXPECT_FALSE(centred->get_aleatory_position().is_zero());
    centred->set_global_position({700, 400});
    EXPECT_TRUE(centred->_get_direction_to_center().is_equal_approx({-1, 0}));
    EXPECT_TRUE(centred->get_aleatory_position().is_zero());
}

TEST_F(EnemyPatternsTest, ArenaPointsSitTwentyPixelsInsideTheBorders) {
    auto* enemy = add_enemy({500, 400});
    EXPECT_EQ(enemy->_get_top_position(), Vec2(500, 20));
    EXPECT_EQ(enemy->_get_bottom_position(), Vec2(500, 780));
    EXPECT_EQ(enemy->_get_left_position(), Vec2(20, 400));
    EXPECT_EQ(enemy->_get_right_position(), Vec2(980, 400));
    EXPECT_EQ(enemy->_get_top_left_position(), Vec2(20, 20));
    EXPECT_EQ(enemy->_get_bottom_right_position(), Vec2(980, 780));
    // The draw is random, so it is repeated. The middle 400 px of the 1000 px width, from 300 to
    // 700, must stay empty.
    for (int i = 0; i < 50; ++i) {
        Vec2 side = enemy->_get_random_side_position();
        EXPECT_FALSE(side.x > 300.0f && side.x < 700.0f) << side.x;
    }
    // A narrow arena has no side: the draw still ends.
    harness.arena().arena_borders = Rect2(0, 0, 300, 800);
    // In a width of 300 even the borders lie only 150 px from the middle, so a draw that insisted
    // on 200 px would never return. That the call comes back at all is the main check.
    Vec2 anywhere = enemy->_get_random_side_position();
    EXPECT_GE(anywhere.x, 30.0f);
}

TEST_F(EnemyPatternsTest, AConfusedEnemyAimsAtItsWanderPoint) {
    harness.add_player({}, {900, 400});
    auto* enemy = add_enemy({500, 400});
    enemy->hurt({.apply_confusion = true});
    Vec2 direction = enemy->_get_direction_to_nearest_player();
    // Read after the direction query, which is what picks the point. The position query below must
    // then return this same point and not draw a new one.
    Vec2 wander = enemy->get_aleatory_position();
    ASSERT_FALSE(wander.is_zero());
    EXPECT_TRUE(direction.is_equal_approx(enemy->get_global_position().direction_to(wander)));
    EXPECT_EQ(enemy->_get_nearest_player_or_decoy_position(), wander);
}

TEST_F(EnemyPatternsTest, AContinuousFireSweepsAndALaterFireTakesTheSlotButIsCutByTheEarliersEnd) {
    auto* enemy = add_enemy({500, 400});
    auto extra = make_node<ModularWeapon>();
    extra->set_name("LaserWeapon");
    ModularWeapon* laser = enemy->add_weapon(std::move(extra));
    ModularWeapon& main = enemy->get_main_weapon();

    // Two seconds of fire with a half-second warning and a sweep of 1.0 per second. The sweep
    // starts after the warning, so one second in, the weapon has turned (1.0 - 0.5) * 1.0 = 0.5.
    enemy->_long_fire(nullptr, 2.0, false, {1, 0}, 0.5, true, 1.0);
    harness.step(0.4);
    EXPECT_DOUBLE_EQ(main.get_rotation(), 0.0) << "no sweep during the warning";
    harness.step(0.6);
    EXPECT_NEAR(main.get_rotation(), 0.5, 0.05);

    // The laser takes over: the main weapon stops and turns back.
    enemy->_long_fire(laser, 5.0, false, {0, 1}, 0.0);
    // An enemy has a single slot for continuous fire, so the new weapon replaces the old one
    // instead of firing beside it.
    EXPECT_EQ(enemy->get_long_fire_weapon(), laser);
    EXPECT_DOUBLE_EQ(main.get_rotation(), 0.0);
    harness.step(0.5);
    EXPECT_GT(laser->get_rotation(), 0.3);
    // The first call's two seconds end the laser's five early.
    harness.step(0.6);
    // By now 2.1 s have passed since the first call, whose two seconds include its warning. Its
    // end clears the slot whoever holds it, so the laser stops after about 1.1 s of its five.
    EXPECT_EQ(enemy->get_long_fire_weapon(), nullptr);
    EXPECT_DOUBLE_EQ(laser->get_rotation(), 0.0);
    EXPECT_EQ(laser->get_name(), "LaserWeapon");
    EXPECT_EQ(enemy->get_weapon("LaserWeapon"), laser);
}

TEST_F(EnemyPatternsTest, AReversedFireTurnsBackAtItsMiddle) {
    auto* enemy = add_enemy({500, 400});
    enemy->_long_fire(nullptr, 2.0, true, {1, 0}, 0.0, true, 1.0);
    harness.step(1.0);
    double peak = enemy->get_main_weapon().get_rotation();
    EXPECT_NEAR(peak, 1.0, 0.05);
    // The sweep turns back at 1.0 s, so after 0.9 s more it stands at 1.0 - 0.9 = 0.1. The sample
    // is taken just before the fire ends at 2.0 s, because the end sets the rotation to zero and
    // would hide a wrong return.
    harness.step(0.9);
    EXPECT_NEAR(enemy->get_main_weapon().get_rotation(), 0.1, 0.06);
}

TEST_F(EnemyPatternsTest, SummonsComeOnlyInTheNormalModeAndNeverFromASpectralSummoner) {
    auto* summoner = add_enemy({500, 400});
    // The count already includes the summoner, which add_enemy lists. A refused summon leaves it
    // unchanged and an accepted one adds exactly one.
    const size_t listed = harness.arena().enemies.size();
    harness.services().game().state.game_mode = GameMode::endless;
    summoner->_add_enemy_instance(make_node<ScriptedEnemy>());
    harness.frames(1);
    EXPECT_EQ(harness.arena().enemies.size(), listed);

    harness.services().game().state.game_mode = GameMode::normal;
    summoner->set_spectral(true);
    summoner->_add_enemy_instance(make_node<ScriptedEnemy>());
    harness.frames(1);
    EXPECT_EQ(harness.arena().enemies.size(), listed);

    summoner->set_spectral(false);
    summoner->_add_enemy_instance(make_node<ScriptedEnemy>());
    harness.frames(1);
    // Stops the test if nothing was listed, since back() would then be the summoner and the checks
    // below would look at the wrong enemy.
    ASSERT_EQ(harness.arena().enemies.size(), listed + 1);
    Enemy* summoned = harness.arena().enemies.back().get();
    ASSERT_NE(summoned, nullptr);
    EXPECT_FALSE(summoned->is_inside_tree()) << "listed at once, behind its warning circle";
    harness.step(0.85);
    EXPECT_TRUE(summoned->is_inside_tree());
}

TEST_F(EnemyPatternsTest, WarningsComeUnlessVirused) {
    auto* enemy = add_enemy({500, 400});
    harness.add_player({}, {900, 400});
    enemy->_teleport_to({700, 400});
    enemy->_create_holed_zone({300, 300});
    harness.frames(1);
    EXPECT_EQ(named(harness.arena().effects(), "CircleWarningEffect"), 1u);
    EXPECT_EQ(named(harness.arena().effects(), "InvertedCircleWarningEffect"), 1u);
    // The step is added in setup, so it is in the list before the enemy's first frame. The lambda
    // may hold a reference to the enemy because the enemy owns the list that stores it.
    auto* charger = add_enemy({100, 100}, [](ScriptedEnemy& e) {
        e._patterns.push_back(e._move_pattern(1.0, 1.0, [&e] { e._charge(); }));
    });
    harness.frames(1);
    EXPECT_EQ(named(harness.arena().effects(), "LineWarningEffect"), 1u);
    (void)charger;

    auto* convert = add_enemy({300, 600});
    convert->hurt({.apply_virus = true});
    convert->_teleport_to({200, 200});
    convert->_patterns.push_back(convert->_wait_pattern(1.0));
    convert->_charge();
    harness.frames(1);
    // The count of one is the circle of the first enemy's teleport, and the line below is the
    // charger's. The virused enemy has done both and added neither.
    EXPECT_EQ(named(harness.arena().effects(), "CircleWarningEffect"), 1u);
    EXPECT_EQ(named(harness.arena().effects(), "LineWarningEffect"), 1u);
    EXPECT_EQ(convert->get_move_state(), Enemy::CHARGE) << "a virused charge heads for its wander point";
}

// The second shield comes by itself some time after the first, and each case interferes in
// between. The shields field is the most the enemy may still carry afterwards: a virus also
// removes the first shield, while a dying enemy keeps it until it goes.
TEST_F(EnemyPatternsTest, NoSecondShieldForAnEnemyVirusedOrDeadMeanwhile) {
    StandIns stand_ins{Enemy::SHIELD_ASSIST};
    struct Case {
        const char* name;
        void (*between)(Enemy&);
        size_t shields;
    } cases[] = {
        {"untouched", [](Enemy&) {}, 2},
        {"virused", [](Enemy& e) { e.hurt({.apply_virus = true}); }, 0},
        {"dying", [](Enemy& e) { e.hurt({.damage = 100000}); }, 1},
    };
    for (const Case& c : cases) {
        auto* enemy = add_enemy({500, 400});
        // A dying enemy frees itself while the loop below is still running, so the loop reaches it
        // through this reference and ends when it is gone.
        WeakRef<Enemy> alive(enemy);
        enemy->_add_shield_assists();
        harness.frames(1);
        EXPECT_EQ(enemy->get_assists().get_child_count(), 1u) << c.name;
        c.between(*enemy);
        harness.step(0.25);
        EXPECT_EQ(enemy->get_assists().get_child_count(), c.shields == 0 ? 0u : 1u) << c.name << ": faded away";
        if (c.shields == 2) {
            harness.step(1.8);
            EXPECT_EQ(enemy->get_assists().get_child_count(), 2u) << c.name;
            enemy->queue_free();
        } else {
            // Dead or not, it gets no second shield before it goes.
            for (int i = 0; i < 120 && alive; ++i) {
                EXPECT_LE(alive->get_assists().get_child_count(), c.shields) << c.name;
                harness.frames(1);
            }
            if (Enemy* still = alive.get()) still->queue_free();
        }
        harness.frames(1);
    }
}

TEST_F(EnemyPatternsTest, APoisonousEnemyDropsAPuddleUnderItselfAtEachTimeout) {
    auto* enemy = add_enemy({500, 400});
    enemy->get_poison_puddle_timer().start();
    // Timeouts fall at one and two periods, and the extra 0.05 covers late frames without reaching
    // a third.
    harness.step(2.05 * Enemy::POISON_PUDDLE_PERIOD);
    ASSERT_EQ(named(harness.arena().effects(), "PoisonPuddle"), 2u);
    // The enemy has no steps and stays at (500, 400); the puddle lies 10 px lower, as y grows
    // downward.
    EXPECT_EQ(harness.arena().effects().get_child(0)->as_node2d()->get_position(), Vec2(500, 410));
}

TEST_F(EnemyPatternsTest, FollowingCompanionsBelongToTheEnemyAndJoinTheArena) {
    StandIns stand_ins{Enemy::EXPLODING_SQUIRREL_ASSIST, Enemy::DRONE_ASSIST, Enemy::SKULLFLAME_ASSIST};
    auto* enemy = add_enemy({500, 400});
    enemy->_add_squirrels();
    enemy->_add_drones_at_random(2);
    enemy->_add_skullflames_on_left();
    harness.frames(1);
    Node2D& entities = harness.arena().entities();
    EXPECT_EQ(named(entities, "ExplodingSquirrelAssist"), 6u);
    EXPECT_EQ(named(entities, "DroneAssist"), 2u);
    EXPECT_EQ(named(entities, "SkullflameAssist"), 7u);
    for (const auto& child : entities.get_children()) {
        EXPECT_EQ(dynamic_cast<BaseFollowAssist*>(child.get())->enemy.get(), enemy);
    }
    // The aimed column comes ten strong, 0.05 s apart; the moving one after its warning.
    enemy->_add_aiming_skullflames_on_left();
    enemy->_add_moving_skullflame_on_top_right();
    harness.step(0.2);
    // Ten flames 0.05 s apart need about 0.45 s, so after 0.2 s the seven from before plus the new
    // ones are still short of 17. The moving flame makes the final count 7 + 10 + 1 = 18.
    EXPECT_LT(named(entities, "SkullflameAssist"), 17u);
    harness.step(1.0);
    EXPECT_EQ(named(entities, "SkullflameAssist"), 18u);
}

}  // namespace
}  // namespace qv
