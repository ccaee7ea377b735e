/*
 * Checks which enter and exit events an Area reports, in what order and at which tick, as bodies
 * and other areas come, go and change. The tests put circles into a TreeHarness, run frames and
 * compare what the signal handlers wrote down, mostly through an EventLog emptied with take().
 * Overlaps are worked out in the physics tick, so a moved body or a changed layer shows in the
 * events after a tick has run. Freeing or removing an object reports its exits without waiting for
 * a later tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/area.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/physics/static_body.hpp"
#include "physics_fixtures.hpp"
#include "support/spy.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

using test::SignalSpy;

// Adds a still circle of radius 10, on layer 2 unless told otherwise, which the default mask of
// add_area() sees.
StaticBody* add_body(Node& parent, const std::string& name, Vec2 position, uint32_t layer = layer_bit(2)) {
    auto* body = parent.add_child(make_node<StaticBody>(name));
    body->set_collision_layer(layer);
    body->set_position(position);
    body->add_shape(Shape::circle(10));
    return body;
}

// Puts the area on no layer, so other areas do not see it until a test gives it one. With the 10
// px circles of add_body(), an overlap needs the centres within radius + 10: for a radius of 30,
// within 40.
Area* add_area(Node& parent, const std::string& name, Vec2 position, float radius, uint32_t mask = layer_bit(2)) {
    auto* area = parent.add_child(make_node<Area>(name));
    area->set_collision_layer(0);
    area->set_collision_mask(mask);
    area->set_position(position);
    area->add_shape(Shape::circle(radius));
    return area;
}

// Writes every overlap event of the areas it watches as "area+body" or "area-body".
class EventLog : public Lifetime {
public:
    void watch(Area& area) {
        // The name is copied into the handlers, so they need not read the area again, even while
        // it is being freed.
        std::string name = area.get_name();
        area.body_entered.connect(this, [this, name](PhysicsBody& body) { lines.push_back(name + "+" + body.get_name()); });
        area.body_exited.connect(this, [this, name](PhysicsBody& body) { lines.push_back(name + "-" + body.get_name()); });
        area.area_entered.connect(this, [this, name](Area& other) { lines.push_back(name + "+" + other.get_name()); });
        area.area_exited.connect(this, [this, name](Area& other) { lines.push_back(name + "-" + other.get_name()); });
    }
    // Empties the log as it returns it, so an expectation covers just the events since the
    // previous take().
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST(AreaTest, AnAreaSwitchedOnOverAStandingBodyReportsItOnce) {
    test::TreeHarness harness;
    StaticBody* body = add_body(harness.root(), "Player", {100, 100});
    Area* area = add_area(harness.root(), "Zone", {110, 100}, 30);
    area->set_monitoring(false);
    EventLog log;
    log.watch(*area);
    harness.frames(3);
    EXPECT_TRUE(log.take().empty());
    area->set_monitoring(true);
    harness.frames(5);
    EXPECT_EQ(log.take(), Lines{"Zone+Player"});
    EXPECT_TRUE(area->overlaps_body(body));
    EXPECT_EQ(area->get_overlapping_bodies(), std::vector<PhysicsBody*>{body});
}

TEST(AreaTest, ANewAreaReportsWhatAlreadyStandsInsideAtItsFirstTick) {
    test::TreeHarness harness;
    add_body(harness.root(), "Enemy", {0, 0});
    add_body(harness.root(), "Far", {500, 0});
    harness.frames(1);
    EventLog log;
    auto area = make_node<Area>("Blast");
    area->set_collision_mask(layer_bit(2));
    area->add_shape(Shape::circle(50));
    log.watch(*area);
    // The deferred add is carried out at the end of the next frame, after that frame's tick; the
    // frame after it is the first to see Enemy at distance 0. Far, 500 px away, stays out.
    harness.root().add_child_deferred(std::move(area));
    harness.frames(1);
    EXPECT_TRUE(log.take().empty()) << "added at the end of the frame: nothing before its first tick";
    harness.frames(1);
    EXPECT_EQ(log.take(), Lines{"Blast+Enemy"});
}

// The reasons an overlap ends, each with its exit and (where it can) its return.
TEST(AreaTest, EveryWayOfEndingAnOverlapReportsAnExit) {
    struct Case {
        const char* name;
        void (*end)(Area&, StaticBody&);
        void (*restore)(Area&, StaticBody&);
    };
    const Case cases[] = {
        {"body leaves its layer", [](Area&, StaticBody& b) { b.set_collision_layer(0); },
         [](Area&, StaticBody& b) { b.set_collision_layer(layer_bit(2)); }},
        {"area stops seeing the layer", [](Area& a, StaticBody&) { a.set_collision_mask_value(2, false); },
         [](Area& a, StaticBody&) { a.set_collision_mask_value(2, true); }},
        {"body shape disabled", [](Area&, StaticBody& b) { b.set_shape_disabled(0, true); },
         [](Area&, StaticBody& b) { b.set_shape_disabled(0, false); }},
        {"area shape disabled", [](Area& a, StaticBody&) { a.set_shape_disabled(0, true); },
         [](Area& a, StaticBody&) { a.set_shape_disabled(0, false); }},
        {"monitoring off", [](Area& a, StaticBody&) { a.set_monitoring(false); },
         [](Area& a, StaticBody&) { a.set_monitoring(true); }},
        {"body moves away", [](Area&, StaticBody& b) { b.set_position({300, 0}); },
         [](Area&, StaticBody& b) { b.set_position({0, 0}); }},
        {"area shrinks", [](Area& a, StaticBody&) { a.set_shape(0, Shape::circle(2)); a.set_position({40, 0}); },
         [](Area& a, StaticBody&) { a.set_shape(0, Shape::circle(30)); }},
    };
    // The shrink row goes from 20 px apart with a reach of 40 to 40 px apart with a reach of 2 +
    // 10 = 12. Its restore brings back just the radius: 30 + 10 = 40 equals the distance, so bare
    // contact counts as an overlap.
    for (const Case& c : cases) {
        test::TreeHarness harness;
        StaticBody* body = add_body(harness.root(), "Enemy", {0, 0});
        Area* area = add_area(harness.root(), "Zone", {20, 0}, 30);
        EventLog log;
        log.watch(*area);
        harness.frames(1);
        ASSERT_EQ(log.take(), Lines{"Zone+Enemy"}) << c.name;
        c.end(*area, *body);
        // Two frames, yet one line expected: an ended overlap is not reported again by the
        // following tick.
        harness.frames(2);
        EXPECT_EQ(log.take(), Lines{"Zone-Enemy"}) << c.name;
        EXPECT_FALSE(area->overlaps_body(body)) << c.name;
        c.restore(*area, *body);
        harness.frames(2);
        EXPECT_EQ(log.take(), Lines{"Zone+Enemy"}) << c.name;
    }
}

TEST(AreaTest, DeferredLayerChangesApplyAtTheEndOfTheFrameAndReportWithTheNextTick) {
    test::TreeHarness harness;
    StaticBody* body = add_body(harness.root(), "Enemy", {0, 0}, layer_bit(4));
    Area* area = add_area(harness.root(), "Zone", {0, 0}, 30, layer_bit(4));
    EventLog log;
    log.watch(*area);
    harness.frames(1);
    log.take();
    // Queued in order: the later change wins, as two deferred writes of one frame should.
    body->set_collision_layer_value_deferred(4, false);
    body->set_collision_layer_value_deferred(2, true);
    EXPECT_EQ(body->get_collision_layer(), layer_bit(4));
    harness.tree().flush_deferred();
    EXPECT_EQ(body->get_collision_layer(), layer_bit(2));
    EXPECT_TRUE(log.take().empty()) << "nothing until the next tick";
    // The area answers from the last tick's result, so the body is still listed though its layer 2
    // no longer matches the mask of 4.
    EXPECT_TRUE(area->overlaps_body(body));
    harness.tree().physics_tick(1.0 / 60.0);
    EXPECT_EQ(log.take(), Lines{"Zone-Enemy"});
    // These three wait for the end of the coming frame, behind its tick, hence the empty log after
    // the first frame. Off and then on in one flush leaves monitoring on, with no extra event.
    area->set_collision_mask_deferred(layer_bit(2));
    area->set_monitoring_deferred(false);
    area->set_monitoring_deferred(true);
    harness.frames(1);
    EXPECT_TRUE(log.take().empty());
    harness.frames(1);
    EXPECT_EQ(log.take(), Lines{"Zone+Enemy"});
}

TEST(AreaTest, FreeingTheAreaReportsItsExitsOnceAndNothingAfter) {
    test::TreeHarness harness;
    StaticBody* body = add_body(harness.root(), "Enemy", {0, 0});
    Area* area = add_area(harness.root(), "Drain", {0, 0}, 30);
    Area* other = add_area(harness.root(), "Other", {0, 0}, 30);
    // Other now lies on layer 6, which Drain's mask includes, while Other sees layer 2 alone and
    // Drain is on no layer. The sighting is one-way: Drain+Other, but no Other+Drain.
    other->set_collision_layer(layer_bit(6));
    area->set_collision_mask(layer_bit(2) | layer_bit(6));
    EventLog log;
    log.watch(*area);
    log.watch(*other);
    harness.frames(1);
    EXPECT_EQ(log.take(), (Lines{"Drain+Enemy", "Drain+Other", "Other+Enemy"}));
    area->queue_free();
    harness.frames(1);
    // While it goes, the area still tells its listeners what it held.
    EXPECT_EQ(log.take(), (Lines{"Drain-Enemy", "Drain-Other"}));
    // 5 px is still well inside Other, so this move ends nothing; the layer change after it gives
    // the single exit.
    body->set_position({5, 0});
    body->set_collision_layer(0);
    harness.frames(3);
    EXPECT_EQ(log.take(), Lines{"Other-Enemy"});
}

TEST(AreaTest, AreasSeeOnlyAreasThatLetThemselvesBeSeen) {
    test::TreeHarness harness;
    Area* hit_box = add_area(harness.root(), "HitBox", {0, 0}, 20, layer_bit(4));
    // Its layer and its mask are both 4, so it would match itself if an area were tested against
    // itself.
    hit_box->set_collision_layer(layer_bit(4));
    Area* chest = add_area(harness.root(), "Chest", {10, 0}, 20, 0);
    chest->set_collision_layer(layer_bit(4));
    chest->set_monitorable(false);
    EventLog log;
    log.watch(*hit_box);
    harness.frames(2);
    EXPECT_TRUE(log.take().empty()) << "neither the hidden chest nor itself";
    chest->set_monitorable(true);
    harness.frames(1);
    EXPECT_EQ(log.take(), Lines{"HitBox+Chest"});
    EXPECT_EQ(hit_box->get_overlapping_areas(), std::vector<Area*>{chest});
    chest->set_monitorable_deferred(false);
    harness.frames(2);
    EXPECT_EQ(log.take(), Lines{"HitBox-Chest"});
}

TEST(AreaTest, FreeingABodyReportsItsExitAtOnceWhileTheBodyStillExists) {
    test::TreeHarness harness;
    StaticBody* body = add_body(harness.root(), "Enemy", {0, 0});
    Area* area = add_area(harness.root(), "Zone", {0, 0}, 30);
    std::vector<std::string> seen;
    // Asks the area for its list from inside the exit handler: the body has to be gone from the
    // list by then, but its name must still be readable.
    area->body_exited.connect(nullptr, [&seen, area](PhysicsBody& gone) {
        seen.push_back(gone.get_name());
        seen.push_back(area->get_overlapping_bodies().empty() ? "listed no more" : "still listed");
    });
    harness.frames(1);
    body->queue_free();
    harness.frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Enemy", "listed no more"}));
    harness.frames(2);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(AreaTest, EventsOfATickComeExitsFirstThenByAreaThenByBody) {
    test::TreeHarness harness;
    StaticBody* a = add_body(harness.root(), "A", {0, 0});
    StaticBody* b = add_body(harness.root(), "B", {0, 0});
    add_body(harness.root(), "C", {300, 0});
    Area* left = add_area(harness.root(), "Left", {0, 0}, 30);
    Area* right = add_area(harness.root(), "Right", {300, 0}, 30);
    EventLog log;
    log.watch(*left);
    log.watch(*right);
    harness.frames(1);
    EXPECT_EQ(log.take(), (Lines{"Left+A", "Left+B", "Right+C"}));
    // B moves before A, yet A is expected first in both groups, so the order does not come from
    // the order of the moves.
    b->set_position({300, 0});
    a->set_position({300, 0});
    harness.frames(1);
    EXPECT_EQ(log.take(), (Lines{"Left-A", "Left-B", "Right+A", "Right+B"}));
    (void)right;
}

TEST(AreaTest, AHandlerRemovingObjectsMidRoundIsSafe) {
    test::TreeHarness harness;
    add_body(harness.root(), "A", {0, 0});
    add_body(harness.root(), "B", {0, 0});
    Area* first = add_area(harness.root(), "First", {0, 0}, 30);
    Area* second = add_area(harness.root(), "Second", {0, 0}, 30);
    EventLog log;
    log.watch(*first);
    log.watch(*second);
    std::unique_ptr<Node> taken;
    // Connected after the log, so First+A is written before this handler acts.
    first->body_entered.connect(nullptr, [&](PhysicsBody& body) {
        // Pulled out of the tree and deleted inside the round that reports it.
        if (body.get_name() == "A") {
            // remove_child() hands back ownership and reset() deletes the body at once, which
            // writes First-A; body must not be used after this line. Second goes out still alive,
            // kept by taken, before its own entries are reported, so it writes no line. B's entry
            // follows as usual.
            harness.root().remove_child(&body).reset();
            taken = harness.root().remove_child(second);
        }
    });
    harness.frames(1);
    EXPECT_EQ(log.take(), (Lines{"First+A", "First-A", "First+B"}));
    taken.reset();
    harness.frames(2);
    EXPECT_TRUE(log.take().empty());
}

TEST(AreaTest, APausedAreaWaitsAndOneThatRunsWhilePausedGoesOn) {
    test::TreeHarness harness;
    StaticBody* body = add_body(harness.root(), "Player", {0, 0});
    Area* world_area = add_area(harness.root(), "World", {200, 0}, 30);
    Area* menu_area = add_area(harness.root(), "Menu", {200, 0}, 30);
    menu_area->set_process_mode(ProcessMode::always);
    EventLog log;
    log.watch(*world_area);
    log.watch(*menu_area);
    harness.frames(1);
    {
        // The pause lasts as long as hold lives, hence the inner block.
        PauseHold hold = harness.tree().hold_pause();
        body->set_position({200, 0});
        harness.frames(3);
        EXPECT_EQ(log.take(), Lines{"Menu+Player"});
    }
    // World finds the body at its first tick after the pause, though the move was made during it.
    harness.frames(1);
    EXPECT_EQ(log.take(), Lines{"World+Player"});
}

}  // namespace
}  // namespace qv
