/*
 * Moves character bodies against walls with move_and_slide() and checks where they come to rest,
 * which velocity they keep and which collisions they list. A Walker does the moving itself in the
 * frame update, so a test sets a start and a velocity, runs frames and compares. A body in contact
 * is expected to stop MARGIN short of the wall. The part of its velocity that pushes into the wall
 * is taken away, and the next frame starts from what is left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/math.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/physics/physics_world.hpp"
#include "physics_fixtures.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

using test::add_wall;

constexpr float MARGIN = PhysicsWorld::CONTACT_MARGIN;

// Moves in the frame update, as players and enemies do.
class Walker : public CharacterBody {
public:
    Walker(Vec2 position, Vec2 velocity, const Shape& shape) {
        set_process(true);
        set_position(position);
        this->velocity = velocity;
        add_shape(shape);
    }

protected:
    void process(double delta) override { move_and_slide(delta); }
};

TEST(CharacterBodyTest, SlidingIntoACornerStopsThereAndTheVelocityLosesBothPushes) {
    test::TreeHarness harness;
    StaticBody* right = add_wall(harness.root(), Rect2{200, 0, 10, 300});
    StaticBody* bottom = add_wall(harness.root(), Rect2{0, 200, 300, 10});
    auto* body = harness.add(make_node<Walker>(Vec2{100, 150}, Vec2{300, 120}, Shape::circle(10)));
    harness.frames(60);
    // The wall's face is at x 200 and the radius is 10, so the centre rests at 190 less the
    // margin; the bottom wall gives the same for y.
    EXPECT_NEAR(body->get_position().x, 190.0f - MARGIN, 0.02f);
    EXPECT_NEAR(body->get_position().y, 190.0f - MARGIN, 0.02f);
    EXPECT_TRUE(body->velocity.is_equal_approx({0, 0}));
    // Pressing on, it stays put and still reports both walls.
    body->velocity = {300, 120};
    EXPECT_TRUE(body->move_and_slide(1.0 / 60.0));
    EXPECT_TRUE(body->get_last_motion().is_equal_approx({0, 0}, 0.01f));
    ASSERT_EQ(body->get_slide_collision_count(), 2);
    // Both sides are true or both false: the two walls may be listed in either order.
    EXPECT_EQ(body->get_slide_collision(0).get_collider() == right, body->get_slide_collision(1).get_collider() == bottom);
}

TEST(CharacterBodyTest, AlongAWallTheFreePartOfTheVelocityIsKept) {
    test::TreeHarness harness;
    StaticBody* wall = add_wall(harness.root(), Rect2{200, -1000, 10, 2000});
    auto* body = harness.add(make_node<Walker>(Vec2{185, 0}, Vec2{300, 120}, Shape::circle(10)));
    // One frame is 5 px in x and 2 px in y, just enough to reach the wall from 185 with the radius
    // of 10.
    harness.frames(1);
    ASSERT_NE(body->get_last_slide_collision(), nullptr);
    EXPECT_EQ(body->get_last_slide_collision()->get_collider(), wall);
    EXPECT_TRUE(body->velocity.is_equal_approx({0, 120}));
    // The full frame's slide: what the wall stopped of x went nowhere, y went all the way.
    EXPECT_NEAR(body->get_position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(body->get_position().x, 190.0f - MARGIN, 0.02f);
    harness.frames(59);
    EXPECT_NEAR(body->get_position().y, 120.0f, 0.01f);
    // With no speed left towards the wall, sliding along it is no contact, so there is no last
    // collision.
    EXPECT_EQ(body->get_last_slide_collision(), nullptr);
}

TEST(CharacterBodyTest, AFastBodyAtThirtyFramesNeverCrossesAThinWall) {
    for (int degrees = -60; degrees <= 60; degrees += 15) {
        test::TreeHarness harness(1.0 / 30.0);
        harness.tree().set_physics_ticks_per_second(30);
        // At 2400 px/s a frame covers 80 px, eight times the wall's thickness. At 60 degrees the
        // slide runs about 1386 px in 20 frames, still on a wall that reaches 2000 px each way.
        add_wall(harness.root(), Rect2{300, -2000, 10, 4000});
        Vec2 velocity = Vec2::from_angle(degrees * PI / 180.0) * 2400.0;
        auto* body = harness.add(make_node<Walker>(Vec2{0, 0}, velocity, Shape::rectangle({12, 12})));
        harness.frames(20);
        EXPECT_NEAR(body->get_position().x, 294.0f - MARGIN, 0.02f) << degrees << " degrees";
    }
}

// Walls built of tiles must not catch a body on their seams.
TEST(CharacterBodyTest, SlidesPastTheSeamsOfATiledWall) {
    struct Case {
        const char* name;
        Shape shape;
        float reach;
    };
    const Case cases[] = {
        {"circle", Shape::circle(10), 10},
        {"box", Shape::rectangle({20, 20}), 10},
        {"capsule", Shape::capsule(8, 30), 15},
        {"polygon", Shape::polygon({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}), 10},
    };
    for (const Case& c : cases) {
        // Tiles placed either way, so the order of joining cannot hide a catch.
        for (bool reversed : {false, true}) {
            test::TreeHarness harness;
            for (int i = 0; i < 20; ++i) {
                int tile = reversed ? 19 - i : i;
                add_wall(harness.root(), Rect2{static_cast<float>(32 * tile), 100, 32, 32});
            }
            auto* body = harness.add(make_node<Walker>(Vec2{20.0f, 100 - c.reach - 1}, Vec2{200, 40}, c.shape));
            harness.frames(60);
            // One second at 200 px/s from x 20 gives 220, past the six seams from 32 to 192; a
            // catch on one of them would leave the body short.
            EXPECT_NEAR(body->get_position().x, 220.0f, 0.05f) << c.name << (reversed ? " reversed" : "");
            EXPECT_NEAR(body->get_position().y, 100.0f - c.reach - MARGIN, 0.02f) << c.name << (reversed ? " reversed" : "");
        }
    }
}

TEST(CharacterBodyTest, ABodyPutInsideAWallIsPushedOutWhenItMoves) {
    test::TreeHarness harness;
    add_wall(harness.root(), Rect2{100, 0, 100, 100});
    auto* body = harness.add(make_node<Walker>(Vec2{105, 50}, Vec2{0, 0}, Shape::circle(10)));
    harness.frames(5);
    EXPECT_EQ(body->get_position(), Vec2(105, 50)) << "standing still, nothing moves it";
    body->velocity = {60, 30};
    harness.frames(1);
    // Out through the nearest face, then sliding along it.
    EXPECT_NEAR(body->get_position().x, 90.0f - MARGIN, 0.02f);
    ASSERT_GE(body->get_slide_collision_count(), 1);
    EXPECT_TRUE(body->get_slide_collision(0).started_inside());
    harness.frames(10);
    EXPECT_NEAR(body->get_position().x, 90.0f - MARGIN, 0.02f);
    // Eleven moving frames at 30 px/s give at most 5.5 px, so y has to pass 53 with some room.
    EXPECT_GT(body->get_position().y, 53.0f);
}

}  // namespace
}  // namespace qv
