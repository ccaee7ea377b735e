/*
 * Checks how a tween behaves when something it moves or calls is freed before it ends. One node
 * creates the tween, but each tweener names its own target, and losing that target ends that
 * tweener alone. The rest of the step, later steps and the finished signal carry on. Counters live
 * in the test bodies, so they stay readable after the targets are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Moves `target` through setters that write into it: a write after its free is caught by the
// sanitizers, and the writes are counted outside it.
PropertyTweener<Vec2>& move(Tween& tween, Node2D* target, Vec2 to, double seconds, int* writes) {
    return tween.tween_property<Vec2>(
        target, [target] { return target->get_position(); },
        [target, writes](Vec2 p) {
            target->set_position(p);
            ++*writes;
        },
        to, seconds);
}

TEST(Tween, ATweenBoundToOneNodeMovingAnotherThatIsFreedFirstStopsWritingAndFinishesOnce) {
    test::TreeHarness harness;
    auto* a = harness.add(make_node<Node2D>("A"));
    auto* b = harness.add(make_node<Node2D>("B"));
    auto tween = a->create_tween();
    int writes = 0;
    int finished = 0;
    std::vector<std::string> after;
    move(*tween, b, {100, 0}, 1.0, &writes);
    tween->tween_callback(a, [&] { after.push_back("next step"); });
    // A null owner ties the connection to no object, so freeing a node cannot drop it and hide a
    // second emission.
    tween->finished.connect(nullptr, [&] { ++finished; });
    harness.step(0.5);
    int writes_before_free = writes;
    EXPECT_GT(writes_before_free, 0);
    b->queue_free();
    harness.step(1.0);
    EXPECT_EQ(writes, writes_before_free + 1) << "one more write, in the frame whose end frees it";
    EXPECT_EQ(after, std::vector<std::string>{"next step"}) << "its step ends, the tween goes on";
    EXPECT_EQ(finished, 1);
    harness.step(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->is_valid());
}

TEST(Tween, AFreedTargetEndsOnlyItsOwnTweenerAndTheStepKeepsItsLength) {
    test::TreeHarness harness;
    auto* a = harness.add(make_node<Node2D>("A"));
    auto* b = harness.add(make_node<Node2D>("B"));
    auto tween = a->create_tween();
    int writes_a = 0;
    int writes_b = 0;
    int finished = 0;
    move(*tween, b, {100, 0}, 1.0, &writes_b);
    // Puts the next tweener into the same step as the one before it, so both moves share one
    // second.
    tween->parallel();
    move(*tween, a, {0, 100}, 1.0, &writes_a);
    tween->finished.connect(nullptr, [&] { ++finished; });
    harness.step(0.25);
    b->queue_free();
    harness.step(0.25);
    // At 0.5 of 1.0 seconds A is halfway to 100, although B was freed at 0.25.
    EXPECT_NEAR(a->get_position().y, 50.0f, 1e-3f);
    // The total is now 0.9: B's tweener is long gone, and the step must still wait for A's.
    harness.step(0.4);
    EXPECT_EQ(finished, 0) << "the tweener of A still runs";
    harness.step(0.1);
    EXPECT_NEAR(a->get_position().y, 100.0f, 1e-3f);
    EXPECT_EQ(finished, 1);
}

TEST(Tween, ACallbackOfAFreedTargetIsNotCalledAndAnEndlessLoopOfGoneTargetsFinishes) {
    test::TreeHarness harness;
    auto* a = harness.add(make_node<Node2D>("A"));
    auto holder = std::make_unique<Lifetime>();
    int calls = 0;
    int finished = 0;
    auto tween = a->create_tween();
    // Zero loops means without end, so this tween finishes only when no target or interval is left
    // to run.
    tween->set_loops(0);
    tween->tween_callback(holder.get(), [&] { ++calls; });
    // Has no target that could go, so it keeps the loop alive after the callback's holder is
    // freed.
    tween->tween_interval(0.0);
    tween->finished.connect(nullptr, [&] { ++finished; });
    harness.frames(3);
    EXPECT_EQ(calls, 3) << "once a frame while its target lives";
    // A holder that is not a node may go at any moment, even between two steps.
    holder.reset();
    harness.frames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(finished, 0) << "the interval has no target: the loop goes on";

    auto* b = harness.add(make_node<Node2D>("B"));
    int writes = 0;
    auto endless = a->create_tween();
    endless->set_loops(0);
    move(*endless, b, {10, 0}, 0.1, &writes);
    endless->finished.connect(nullptr, [&] { ++finished; });
    // Longer than the 0.1 move, so the loop has begun again before its target goes.
    harness.step(0.3);
    b->queue_free();
    harness.frames(3);
    // The counter is shared with the first tween, which left it at 0, so this 1 comes from the
    // endless one.
    EXPECT_EQ(finished, 1) << "nothing left to move";
    EXPECT_FALSE(endless->is_valid());
}

}  // namespace
}  // namespace qv
