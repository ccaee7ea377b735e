/*
 * Asks a PhysicsWorld what lies on a ray, at a point or inside a shape, and checks which bodies
 * come back and in what order. The tests fill the world through nodes: a body or area gets its
 * position and shape, and the world is then fetched from the harness's tree and queried with a
 * layer mask. The last test is about lifetime instead: it destroys the world before a body, and
 * then a body before the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/static_body.hpp"
#include "physics_fixtures.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

using test::add_wall;

// The name lets a test compare discs from different trees, where pointers mean nothing. The parent
// owns the disc, so the returned pointer is good only while the disc lives.
StaticBody* add_disc(Node& parent, const std::string& name, Vec2 position, float radius, uint32_t layer) {
    auto* body = parent.add_child(make_node<StaticBody>(name));
    body->set_collision_layer(layer);
    body->set_position(position);
    body->add_shape(Shape::circle(radius));
    return body;
}

TEST(PhysicsWorldTest, ARayStopsAtTheNearestMaskedBodyWithItsNormal) {
    test::TreeHarness harness;
    PhysicsWorld& world = harness.tree().system<PhysicsWorld>();
    StaticBody* near_wall = add_wall(harness.root(), Rect2{200, -50, 20, 100});
    // This wall stands in front of the near one, at x 100 to 120, but on layer 3, so a ray masked
    // to layer 1 must pass it.
    add_wall(harness.root(), Rect2{100, -50, 20, 100}, layer_bit(3));
    StaticBody* far_wall = add_wall(harness.root(), Rect2{400, -50, 20, 100});
    auto* slanted = harness.add(make_node<StaticBody>("Slanted"));
    slanted->set_position({300, 300});
    slanted->set_rotation(PI / 4);
    slanted->add_shape(Shape::polygon({{-100, -5}, {100, -5}, {100, 5}, {-100, 5}}));
    auto* enemy = harness.add(make_node<Area>());
    // The area covers x 30 to 70, right across the ray, and must not stop it.
    enemy->set_position({50, 0});
    enemy->add_shape(Shape::circle(20));

    auto hit = world.intersect_ray({0, 0}, {500, 0}, layer_bit(1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near_wall);
    EXPECT_TRUE(hit->point.is_equal_approx({200, 0}, 0.01f));
    EXPECT_TRUE(hit->normal.is_equal_approx({-1, 0}));

    hit = world.intersect_ray({0, 0}, {500, 0}, layer_bit(1), {near_wall});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far_wall);
    EXPECT_FALSE(world.intersect_ray({0, 0}, {150, 0}, layer_bit(1)));

    // Cast from inside a wall, that wall is not hit.
    hit = world.intersect_ray({210, 0}, {500, 0}, layer_bit(1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far_wall);

    // Through Box2D's path: a turned polygon, hit on its upper face.
    hit = world.intersect_ray({300, 0}, {300, 500}, layer_bit(1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, slanted);
    float s = std::sqrt(0.5f);
    // The upper face's normal (0, -1) turned by 45 degrees is (s, -s), with s about 0.707. The
    // face lies 5 from the centre measured square to it, which is 5 / s = 7.07 straight up, so the
    // ray lands near y 292.93.
    EXPECT_TRUE(hit->normal.is_equal_approx({s, -s}, 1e-3f));
    EXPECT_NEAR(hit->point.y, 300.0f - 5.0f / s, 0.02f);
}

TEST(PhysicsWorldTest, PointAndShapeQueriesSeeOnlyBodiesOnTheMask) {
    test::TreeHarness harness;
    PhysicsWorld& world = harness.tree().system<PhysicsWorld>();
    auto* rock = harness.add(make_node<StaticBody>("Rock"));
    rock->set_collision_layer(layer_bit(1) | layer_bit(6));
    rock->set_position({100, 100});
    rock->add_shape(Shape::polygon({{0, -20}, {20, 10}, {-20, 10}}));
    StaticBody* enemy = add_disc(harness.root(), "Enemy", {160, 100}, 10, layer_bit(4));
    auto* zone = harness.add(make_node<Area>());
    zone->set_collision_layer(layer_bit(4));
    zone->set_position({100, 100});
    zone->add_shape(Shape::circle(100));

    EXPECT_EQ(world.intersect_point({100, 100}, layer_bit(6)).size(), 1u);
    EXPECT_TRUE(world.intersect_point({100, 100}, layer_bit(4)).empty()) << "areas are not bodies";
    EXPECT_TRUE(world.intersect_point({115, -5}, layer_bit(1)).empty()) << "inside the bounds, outside the triangle";

    // The box covers x 80 to 180 and y 95 to 105, so it overlaps the rock, the enemy and the zone.
    // The zone shares layer 4 with the mask but is left out, and the two bodies come in the order
    // they were added.
    auto hits = world.intersect_shape(Shape::rectangle({100, 10}), Transform2D::translation({130, 100}),
                                      layer_bit(1) | layer_bit(4));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, rock);
    EXPECT_EQ(hits[1].collider, enemy);
    EXPECT_EQ(world.intersect_circle({160, 100}, 5, layer_bit(4), 32, {enemy}).size(), 0u);
}

// Homing shots pick "the first found": the answer must not depend on where bodies sit in memory.
TEST(PhysicsWorldTest, ACappedCircleQueryGivesTheSameBodiesInTheSameOrderEveryRun) {
    auto run = [](bool shuffled_moves) {
        test::TreeHarness harness;
        Rng rng;
        // The fixed state gives each run the same 50 positions, so a different answer can only
        // come from the moves.
        rng.set_state(1234);
        std::vector<StaticBody*> bodies;
        for (int i = 0; i < 50; ++i) {
            Vec2 at{rng.randf_range(-120.0, 120.0), rng.randf_range(-120.0, 120.0)};
            bodies.push_back(add_disc(harness.root(), "Enemy" + std::to_string(i), at, 8, layer_bit(4)));
        }
        if (shuffled_moves) {
            // Moving bodies about reorders the grid's cells; the answer must stay the same.
            for (int i = 49; i >= 0; --i) {
                Vec2 at = bodies[static_cast<size_t>(i)]->get_position();
                bodies[static_cast<size_t>(i)]->set_position({900, 900});
                harness.frames(1);
                // After the last move, that of body 0, no frame runs before the query, which must
                // still see the new position: at (900, 900) Enemy0 would be missing from the
                // answer.
                bodies[static_cast<size_t>(i)]->set_position(at);
            }
        }
        std::vector<std::string> names;
        // A disc's centre is at most about 170 from the origin, so all 50 lie within the radius of
        // 250 and the cap of 10 decides. Names are copied out because the bodies die with this
        // run's harness.
        for (const QueryHit& hit : harness.tree().system<PhysicsWorld>().intersect_circle({0, 0}, 250, layer_bit(4), 10)) {
            names.push_back(hit.collider->get_name());
        }
        return names;
    };
    std::vector<std::string> first = run(false);
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) expected.push_back("Enemy" + std::to_string(i));
    EXPECT_EQ(first, expected);
    EXPECT_EQ(run(false), first);
    EXPECT_EQ(run(true), first);
}

TEST(PhysicsWorldTest, BodiesFarApartAndHugeOnesAreAllFound) {
    test::TreeHarness harness;
    PhysicsWorld& world = harness.tree().system<PhysicsWorld>();
    StaticBody* floor = add_wall(harness.root(), Rect2{-50000, 0, 100000, 50});
    StaticBody* far = add_disc(harness.root(), "Far", {-30000, -20000}, 10, layer_bit(1));
    EXPECT_EQ(world.intersect_ray({20000, -100}, {20000, 100}, layer_bit(1))->collider, floor);
    EXPECT_EQ(world.intersect_point({-30000, -20000}, layer_bit(1))[0].collider, far);
    // A NaN position must take the body away from its old place, and the next finite position must
    // make it findable again.
    far->set_position({NAN, 0.0f});
    EXPECT_TRUE(world.intersect_circle({-30000, -20000}, 50, layer_bit(1)).empty());
    far->set_position({10, -100});
    EXPECT_EQ(world.intersect_point({10, -100}, layer_bit(1))[0].collider, far);
}

// A subclass that forgets its base's exit_tree stays known to the world after leaving the tree.
class ForgetfulBody : public StaticBody {
protected:
    void exit_tree() override {}
};

TEST(PhysicsWorldTest, NodesAndTheWorldMayGoInEitherOrder) {
    // Declared outside the block so that the body outlives the harness, and with it the world.
    std::unique_ptr<Node> kept;
    {
        test::TreeHarness harness;
        auto* body = harness.add(make_node<ForgetfulBody>());
        body->add_shape(Shape::circle(5));
        auto* area = harness.add(make_node<Area>());
        area->add_shape(Shape::circle(50));
        harness.frames(1);
        ASSERT_EQ(area->get_overlapping_bodies().size(), 1u);
        kept = harness.root().remove_child(body);
        EXPECT_TRUE(static_cast<ForgetfulBody*>(kept.get())->is_in_world());
    }
    // The tree and its world are gone; the body's link went with them.
    EXPECT_FALSE(static_cast<ForgetfulBody*>(kept.get())->is_in_world());
    kept.reset();

    test::TreeHarness harness;
    auto* body = harness.add(make_node<ForgetfulBody>());
    body->add_shape(Shape::circle(5));
    auto* area = harness.add(make_node<Area>());
    area->add_shape(Shape::circle(50));
    harness.frames(1);
    harness.root().remove_child(body).reset();  // leaves the world quietly as it is deleted
    harness.frames(2);
    EXPECT_TRUE(area->get_overlapping_bodies().empty());
    // The count takes in areas too: the area is the one object left, so the deleted body is no
    // longer registered.
    EXPECT_EQ(harness.tree().system<PhysicsWorld>().get_object_count(), 1u);
}

}  // namespace
}  // namespace qv
