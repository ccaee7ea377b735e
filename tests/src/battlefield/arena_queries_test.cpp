/*
 * Checks the battlefield's position and attraction queries, its answers to event bus requests, and
 * the camera's shake. Most tests place bodies in a small arena, emit a signal on the shared bus
 * and then read the arena or its nodes directly, with no mock in between. Time advances only when
 * a test steps frames, so whether an effect is immediate or deferred shows in where those steps
 * stand. The last suite fires real weapons to see whose shots survive a clearing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../weapon/weapon_fixture.hpp"
#include "battlefield/battlefield.hpp"
#include "battlefield/shake_camera.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "support/arena_world.hpp"
#include "support/player_harness.hpp"
#include "utils/collision_layers.hpp"

namespace qv {
namespace {

TEST(ArenaQueries, ARandomPointKeepsItsDistanceFromEveryBodyAndEndsInATinyArena) {
    test::PlayerHarness harness;
    harness.arena().arena_borders = Rect2(0, 0, 1000, 800);
    harness.add_player({}, {500, 400});
    harness.add_enemy({200, 200});
    harness.add_enemy({800, 600});
    for (int draw = 0; draw < 200; ++draw) {
        // Positions are random, so 200 draws stand in for a proof. Each one must keep 80 from the
        // player and from both enemies.
        const Vec2 point = harness.arena().get_random_position(false, false);
        ASSERT_GE(point.distance_to({500, 400}), 80.0f);
        ASSERT_GE(point.distance_to({200, 200}), 80.0f);
        ASSERT_GE(point.distance_to({800, 600}), 80.0f);
        // The allowed area is the arena inset by 30 on each side: 1000 x 800 leaves x from 30 to
        // 970 and y from 30 to 770.
        ASSERT_TRUE(Rect2(30, 30, 940, 740).has_point(point)) << point.x << ", " << point.y;
    }
    // A room the bodies cover entirely still answers, with the last candidate.
    harness.arena().arena_borders = Rect2(460, 360, 80, 80);
    // The inset now leaves only x 490 to 510 and y 390 to 410 around the player at (500, 400). Its
    // farthest corner is about 14 away, so no candidate can reach 80 and the search has to give up
    // instead of looping forever.
    const Vec2 cornered = harness.arena().get_random_position(false, false);
    EXPECT_TRUE(Rect2(490, 390, 20, 20).has_point(cornered));
}

TEST(ArenaQueries, AttractionPointsPullByDistanceAndAddUpToTheCap) {
    test::ArenaWorld world;
    Battlefield& arena = world.arena();
    EXPECT_TRUE(arena.get_enemy_attraction({100, 100}).is_zero());
    event_bus().add_enemy_attraction_point.emit(Vec2{300, 100});
    // 200 away: 1.3 x (1 - 0.25).
    EXPECT_NEAR(arena.get_enemy_attraction({100, 100}).x, 1.3 * 0.75, 1e-5);
    // At distance zero there is no direction to pull in, so the result must be a plain zero vector
    // and not a division by a zero length.
    EXPECT_TRUE(arena.get_enemy_attraction({300, 100}).is_zero()) << "no pull on the point itself";
    // The pull falls with the square of distance over 400: 200 away loses (200/400)^2 = 0.25, and
    // 400 away loses everything.
    EXPECT_TRUE(arena.get_enemy_attraction({700, 100}).is_zero()) << "400 away adds nothing";
    event_bus().add_enemy_attraction_point.emit(Vec2{300, 100});
    // At distance 10 each point gives 1.3 x (1 - 100/160000), about 1.299. Two make about 2.598,
    // which the cap brings down to 2.5.
    EXPECT_NEAR(arena.get_enemy_attraction({290, 100}).x, 2.5, 1e-5) << "two points at one spot, capped";
    event_bus().add_enemy_attraction_point.emit(Vec2{300, 100});
    event_bus().remove_enemy_attraction_point.emit(Vec2{300, 100});
    event_bus().remove_enemy_attraction_point.emit(Vec2{300, 100});
    // Three equal points were registered and two removed, so one must remain. Erasing by value
    // would drop all three on the first removal and leave no pull.
    EXPECT_NEAR(arena.get_enemy_attraction({100, 100}).x, 1.3 * 0.75, 1e-5) << "removed once per removal";

    event_bus().add_player_attraction_point.emit(Vec2{300, 100});
    event_bus().add_player_attraction_point.emit(Vec2{300, 100});
    // About 3.198, well above the 2.5 at which the enemies' pull stops.
    EXPECT_NEAR(arena.get_player_attraction({290, 100}).x, 2 * 1.6 * (1.0 - 100.0 / 160000.0), 1e-5)
        << "players' pull has no cap";
}

// The toggle inverts each eligible enemy's own flag and does not set them all alike: the plain one
// becomes spectral while the ghost turns back.
TEST(ArenaQueries, TheSpectralFlipSkipsTheDeadAndTheVirused) {
    test::PlayerHarness harness;
    auto* plain = harness.add_enemy({200, 200});
    auto* ghost = harness.add_enemy({300, 200});
    auto* dead = harness.add_enemy({400, 200});
    auto* virused = harness.add_enemy({500, 200});
    harness.frames(1);
    ghost->set_spectral(true);
    // Points are written directly and not taken by damage, so the node is still there to be read
    // after the toggle.
    dead->hit_points = 0;
    // As the virus leaves it: off the enemies' layer, fighting for the players.
    virused->virused = true;
    virused->set_collision_layer_value(CollisionLayers::ENEMIES, false);
    event_bus().toggle_spectral_enemies.emit();
    EXPECT_TRUE(plain->is_spectral);
    EXPECT_FALSE(ghost->is_spectral);
    EXPECT_FALSE(dead->is_spectral);
    EXPECT_FALSE(virused->is_spectral);
}

TEST(ShakeCamera, OneShakeFadesInFourTenthsAndAMinimumDurationHoldsIt) {
    test::TreeHarness harness;
    auto* camera = harness.add(make_node<ShakeCamera>());
    camera->shake();
    EXPECT_DOUBLE_EQ(camera->get_trauma(), 0.28);
    // 0.39 s leaves a little trauma and 0.02 s more ends it, which brackets the 0.4 s fade from
    // both sides.
    harness.step(0.39);
    EXPECT_GT(camera->get_trauma(), 0.0);
    harness.step(0.02);
    EXPECT_EQ(camera->get_trauma(), 0.0);
    // The frame that uses up the trauma must also reset offset and rotation, or the view would
    // stay displaced after the shake.
    EXPECT_EQ(camera->get_offset(), Vec2{}) << "the last frame with trauma leaves the view still";
    EXPECT_EQ(camera->get_rotation(), 0.0);

    camera->shake(4.0);
    harness.step(3.95);
    EXPECT_GE(camera->get_trauma(), 0.28);
    // This ends 4.46 s after the shake: past the 4 s hold and the 0.4 s fade that follows it.
    harness.step(0.1 + 0.41);
    EXPECT_EQ(camera->get_trauma(), 0.0);

    for (int shake = 0; shake < 3; ++shake) camera->shake();
    // Shakes add up: 3 x 0.28 = 0.84. A fourth would make 1.12, so trauma is clamped to exactly 1.
    EXPECT_NEAR(camera->get_trauma(), 0.84, 1e-12);
    camera->shake();
    EXPECT_EQ(camera->get_trauma(), 1.0);
}

TEST(ArenaQueries, EffectsJoinTheirLayerAtTheEndOfTheFrame) {
    test::TreeHarness harness;
    test::DataDirScope data;
    Services services(data.path());
    services.attach(harness.tree());
    auto* arena = harness.add(make_node<Battlefield>(Battlefield::Start::bare));
    struct Case {
        bool above, ysort;
        Node2D* layer;
    };
    // The third case asks for y-sorting without the above flag and lands among the entities, so
    // y-sorting takes precedence over the below layer.
    const Case cases[] = {{true, false, &arena->effects_above()},
                          {false, false, &arena->effects_below()},
                          {false, true, &arena->entities()}};
    for (const Case& c : cases) {
        auto effect = make_node<Node2D>("Effect");
        // Ownership moves into the event on the next line, so the raw pointer is what remains to
        // follow the node.
        Node2D* raw = effect.get();
        event_bus().emit_create_effect(std::move(effect), {12, 34}, c.above, c.ysort);
        EXPECT_EQ(raw->get_parent(), nullptr) << "not in the same frame";
        harness.frames(1);
        EXPECT_EQ(raw->get_parent(), c.layer);
        EXPECT_EQ(raw->get_position(), (Vec2{12, 34}));
    }
    event_bus().shake_screen.emit(4.0);
    // The 4.0 lengthens the shake and does not strengthen it: the trauma starts at the same 0.28
    // as a plain shake.
    EXPECT_DOUBLE_EQ(arena->camera().get_trauma(), 0.28);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

class EnemyShotClearing : public test::WeaponFixture {};

TEST_F(EnemyShotClearing, OnlyTheShotsOfEnemiesNotVirusedAreDestroyed) {
    auto enemy = make_node<test::TestEnemy>();
    enemy->set_position({200, 200});
    Enemy* hostile = arena_->add_child(std::move(enemy));
    auto turned = make_node<test::TestEnemy>();
    turned->set_position({800, 200});
    Enemy* virused = arena_->add_child(std::move(turned));
    frames(1);
    // As the virus leaves it: off the enemies' layer, fighting for the players.
    virused->virused = true;
    virused->set_collision_layer_value(CollisionLayers::ENEMIES, false);
    ModularWeapon* hostile_weapon = make_weapon(hostile);
    ModularWeapon* virused_weapon = make_weapon(virused);
    ModularWeapon* player_weapon = make_weapon();
    player_weapon->player = make_player({100, 700});
    player_weapon->set_position({500, 600});
    hostile_weapon->shoot(1.0 / 60.0, {0, 1});
    virused_weapon->shoot(1.0 / 60.0, {0, 1});
    player_weapon->shoot(1.0 / 60.0, {1, 0});
    frames(2);
    // Lists the weapon behind each shot still in flight. Stopped shots are left out, so a
    // destroyed projectile that is still listed does not count as alive.
    auto owners = [&] {
        std::vector<ModularWeapon*> found;
        for (Projectile* shot : shots()) {
            if (!shot->is_stopped()) found.push_back(shot->weapon.get());
        }
        return found;
    };
    const std::vector<ModularWeapon*> before = owners();
    // Each weapon must have one shot in flight first; otherwise a count of zero after the clearing
    // would prove nothing.
    ASSERT_EQ(std::count(before.begin(), before.end(), hostile_weapon), 1);
    ASSERT_EQ(std::count(before.begin(), before.end(), virused_weapon), 1);
    ASSERT_EQ(std::count(before.begin(), before.end(), player_weapon), 1);
    event_bus().destroy_all_enemy_projectiles.emit();
    // No frame runs between the signal and this count, so the clearing has to take effect within
    // the emit itself.
    const std::vector<ModularWeapon*> after = owners();
    EXPECT_EQ(std::count(after.begin(), after.end(), hostile_weapon), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), virused_weapon), 1) << "a virused enemy's shot keeps flying";
    EXPECT_EQ(std::count(after.begin(), after.end(), player_weapon), 1);
}

}  // namespace
}  // namespace qv
