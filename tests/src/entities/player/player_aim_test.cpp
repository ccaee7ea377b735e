/*
 * Feeds keys, mouse, pads and a touch platform to players and checks where they aim and which
 * weapons fire. The harness places enemies at known angles and distances, runs a few frames, and
 * the tests compare the shooting direction with the one worked out from those positions. Firing
 * assistance is part of the shared game state, so tests set it before they run frames. Shots are
 * counted through the weapons' signals. Tests that walk a table build a new harness for each case,
 * so pads and enemies do not carry over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/platform/os.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "support/player_harness.hpp"
#include "support/test_items.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

using test::PlayerHarness;

constexpr Vec2 PLAYER_1_AT{500, 400};

// Angles are in radians from the positive x axis. Since y grows downwards, a positive angle lies
// below the line: 0.40 at 200 from (500, 400) is about (684, 478).
Vec2 at_angle(Vec2 origin, double angle, float distance) { return origin + Vec2::from_angle(angle) * distance; }

// Measured from where the player is now, not from where it was added.
double angle_to(const Player& player, Vec2 point) { return (point - player.get_global_position()).angle(); }

class PlayerAimTest : public ::testing::Test {
protected:
    void set_assistance(FiringAssistance assistance) { harness.services().game().state.firing_assistance = assistance; }

    PlayerHarness harness;
};

TEST_F(PlayerAimTest, APadPlayerNeverFollowsPlayerOnesMouse) {
    set_assistance(FiringAssistance::none);
    harness.join_pad();  // player 1's pad
    harness.join_pad();  // player 2's
    Player* first = harness.add_player({}, PLAYER_1_AT);
    Player* second = harness.add_player({}, {300, 600});
    // Straight above player 1, so following the mouse gives exactly (0, -1). Had player 2 followed
    // it from (300, 600), its direction would point up and to the right instead of being zero.
    harness.move_mouse({500, 100});
    harness.press_mouse({500, 100});
    harness.frames(2);

    EXPECT_TRUE(first->get_shooting_direction().is_equal_approx({0, -1}));
    EXPECT_TRUE(second->get_shooting_direction().is_zero());
    EXPECT_EQ(second->get_player_number(), 2);
}

TEST_F(PlayerAimTest, PlayerOneOnTheOnlyPadStillPlaysWithTheKeyboard) {
    harness.join_pad();
    Player* player = harness.add_player({}, PLAYER_1_AT);
    // The two keys are read apart: d moves the player and up aims, so movement and aim must
    // differ.
    harness.press_key(Key::d);
    harness.press_key(Key::up);
    harness.frames(10);

    EXPECT_TRUE(player->get_movement_direction().is_equal_approx({1, 0}));
    EXPECT_TRUE(player->get_shooting_direction().is_equal_approx({0, -1}));
    EXPECT_GT(player->get_global_position().x, PLAYER_1_AT.x + 30.0f);
    EXPECT_EQ(player->get_move_state(), "Move");
}

TEST_F(PlayerAimTest, PlayersTwoToFourWithoutAPadReadNothing) {
    Player* first = harness.add_player({}, PLAYER_1_AT);
    Player* second = harness.add_player({}, {300, 600});
    harness.press_key(Key::d);
    harness.press_key(Key::right);
    harness.frames(5);

    EXPECT_FALSE(first->get_movement_direction().is_zero());
    EXPECT_TRUE(second->get_movement_direction().is_zero());
    EXPECT_TRUE(second->get_shooting_direction().is_zero());
    // Even a small drift would show here, as the second player was put at x = 300.
    EXPECT_FLOAT_EQ(second->get_global_position().x, 300.0f);
}

// The aim points right; an enemy sits 0.40 rad below that line.
TEST(PlayerAimAssist, SnapsInsideItsConeOnly) {
    struct Case {
        const char* name;
        FiringAssistance assistance;
        bool on_pad;
        bool quad_shot;
        bool snaps;
    };
    // The enemy's 0.40 rad lies between the two cones, 0.32 for a pad and 0.45 for the keyboard,
    // so one position is enough to tell them apart.
    const Case cases[] = {
        {"aim, keyboard: cone 0.45", FiringAssistance::aim, false, false, true},
        {"aim, pad: cone 0.32", FiringAssistance::aim, true, false, false},
        {"aim with the quad shot", FiringAssistance::aim, false, true, false},
        {"none", FiringAssistance::none, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerHarness run;
        run.services().game().state.firing_assistance = c.assistance;
        int pad = c.on_pad ? run.join_pad() : -1;
        PlayerState record;
        if (c.quad_shot) record.set_item_ids({item_id_v<QuadShotItem>});
        Player* player = run.add_player(record, PLAYER_1_AT);
        auto* enemy = run.add_enemy(at_angle(PLAYER_1_AT, 0.40, 200.0f), 15.0f);
        if (c.on_pad) {
            run.pad_axis(pad, JoyAxis::right_x, 1.0f);
        } else {
            run.press_key(Key::right);
        }
        run.frames(1);

        Vec2 aim = player->get_shooting_direction();
        EXPECT_NEAR(aim.angle(), c.snaps ? 0.40 : 0.0, 1e-3);
        // Gives the shots time to cover the 200 to the enemy. Fired along angle 0 they pass about
        // 78 above its centre, well clear of its radius of 15.
        run.frames(60);
        EXPECT_EQ(!enemy->hits.empty(), c.snaps);
    }
}

TEST_F(PlayerAimTest, TheNearestEnemyInTheConeWinsOverOneCloserToTheAimLine) {
    set_assistance(FiringAssistance::aim);
    Player* player = harness.add_player({}, PLAYER_1_AT);
    // All three enemies are inside the 0.45 cone. This one is nearest to the aim line but 280
    // away, so the enemy at 150 has to win.
    harness.add_enemy(at_angle(PLAYER_1_AT, 0.05, 280.0f), 10.0f);
    auto* nearer = harness.add_enemy(at_angle(PLAYER_1_AT, -0.3, 150.0f), 10.0f);
    auto* spectral = harness.add_enemy(at_angle(PLAYER_1_AT, 0.2, 100.0f), 10.0f);
    // At 100 it is the nearest of the three, so the test would fail if spectral enemies could be
    // picked.
    spectral->set_spectral(true);
    harness.press_key(Key::right);
    harness.frames(1);

    EXPECT_NEAR(player->get_shooting_direction().angle(), angle_to(*player, nearer->get_global_position()), 1e-4);
}

TEST_F(PlayerAimTest, AutomaticAimTurnsToTheNearestHittableEnemyWhenNothingAims) {
    set_assistance(FiringAssistance::auto_);
    Player* player = harness.add_player({}, PLAYER_1_AT);
    auto* far = harness.add_enemy({800, 400}, 10.0f);
    auto* virused = harness.add_enemy({500, 300}, 10.0f);
    // The virused enemy and the dead one are both 100 away, the valid target 300. Aiming right
    // therefore proves that both were passed over.
    virused->virused = true;
    auto* dead = harness.add_enemy({400, 400}, 10.0f);
    dead->hit_points = 0;
    harness.frames(1);
    EXPECT_TRUE(player->get_shooting_direction().is_equal_approx({1, 0}));

    // An aim given by hand is kept.
    harness.press_key(Key::down);
    harness.frames(1);
    EXPECT_TRUE(player->get_shooting_direction().is_equal_approx({0, 1}));
    harness.release_key(Key::down);

    // No target left: nothing to aim at.
    far->queue_free();
    // Deletion is put off until the frame ends, so the target may still be there during the first
    // of these frames.
    harness.frames(2);
    EXPECT_TRUE(player->get_shooting_direction().is_zero());
}

TEST_F(PlayerAimTest, FacingMirrorsTheBodyAndMovesTheHolders) {
    Player* player = harness.add_player({}, PLAYER_1_AT);
    auto* weapon = player->get_node_as<Node2D>("Weapon");
    auto* extra = player->get_node_as<Node2D>("ExtraWeapon");
    harness.press_key(Key::left);
    harness.frames(1);
    // The holders swap sides with the facing: 5 and -9 to the left, -5 and 9 to the right.
    EXPECT_FLOAT_EQ(weapon->get_position().x, 5.0f);
    EXPECT_FLOAT_EQ(extra->get_position().x, -9.0f);
    // Pointing left may come out as PI or as -PI, which are the same direction, hence the absolute
    // value.
    EXPECT_NEAR(std::fabs(weapon->get_rotation()), PI, 1e-5);
    harness.release_key(Key::left);
    harness.press_key(Key::right);
    harness.frames(1);
    EXPECT_FLOAT_EQ(weapon->get_position().x, -5.0f);
    EXPECT_FLOAT_EQ(extra->get_position().x, 9.0f);
    harness.release_key(Key::right);
    harness.press_key(Key::up);
    harness.frames(1);
    // Straight up changes no side.
    EXPECT_FLOAT_EQ(weapon->get_position().x, -5.0f);
}

TEST(PlayerTouchAim, OnATouchScreenThePlayerFiresAtTheNearestTargetAndStopsWithoutOne) {
    OS::set_name_override("Android");
    {
        // The inner block destroys the harness before the platform name is reset, so the whole run
        // sees a single platform.
        PlayerHarness run;
        Player* player = run.add_player({}, PLAYER_1_AT);
        auto* enemy = run.add_enemy({500, 200}, 10.0f);
        int shots = 0;
        player->get_main_weapon().on_projectile_shoot.connect(nullptr, [&] { ++shots; });
        // The mouse means nothing here.
        run.press_mouse({900, 400});
        run.frames(2);
        EXPECT_TRUE(player->get_shooting_direction().is_equal_approx({0, -1}));
        EXPECT_GT(shots, 0);

        enemy->queue_free();
        run.frames(2);
        // Taken after the target is gone and the aim has had time to clear, so that a late shot is
        // not counted against the silence that follows.
        int before = shots;
        run.frames(60);
        EXPECT_TRUE(player->get_shooting_direction().is_zero());
        EXPECT_EQ(shots, before);
    }
    OS::reset_overrides();
}

TEST(PlayerFiring, EachWeaponFiresWhenItsRuleSays) {
    struct Case {
        const char* name;
        bool extra_weapon;
        bool holds_fire;
        bool alive;
        bool main_fires, extra_fires, ghost_fires;
    };
    const Case cases[] = {
        {"alive", false, false, true, true, false, false},
        {"alive with the extra weapon", true, false, true, true, true, false},
        {"an item holds fire", true, true, true, false, false, false},
        {"a ghost", true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerHarness run;
        PlayerState record;
        std::vector<int64_t> ids{item_id_v<BaseHeroItem>};
        if (c.extra_weapon) ids.push_back(item_id_v<ExtraWeaponItem>);
        record.set_item_ids(ids);
        // Starting with no hit points makes the player a ghost from its first frame, with no need
        // for a deadly hit.
        if (!c.alive) record.hit_points = 0;
        Player* player = run.add_player(record, PLAYER_1_AT);
        if (c.holds_fire) {
            auto item = std::make_shared<test::TestItem>();
            item->holds_fire = true;
            player->add_item(item);
        }
        int main_shots = 0, extra_shots = 0, ghost_shots = 0;
        // Connected before the aim key is pressed, so the counters see the first shot as well.
        player->get_main_weapon().on_projectile_shoot.connect(nullptr, [&] { ++main_shots; });
        player->get_extra_weapon().on_projectile_shoot.connect(nullptr, [&] { ++extra_shots; });
        player->get_ghost_weapon().on_projectile_shoot.connect(nullptr, [&] { ++ghost_shots; });
        run.press_key(Key::up);
        run.frames(30);

        EXPECT_EQ(main_shots > 0, c.main_fires);
        EXPECT_EQ(extra_shots > 0, c.extra_fires);
        EXPECT_EQ(ghost_shots > 0, c.ghost_fires);
        // Holding fire does not hide the extra weapon: in the third case it stays visible and
        // silent. Only death or the lack of its item hides it.
        EXPECT_EQ(player->get_node_as<Node2D>("ExtraWeapon")->is_visible(), c.extra_weapon && c.alive);
        // Whatever fires, the holders turn to the aim.
        EXPECT_NEAR(player->get_node_as<Node2D>("Weapon")->get_rotation(), -PI / 2, 1e-5);
    }
}

}  // namespace
}  // namespace qv
