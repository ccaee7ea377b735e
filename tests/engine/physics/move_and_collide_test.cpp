/*
 * Sweeps single shapes with move_and_collide() and checks the returned hit: collider, normal,
 * contact point, travel, remainder and whether it started inside. The move sets the body's
 * position at once, so many sweeps can run within one tick without a frame between them. A hit
 * from outside stops the body MARGIN short of the surface; a body that starts in overlap does not
 * move at all. Some tests call the method directly, others let a TestShot move under the harness's
 * frames and read its list of hits afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/static_body.hpp"
#include "physics_fixtures.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

using test::add_wall;
using test::TestShot;

constexpr float MARGIN = PhysicsWorld::CONTACT_MARGIN;

TEST(MoveAndCollideTest, AFastShotAtThirtyTicksHitsAThinWallFromAnyStart) {
    // 70 px per tick would step over a 10 px wall with overlap tests alone.
    for (int start = 0; start < 70; start += 3) {
        test::TreeHarness harness(1.0 / 30.0);
        harness.tree().set_physics_ticks_per_second(30);
        StaticBody* wall = add_wall(harness.root(), Rect2{300, -50, 10, 100});
        auto* shot = harness.add(make_node<TestShot>(Vec2{static_cast<float>(start), 0.0f}, Vec2{2100.0f, 0.0f}, 1.0f));
        harness.frames(10);
        ASSERT_EQ(shot->hits.size(), 1u) << "start " << start;
        const KinematicCollision& hit = shot->hits[0];
        EXPECT_EQ(hit.get_collider(), wall) << "start " << start;
        EXPECT_TRUE(hit.normal.is_equal_approx({-1.0f, 0.0f})) << "start " << start;
        EXPECT_NEAR(hit.point.x, 300.0f, 1e-3f);
        EXPECT_NEAR(shot->get_position().x, 299.0f - MARGIN, 0.01f) << "start " << start;
        // From start 0, four ticks reach 280; the fifth travels 19 less the margin and leaves the
        // rest of its 70 px as remainder.
        EXPECT_TRUE((hit.travel + hit.remainder).is_equal_approx({70.0f, 0.0f}, 1e-3f));
    }
}

TEST(MoveAndCollideTest, ASlantedWallGivesItsNormalAndTheBounceMirrorsOnIt) {
    // Sine and cosine of 45 degrees, about 0.7071: the expected normal (-s, s) points back towards
    // the shot and downward.
    const float s = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Shape shape;
        double rotation;
    };
    const Case cases[] = {
        {"turned rectangle", Shape::rectangle({400, 10}), PI / 4},
        {"polygon", Shape::polygon({{-200, -5}, {200, -5}, {200, 5}, {-200, 5}}), PI / 4},
        {"segment", Shape::segment({-200, 0}, {200, 0}), PI / 4},
        {"capsule", Shape::capsule(5.0f, 400.0f), -PI / 4},
    };
    for (const Case& c : cases) {
        test::TreeHarness harness;
        auto* wall = harness.add(make_node<StaticBody>());
        wall->set_position({200, 0});
        // The capsule's long axis is its y axis, that of the other shapes is x, so it turns by -45
        // degrees to lie on the same slope.
        wall->set_rotation(c.rotation);
        wall->add_shape(c.shape);
        auto* shot = harness.add(make_node<TestShot>(Vec2{0, 0}, Vec2{650, 0}));
        shot->bounce = true;
        harness.frames(30);
        ASSERT_GE(shot->hits.size(), 1u) << c.name;
        Vec2 normal = shot->hits[0].normal;
        EXPECT_TRUE(normal.is_equal_approx({-s, s}, 1e-3f)) << c.name << ": " << normal.x << ", " << normal.y;
        // v - 2(v.n)n turns a shot going right into one going down.
        Vec2 v{650, 0};
        // v.n is -650 * 0.7071, about -459.6; subtracting -919.2 * (-0.7071, 0.7071) from (650, 0)
        // leaves (0, 650).
        Vec2 mirrored = v - normal * (2.0f * v.dot(normal));
        EXPECT_TRUE(mirrored.is_equal_approx({0, 650}, 0.5f)) << c.name;
        EXPECT_TRUE(Vec2(650, 0).bounce(normal).is_equal_approx(mirrored));
        EXPECT_GT(shot->get_position().y, 50.0f) << c.name << " shot went on downward";
    }
}

// Every pair of shape kinds (closed-form and Box2D paths) stops a margin short, facing the move.
TEST(MoveAndCollideTest, EveryPairOfShapesStopsAMarginShortOfContact) {
    struct Kind {
        const char* name;
        Shape shape;
        float reach;  // how far the shape reaches along +x (and -x)
    };
    const Kind kinds[] = {
        {"circle", Shape::circle(10), 10},
        {"rectangle", Shape::rectangle({20, 20}), 10},
        {"capsule", Shape::capsule(10, 40), 10},
        {"polygon", Shape::polygon({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}), 10},
        {"segment", Shape::segment({0, -10}, {0, 10}), 0},
    };
    for (const Kind& mover_kind : kinds) {
        for (const Kind& target_kind : kinds) {
            std::string pair = std::string(mover_kind.name) + " into " + target_kind.name;
            test::TreeHarness harness;
            auto* target = harness.add(make_node<StaticBody>());
            target->set_position({100, 0});
            target->add_shape(target_kind.shape);
            auto* mover = harness.add(make_node<PhysicsBody>());
            mover->add_shape(mover_kind.shape);
            auto hit = mover->move_and_collide({200, 0});
            ASSERT_TRUE(hit) << pair;
            EXPECT_EQ(hit->get_collider(), target) << pair;
            EXPECT_TRUE(hit->normal.is_equal_approx({-1, 0}, 1e-3f)) << pair;
            EXPECT_NEAR(hit->point.x, 100.0f - target_kind.reach, 0.02f) << pair;
            // Rectangle into circle: 100 - 10 - 10 leaves 80 less the margin, with the point at
            // 90. The segment has no reach along x, so segment into segment ends at 100 less the
            // margin.
            float expected = 100.0f - target_kind.reach - mover_kind.reach - MARGIN;
            EXPECT_NEAR(mover->get_position().x, expected, 0.02f) << pair;
            EXPECT_FALSE(hit->started_inside()) << pair;
            // Resting there: along or away is free; any push further in is a contact at once.
            Vec2 rest = mover->get_position();
            for (Vec2 free_move : {Vec2{0, 5}, Vec2{0, -5}, Vec2{-5, 0}, Vec2{-5, 5}}) {
                // A free move really moves the body, so it is put back before each try.
                mover->set_position(rest);
                EXPECT_FALSE(mover->move_and_collide(free_move)) << pair << " moving " << free_move.x << ", " << free_move.y;
            }
            mover->set_position(rest);
            // The 1 px inward is enough to stop the whole move: the 3 px along the surface are not
            // travelled either, as this method does not slide.
            auto again = mover->move_and_collide({1, 3});
            ASSERT_TRUE(again) << pair;
            EXPECT_TRUE(again->travel.is_zero()) << pair;
        }
    }
}

// The first body the broad phase comes upon is not the first one the move meets: the farther
// body joins first, and the move runs against the grid's order of cells (right to left).
TEST(MoveAndCollideTest, AMoveAcrossTwoBodiesStopsAtTheNearer) {
    // Near and far are meant from the mover's start at x 300, so the nearer body has the larger x.
    struct Case {
        const char* name;
        float near_x;
        float far_x;
        Shape far_shape;
    };
    const Case cases[] = {
        {"two discs far apart", 150.0f, 60.0f, Shape::circle(3)},
        {"two discs side by side", 118.0f, 104.0f, Shape::circle(3)},
        {"a disc before a long wall", 150.0f, 60.0f, Shape::rectangle({10, 400})},
        {"a disc before a huge floor", 150.0f, 60.0f, Shape::rectangle({10, 40000})},
    };
    for (const Case& c : cases) {
        // Both joining orders are tried, since a sweep that took the first body it found could
        // still be right in one of them.
        for (bool far_joins_first : {true, false}) {
            std::string name = std::string(c.name) + (far_joins_first ? ", far one first" : ", near one first");
            test::TreeHarness harness;
            auto add_body = [&](Vec2 at, const Shape& shape) {
                auto* body = harness.add(make_node<StaticBody>());
                body->set_position(at);
                body->add_shape(shape);
                return body;
            };
            StaticBody* far = far_joins_first ? add_body({c.far_x, 0}, c.far_shape) : nullptr;
            StaticBody* near = add_body({c.near_x, 0}, Shape::circle(3));
            if (!far) far = add_body({c.far_x, 0}, c.far_shape);
            auto* mover = harness.add(make_node<PhysicsBody>());
            mover->set_position({300, 0});
            mover->add_shape(Shape::circle(4));
            auto hit = mover->move_and_collide({-300, 0});
            ASSERT_TRUE(hit) << name;
            EXPECT_EQ(hit->get_collider(), near) << name;
            EXPECT_NE(hit->get_collider(), far) << name;
            // For near_x 150 that is 150 + 3 + 4, so 157 plus the margin, as the move comes from
            // the right.
            EXPECT_NEAR(mover->get_position().x, c.near_x + 3.0f + 4.0f + MARGIN, 0.01f) << name;
        }
    }
}

TEST(MoveAndCollideTest, ACirclePassingABoxCornerMeetsTheRoundedCorner) {
    test::TreeHarness harness;
    add_wall(harness.root(), Rect2{90, -10, 20, 20});
    struct Case {
        float y;
        bool hits;
    };
    // At y 15 the centre passes 5 px beyond the corner's height and touches it about 8.66 px, the
    // root of 100 - 25, short of x 90. At 20.5 it passes 10.5 px away, more than the radius, and
    // misses.
    for (Case c : {Case{15.0f, true}, Case{-15.0f, true}, Case{20.5f, false}}) {
        auto* mover = harness.add(make_node<PhysicsBody>());
        mover->set_collision_mask(layer_bit(1));
        mover->set_position({0.0f, c.y});
        mover->add_shape(Shape::circle(10));
        auto hit = mover->move_and_collide({200, 0});
        ASSERT_EQ(hit.has_value(), c.hits) << "y " << c.y;
        if (c.hits) {
            // The centre stops 10 px (plus the margin) from the corner (90, +-10).
            Vec2 corner{90.0f, c.y > 0 ? 10.0f : -10.0f};
            EXPECT_NEAR(mover->get_position().distance_to(corner), 10.0f + MARGIN, 0.01f);
            EXPECT_TRUE(hit->normal.is_equal_approx((mover->get_position() - corner).normalized(), 1e-3f));
            EXPECT_TRUE(hit->point.is_equal_approx(corner, 1e-3f));
        }
        // Freed with a frame run, so the next mover meets the wall alone.
        mover->queue_free();
        harness.frames(1);
    }
}

TEST(MoveAndCollideTest, ABodyItStartsInsideIsReportedWithoutMoving) {
    test::TreeHarness harness;
    auto* enemy = harness.add(make_node<StaticBody>("Enemy"));
    enemy->set_collision_layer(layer_bit(4));
    enemy->set_position({100, 100});
    enemy->add_shape(Shape::circle(12));
    auto* shot = harness.add(make_node<TestShot>(Vec2{104, 100}, Vec2{}));
    // The answer is the same whether the shot stands still, heads out or goes deeper: overlap at
    // the start ends the move before any travel.
    for (Vec2 motion : {Vec2{0, 0}, Vec2{30, 0}, Vec2{-30, 0}}) {
        auto hit = shot->move_and_collide(motion);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->get_collider(), enemy);
        EXPECT_TRUE(hit->started_inside());
        // Depth is both radii less the 4 px between the centres: the enemy's 12 plus 4 for the
        // shot, less 4.
        EXPECT_NEAR(hit->depth, 12.0f, 0.01f);
        EXPECT_TRUE(hit->travel.is_zero());
        EXPECT_EQ(hit->remainder, motion);
        EXPECT_TRUE(hit->normal.is_equal_approx({1, 0}));
        EXPECT_EQ(shot->get_position(), Vec2(104, 100));
    }
}

TEST(MoveAndCollideTest, OnlyBodiesOnTheMaskedLayersStopAMove) {
    test::TreeHarness harness;
    add_wall(harness.root(), Rect2{50, -20, 10, 40}, layer_bit(3));  // enemy shots: not masked
    auto* area = harness.add(make_node<Area>());
    // On a masked layer and in the way, but an Area does not stop the move.
    area->set_collision_layer(layer_bit(1));
    area->set_position({80, 0});
    area->add_shape(Shape::circle(10));
    // One masked layer is enough for a hit. Once layer 1 is taken away, layer 6 alone does not
    // stop the shot, which starts its second move right in front of the wall.
    StaticBody* wall = add_wall(harness.root(), Rect2{120, -20, 10, 40}, layer_bit(1) | layer_bit(6));
    auto* shot = harness.add(make_node<TestShot>(Vec2{0, 0}, Vec2{}));
    auto hit = shot->move_and_collide({200, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->get_collider(), wall);
    wall->set_collision_layer(layer_bit(6));
    EXPECT_FALSE(shot->move_and_collide({100, 0}));
}

// A shield carried by a spinning holder blocks where the holder puts it.
TEST(MoveAndCollideTest, ABodyFollowsTheTransformItsParentGivesIt) {
    test::TreeHarness harness;
    auto* holder = harness.add(make_node<Node2D>());
    holder->set_position({200, 200});
    auto* shield = holder->add_child(make_node<StaticBody>());
    shield->set_collision_layer(layer_bit(4));
    // Local to the holder: in the world the shield starts at (250, 200), goes to (200, 250) with
    // the quarter turn and to (0, 50) once the holder moves to the origin.
    shield->set_position({50, 0});
    shield->add_shape(Shape::rectangle({10, 30}));
    auto* probe = harness.add(make_node<PhysicsBody>());
    probe->set_collision_mask(layer_bit(4));
    probe->add_shape(Shape::circle(2));

    auto blocked_between = [&](Vec2 from, Vec2 to) {
        // Set anew for each question, as a blocked move leaves the probe where it stopped.
        probe->set_position(from);
        return probe->move_and_collide(to - from).has_value();
    };
    EXPECT_TRUE(blocked_between({300, 200}, {200, 200}));
    holder->set_rotation(PI / 2);  // the shield swings below the holder
    EXPECT_FALSE(blocked_between({300, 200}, {200, 200}));
    EXPECT_TRUE(blocked_between({200, 300}, {200, 200}));
    holder->set_position({0, 0});
    EXPECT_FALSE(blocked_between({200, 300}, {200, 200}));
    EXPECT_TRUE(blocked_between({0, 100}, {0, 0}));
}

// A tracer stepping in small sweeps inside one tick sees its own earlier steps.
TEST(MoveAndCollideTest, ManySweepsInOneTickEachStartWhereTheLastStopped) {
    test::TreeHarness harness;
    add_wall(harness.root(), Rect2{500, -100, 10, 200});
    auto* tracer = harness.add(make_node<TestShot>(Vec2{0, 0}, Vec2{}, 2.0f));
    int contacts = 0;
    // No frame runs in this loop, so a sweep can only start right if the last one's position was
    // taken up at once.
    for (int i = 0; i < 150; ++i) {
        if (tracer->move_and_collide({5.0f, 0.5f})) ++contacts;
    }
    // 99 steps of 5 px reach 495; the 100th is cut short at 498 less the margin and is the first
    // contact, and the 50 after it make 51.
    EXPECT_NEAR(tracer->get_position().x, 498.0f - MARGIN, 0.02f);
    // The last 50 steps all press into the wall.
    EXPECT_EQ(contacts, 51);
}

}  // namespace
}  // namespace qv
