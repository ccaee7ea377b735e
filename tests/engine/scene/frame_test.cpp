/*
 * Drives scene trees through frames and single physics ticks to pin down which nodes get their
 * hooks and when a change made inside a hook takes hold. Probe nodes count or log their own hook
 * calls; the counts add up over a test, so its steps depend on their order. Within a frame the
 * physics ticks come first, each followed by its deferred calls, then the process hooks, and
 * queued frees come last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/area.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Counts its frames; it asks for them only when told to.
class Counter : public Node2D {
public:
    explicit Counter(std::string name, bool asks = true) : Node2D(std::move(name)) {
        set_process(asks);
        set_physics_process(asks);
    }
    int processed = 0;
    int ticks = 0;

protected:
    void process(double) override { ++processed; }
    void physics_process(double) override { ++ticks; }
};

TEST(SceneTree, OnlyNodesThatAskForProcessingAreProcessed) {
    test::TreeHarness harness;
    auto* layer = harness.add(make_node<Node2D>("layer"));
    // Passing false turns the hooks off explicitly. Merely not asking is different: Unasked below
    // never asks and still runs.
    auto* quiet = layer->add_child(make_node<Counter>("quiet", false));
    auto* inner = quiet->add_child(make_node<Counter>("inner"));
    auto* deep = layer->add_child(make_node<Node2D>("group"))->add_child(make_node<Counter>("deep"));
    harness.frames(2);
    EXPECT_EQ(quiet->processed + quiet->ticks, 0) << "a child that processes does not make its parent process";
    EXPECT_EQ(inner->processed, 2);
    EXPECT_EQ(deep->processed, 2) << "found below nodes that do not process";
    EXPECT_EQ(deep->ticks, 2);

    quiet->set_process(true);
    deep->set_physics_process(false);
    harness.frames(1);
    EXPECT_EQ(quiet->processed, 1);
    EXPECT_EQ(quiet->ticks, 0);
    EXPECT_EQ(deep->ticks, 2);

    // Taken out, changed while out, placed elsewhere, its parent freed: the walk still finds
    // exactly the nodes that ask.
    std::unique_ptr<Node> taken = quiet->get_parent()->remove_child(quiet);
    harness.frames(1);
    EXPECT_EQ(quiet->processed, 1);
    quiet->set_physics_process(true);
    auto* other = harness.add(make_node<Node2D>("other"));
    other->add_child(std::move(taken));
    // This frees deep along with its parent at the end of the next frame, so the deep pointer must
    // not be used after that.
    deep->get_parent()->queue_free();
    harness.frames(1);
    EXPECT_EQ(quiet->processed, 2);
    EXPECT_EQ(quiet->ticks, 1);
    auto* late = layer->add_child(make_node<Counter>("late"));
    harness.frames(1);
    EXPECT_EQ(late->processed, 1);
    EXPECT_EQ(quiet->processed, 3);
}

// Overrides the hooks without asking for them.
class Unasked : public Node2D {
public:
    int processed = 0;
    int ticks = 0;

protected:
    void process(double) override { ++processed; }
    void physics_process(double) override { ++ticks; }
};

TEST(SceneTree, AnOverriddenHookRunsUnaskedAndANodeWithoutOneLeavesTheWalk) {
    test::TreeHarness harness;
    auto* plain = harness.add(make_node<Node2D>("plain"));
    auto* unasked = plain->add_child(make_node<Unasked>());
    harness.frames(3);
    EXPECT_EQ(unasked->processed, 3);
    EXPECT_EQ(unasked->ticks, 3);
    // The base hook clears the flag when it runs, which is how a node with nothing to do drops
    // out. An override that does not call the base, as in Unasked, keeps its flag.
    EXPECT_FALSE(plain->is_processing()) << "the base hook turned it off";
    EXPECT_FALSE(plain->is_physics_processing());
    EXPECT_TRUE(unasked->is_processing());

    unasked->set_process(false);
    harness.frames(1);
    EXPECT_EQ(unasked->processed, 3);
    EXPECT_EQ(unasked->ticks, 4);
}

// Gives itself a ticking child in its first physics tick.
class Spawner : public Node2D {
public:
    Counter* spawned = nullptr;

protected:
    void physics_process(double) override {
        // The null check keeps this to one child however many ticks run. The child arrives during
        // its parent's own hook, and the walk must still reach it afterwards.
        if (!spawned) spawned = add_child(make_node<Counter>("spawned"));
    }
};

TEST(SceneTree, AChildAddedInAPhysicsHookTicksInTheSameTickWhetherOrNotItsParentHadChildren) {
    test::TreeHarness harness;
    auto* lone = harness.add(make_node<Spawner>());
    auto* parent = harness.add(make_node<Spawner>());
    // This parent already has a child when its hook adds another, while lone has none. Only one
    // tick is run below, so each count of 1 must come from the very tick that added the child.
    parent->add_child(make_node<Node2D>("older"));
    harness.tree().physics_tick(1.0 / 60.0);
    ASSERT_NE(lone->spawned, nullptr);
    ASSERT_NE(parent->spawned, nullptr);
    EXPECT_EQ(lone->spawned->ticks, 1);
    EXPECT_EQ(parent->spawned->ticks, 1);
}

TEST(SceneTree, AProcessModeSetOnAParentAfterItsChildrenExistReachesThem) {
    struct Case {
        ProcessMode mode;
        bool runs_unpaused;
        bool runs_paused;
    };
    const Case cases[] = {
        {ProcessMode::always, true, true},
        {ProcessMode::when_paused, false, true},
        {ProcessMode::disabled, false, false},
        {ProcessMode::pausable, true, false},
    };
    for (const Case& c : cases) {
        test::TreeHarness harness;
        auto* parent = harness.add(make_node<Node2D>("parent"));
        auto* child = parent->add_child(make_node<Counter>("child"));
        auto* grandchild = child->add_child(make_node<Counter>("grandchild"));
        // The children never set a mode of their own, so the new one has to reach child and,
        // through it, grandchild.
        parent->set_process_mode(c.mode);
        harness.frames(1);
        EXPECT_EQ(child->processed, c.runs_unpaused ? 1 : 0) << static_cast<int>(c.mode);
        EXPECT_EQ(grandchild->processed, c.runs_unpaused ? 1 : 0) << static_cast<int>(c.mode);
        // The hold lasts to the end of the loop body. Counts add up over both frames: when_paused
        // gives 0, then 0 + 1 = 1, while always gives 1, then 2.
        PauseHold hold = harness.tree().hold_pause();
        harness.frames(1);
        int expected = (c.runs_unpaused ? 1 : 0) + (c.runs_paused ? 1 : 0);
        EXPECT_EQ(child->processed, expected) << static_cast<int>(c.mode);
        EXPECT_EQ(grandchild->processed, expected) << static_cast<int>(c.mode);
    }
}

// Logs its ticks; in the first tick of an armed frame it defers a call and queues a free.
class TickProbe : public Node {
public:
    TickProbe(std::vector<std::string>* log, Node* victim) : log_(log), victim_(victim) {
        set_process(true);
        set_physics_process(true);
    }
    bool armed = false;

protected:
    void physics_process(double) override {
        // victim_ is a weak reference, so it can be asked about the victim even after that node is
        // freed.
        log_->push_back(std::string("tick, victim ") + (victim_.is_valid() ? "alive" : "gone"));
        if (!armed) return;
        armed = false;
        call_deferred([this] { log_->push_back("deferred from the first tick"); });
        if (Node* victim = victim_.get()) victim->queue_free();
    }
    void process(double) override {
        log_->push_back(std::string("process, victim ") + (victim_.is_valid() ? "alive" : "gone"));
    }

private:
    std::vector<std::string>* log_;
    WeakRef<Node> victim_;
};

TEST(SceneTree, DeferredCallsRunAfterEachPhysicsTickAndFreesAtTheEndOfTheFrame) {
    test::TreeHarness harness;
    std::vector<std::string> log;
    auto* victim = harness.add(make_node<Node>("victim"));
    WeakRef<Node> victim_ref(victim);
    auto* probe = harness.add(make_node<TickProbe>(&log, victim));
    harness.frames(1);
    log.clear();
    probe->armed = true;
    // 2/60 s holds two physics ticks and one process call. The deferred line must fall between the
    // ticks, and the victim queued in the first tick must still be alive for the second and for
    // process.
    harness.tree().frame(2.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"tick, victim alive", "deferred from the first tick",
                                             "tick, victim alive", "process, victim alive"}));
    EXPECT_FALSE(victim_ref.is_valid()) << "freed at the end of the frame";
}

// A shot that, in the first tick it is told to, leaves its layers as a stopped shot does.
class StoppingShot : public StaticBody {
public:
    StoppingShot() : StaticBody("Shot") {
        set_physics_process(true);
        set_collision_layer(layer_bit(2));
        add_shape(Shape::circle(4.0f));
    }
    bool stop_now = false;

protected:
    void physics_process(double) override {
        // std::exchange reads the request and clears it, so the second tick of the frame does not
        // defer the change again.
        if (!std::exchange(stop_now, false)) return;
        set_collision_layer_value_deferred(2, false);
    }
};

TEST(SceneTree, ALayerChangeDeferredInTheFirstOfTwoTicksIsInForceForTheSecond) {
    test::TreeHarness harness;
    auto* shot = harness.add(make_node<StoppingShot>());
    auto* zone = harness.add(make_node<Area>("Zone"));
    // The zone is on no layer and looks only for layer 2, the one the shot leaves, so that layer
    // change alone is enough to end the overlap.
    zone->set_collision_layer(0);
    zone->set_collision_mask(layer_bit(2));
    zone->add_shape(Shape::circle(30.0f));
    std::vector<uint64_t> exits;
    zone->body_exited.connect(nullptr,
                              [&](PhysicsBody&) { exits.push_back(harness.tree().get_physics_tick_count()); });
    harness.frames(2);
    ASSERT_EQ(zone->get_overlapping_bodies().size(), 1u);

    shot->stop_now = true;
    // If this is 2, the frame's first tick sees 2 and its second sees 3, so an exit recorded as 3
    // belongs to the second. A change held back to the end of the frame would leave exits empty.
    uint64_t ticks_before = harness.tree().get_physics_tick_count();
    harness.tree().frame(2.0 / 60.0);
    // Sent by the second tick's overlap pass, when the first tick of the frame has ended.
    EXPECT_EQ(exits, std::vector<uint64_t>{ticks_before + 1}) << "left its layers for the second tick";
}

}  // namespace
}  // namespace qv
