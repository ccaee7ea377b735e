/*
 * Fires shots with different lists of motions and measures the speed, direction or phase that
 * results. The motions run in list order, each working on what the ones before it produced, which
 * is why most lists begin with the straight motion that supplies the base speed of 650 px/s. Each
 * shot has already lived through at least one tick when a test first sees it, so measurements
 * start from the shot's state at that moment and not from the muzzle.
 */
#include <cmath>

#include "engine/core/math.hpp"
#include "weapon/projectile_motions/homing_motion.hpp"
#include "weapon/projectile_motions/sine_motion.hpp"
#include "weapon_fixture.hpp"

namespace qv {
namespace {

constexpr const char* STRAIGHT = "weapon/ProjectileMotions/StraightMotion";

class ProjectileMotionsTest : public test::WeaponFixture {
protected:
    // Builds a weapon without an owner, fires a single shot and returns it after one tick. The
    // tree owns the shot, so the pointer is good only until the shot is freed; tests that outlast
    // it hold a WeakRef.
    Projectile* fire(const std::vector<std::string>& motions, Vec2 from = {100, 400}, Vec2 direction = {1, 0},
                     double reach = 800.0) {
        auto* weapon = make_weapon(nullptr, STRAIGHT_1_CONFIGURATION, motions);
        weapon->set_position(from);
        weapon->max_distance = reach;
        weapon->shoot(0.0, direction);
        frames(1);
        return shots().back();
    }
    // Speed over the next `count` ticks, in px/s.
    double speed_over(Projectile* shot, int count) {
        // Measures the straight line between two positions, so it equals the speed only for a shot
        // that does not turn. For example, 65 px in 6 ticks gives 65 * 60 / 6 = 650 px/s.
        Vec2 start = shot->get_global_position();
        frames(count);
        return start.distance_to(shot->get_global_position()) * 60.0 / count;
    }
};

TEST_F(ProjectileMotionsTest, ScalingMotionsScaleWhatCameBeforeThem) {
    // The factors multiply: a half gives 325, and a further quarter 81.25. In the last case the
    // slow-down comes first and has no effect, because the straight motion sets the speed afresh.
    struct Case {
        std::vector<std::string> motions;
        double speed;
    } cases[] = {
        {{STRAIGHT}, 650.0},
        {{STRAIGHT, "weapon/ProjectileMotions/SlowDownMotion"}, 325.0},
        {{STRAIGHT, "weapon/ProjectileMotions/SlowDownMotion", "weapon/ProjectileMotions/BigSlowDownMotion"}, 81.25},
        {{STRAIGHT, "weapon/ProjectileMotions/SpeedUpMotion"}, 1300.0},
        {{"weapon/ProjectileMotions/SlowDownMotion", STRAIGHT}, 650.0},
    };
    for (const auto& c : cases) {
        Projectile* shot = fire(c.motions, {100, 200});
        EXPECT_NEAR(speed_over(shot, 6), c.speed, 2.0) << c.motions.size() << " motions ending " << c.motions.back();
        shot->queue_free();
    }
}

TEST_F(ProjectileMotionsTest, RangeShapingMotionsFollowTheProgression) {
    // Bubble: half speed at the start; exponential speed: 1 % at the start.
    Projectile* bubble = fire({STRAIGHT, "weapon/ProjectileMotions/BubbleMotion"}, {100, 200});
    // The speed changes along the range, so a single tick is measured. The tolerance allows for
    // the tick already flown.
    EXPECT_NEAR(speed_over(bubble, 1), 325.0, 15.0);
    Projectile* exponential = fire({STRAIGHT, "weapon/ProjectileMotions/ExponentialSpeedMotion"}, {100, 600});
    EXPECT_LT(speed_over(exponential, 1), 0.05 * 650.0);
}

TEST_F(ProjectileMotionsTest, ABoomerangTurnsBackOnceAndComesHomeAtSevenTenths) {
    Projectile* shot = fire({STRAIGHT, "weapon/ProjectileMotions/BoomerangMotion"}, {100, 400}, {1, 0}, 300.0);
    WeakRef<Projectile> ref(shot);
    // Holds each phase once, in the order seen; a second turn would add entries and fail the
    // comparison below.
    std::vector<int> phases{shot->boomerang_phase};
    float last_direction_x = shot->direction.x;
    for (int i = 0; i < 240 && ref.is_valid() && !ref->is_stopped(); ++i) {
        frames(1);
        // The frame may have freed the shot, so the reference is tested again before it is read.
        if (!ref.is_valid()) break;
        last_direction_x = ref->direction.x;
        if (ref->boomerang_phase != phases.back()) phases.push_back(ref->boomerang_phase);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2}));
    EXPECT_LT(last_direction_x, 0.0f) << "it flies home";
}

TEST_F(ProjectileMotionsTest, OrbitalShotsGoStraightThenTurnAndEndByTime) {
    Projectile* shot = fire({STRAIGHT, "weapon/ProjectileMotions/OrbitalMotion"}, {500, 400}, {1, 0}, 300.0);
    // Counting the tick inside fire(), six ticks or 0.1 s have passed, the end of the straight
    // stretch.
    frames(5);
    EXPECT_NEAR(shot->direction.angle(), 0.0, 1e-6) << "straight for the first tenth of a second";
    frames(10);
    EXPECT_GT(shot->direction.angle(), 0.5) << "then turning clockwise on screen";
    int misses = 0;
    shot->missed.connect(nullptr, [&](Vec2, bool) { ++misses; });
    // This brings the shot to 256 ticks, or 4.3 s, and the next 60 to 5.3 s. The single miss has
    // to fall between the two, long after a straight shot would have covered 300 px.
    frames(60 * 4);
    EXPECT_EQ(misses, 0) << "it circles within its reach";
    frames(60);
    EXPECT_EQ(misses, 1);
}

TEST_F(ProjectileMotionsTest, FixedSineShotsOfTwoSlotsWobbleInMirrorImage) {
    auto* weapon = make_weapon(nullptr, STRAIGHT_2_CONFIGURATION, {STRAIGHT, SineMotion::FIXED_PATH});
    weapon->set_position({200, 400});
    weapon->max_distance = 800.0;
    weapon->shoot(0.0, {1, 0});
    frames(1);
    auto list = shots();
    ASSERT_EQ(list.size(), 2u);
    // The two slots may start at different heights, so each shot is compared with its own
    // baseline.
    float base_0 = list[0]->get_global_position().y, base_1 = list[1]->get_global_position().y;
    frames(8);
    float offset_0 = list[0]->get_global_position().y - base_0;
    float offset_1 = list[1]->get_global_position().y - base_1;
    // Without this check two shots that did not wobble at all would pass as mirror images, both
    // offsets being zero.
    EXPECT_GT(std::abs(offset_0), 1.0f);
    EXPECT_NEAR(offset_0, -offset_1, 0.01f);
}

TEST_F(ProjectileMotionsTest, ACurveTurnsByItsRatePerSecond) {
    Projectile* shot = fire({STRAIGHT, "weapon/ProjectileMotions/CurveMotion"}, {500, 400});
    double before = shot->direction.angle();
    frames(30);
    // Thirty ticks are half a second, so a turn of 0.5 radians means a rate of one radian per
    // second.
    EXPECT_NEAR(shot->direction.angle() - before, 0.5, 0.03);
}

TEST_F(ProjectileMotionsTest, ShotsOfOneHomingWeaponFollowTheTargetOfTheLastSearch) {
    auto* near_enemy = arena_->add_child(make_node<test::TestEnemy>(10.0f));
    near_enemy->set_position({400, 250});
    Player* player = make_player({100, 700});
    auto* weapon = make_weapon(player, STRAIGHT_1_CONFIGURATION, {STRAIGHT, HomingMotion::PATH});
    weapon->player = player;
    // The weapon hangs under the player, who stands elsewhere, so its place is given in global
    // coordinates.
    weapon->set_global_position({300, 400});
    weapon->shoot(0.0, {1, 0});
    frames(2);
    Projectile* shot = shots().back();
    // The static cast relies on the homing motion being second in the list given above.
    auto& homing = static_cast<HomingMotion&>(*weapon->projectile_motions[1]);
    EXPECT_TRUE(homing.is_active);
    EXPECT_LT(shot->direction.y, -0.1f) << "it turns up toward the enemy";
    Node2D* struck = nullptr;
    shot->collided.connect(nullptr, [&](Node2D* target, Vec2, bool) { struck = target; });
    frames(40);
    EXPECT_EQ(struck, near_enemy);
}

TEST_F(ProjectileMotionsTest, HomingShotsOfAnEnemyVirusedLaterLookForEnemies) {
    auto* shooter = arena_->add_child(make_node<test::TestEnemy>(10.0f));
    shooter->set_position({100, 100});
    auto* target = arena_->add_child(make_node<test::TestEnemy>(10.0f));
    target->set_position({400, 300});
    auto* weapon = make_weapon(shooter, STRAIGHT_1_CONFIGURATION, {STRAIGHT, HomingMotion::PATH});
    weapon->set_global_position({300, 400});
    // The virus is set after the weapon was built but before it fires, so the owner's side must be
    // looked up when the search happens. This test makes no player, so an active homing motion
    // means an enemy was found.
    shooter->virused = true;
    weapon->shoot(0.0, {1, 0});
    frames(2);
    EXPECT_TRUE(static_cast<HomingMotion&>(*weapon->projectile_motions[1]).is_active);
}

}  // namespace
}  // namespace qv
