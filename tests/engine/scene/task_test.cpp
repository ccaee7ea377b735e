/*
 * Starts coroutine tasks on nodes, advances a test tree by hand and checks how far each task has
 * come. A task runs inside start() up to its first unfinished wait, and goes on when the time,
 * frame, signal or sub-task it awaits arrives. The node holds its tasks, so freeing the node drops
 * those still waiting; pending_wait_count() then shows whether the tree kept a wait for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/live_counts.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

class Sequencer : public Node {
public:
    std::vector<std::string> log;
    Signal<> go;

    Task timed() {
        log.push_back("start");
        co_await wait(0.5);
        log.push_back("half");
        co_await next_frame();
        log.push_back("frame");
        co_await go;
        log.push_back("signal");
        co_await sub_task();
        log.push_back("after sub");
    }
    Task sub_task() {
        // The second argument lets the wait run on while the tree is paused; without it the wait
        // stands still.
        co_await wait(0.25, true);
        log.push_back("sub");
    }
    Task ignoring_pause() {
        co_await wait(0.3, true);
        log.push_back("ran while paused");
    }
    Task pausable() {
        co_await wait(0.3);
        log.push_back("pausable done");
    }
};

// Long plays compare these counts between rooms: a frame or a node that outlives its owner shows.
TEST(LiveCounts, TaskFramesAndNodesAreCountedWhileAliveWhetherTheTaskEndsOrIsDropped) {
    // The counts are static and shared by the whole program, so the test compares with what was
    // alive before it instead of with zero.
    const int64_t nodes = LiveCounts::nodes();
    const int64_t tasks = LiveCounts::tasks();
    {
        test::TreeHarness harness;
        auto* node = harness.add(make_node<Sequencer>());
        node->add_child(make_node<Node>());
        EXPECT_EQ(LiveCounts::nodes(), nodes + 2 + 1) << "the tree's root, the sequencer and its child";
        node->start(node->ignoring_pause());
        node->start(node->timed());
        EXPECT_EQ(LiveCounts::tasks(), tasks + 2);
        // Past the 0.3 wait but short of the 0.5 one: one task has ended and the other still waits
        // when the harness goes away.
        harness.step(0.35);
        EXPECT_LE(LiveCounts::tasks(), tasks + 2);
    }
    EXPECT_EQ(LiveCounts::nodes(), nodes);
    EXPECT_EQ(LiveCounts::tasks(), tasks) << "the ended and the waiting task both went with their node";
}

TEST(Task, ReadsLikeTheSequenceItRuns) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Sequencer>());
    node->start(node->timed());
    // The first entry is there before any frame has run, because start() runs the task up to its
    // first wait.
    EXPECT_EQ(node->log, std::vector<std::string>{"start"});
    harness.step(0.4);
    EXPECT_EQ(node->log.size(), 1u);
    // Brings the total to 0.5, just enough for the first wait; the frame wait after it needs a
    // frame of its own.
    harness.step(0.1);
    EXPECT_EQ(node->log.back(), "half");
    harness.frames(1);
    EXPECT_EQ(node->log.back(), "frame");
    // Frames alone must not end the wait on the signal, however many pass.
    harness.frames(5);
    EXPECT_EQ(node->log.back(), "frame");
    // Resumes the task inside emit(), so "signal" is logged before the call returns and no frame
    // is needed.
    node->go.emit();
    EXPECT_EQ(node->log.back(), "signal");
    harness.step(0.3);
    EXPECT_EQ(node->log, (std::vector<std::string>{"start", "half", "frame", "signal", "sub", "after sub"}));
    EXPECT_EQ(harness.tree().pending_wait_count(), 0u);
}

TEST(Task, WaitsStopWhilePausedUnlessTheyIgnoreIt) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Sequencer>());
    node->start(node->ignoring_pause());
    node->start(node->pausable());
    {
        // The pause lasts as long as this object, so the closing brace lets the tree run again.
        PauseHold hold = harness.tree().hold_pause();
        harness.step(1.0);
        EXPECT_EQ(node->log, std::vector<std::string>{"ran while paused"});
    }
    // The pausable wait used up none of its time during the paused second, so it still needs the
    // full 0.3.
    harness.step(0.3);
    EXPECT_EQ(node->log.back(), "pausable done");
}

TEST(Task, ATaskWhoseNodeIsFreedWhileWaitingIsNeverResumed) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Sequencer>());
    // The raw pointer dangles once the node is freed; only the weak reference may be asked after
    // that.
    WeakRef<Sequencer> ref(node);
    node->start(node->timed());
    // Gets the task past its 0.5 wait, so the node is freed while a later wait is open.
    harness.step(0.6);
    node->queue_free();
    harness.frames(1);
    EXPECT_FALSE(ref.is_valid());
    harness.step(2.0);
    EXPECT_EQ(harness.tree().pending_wait_count(), 0u);
}

TEST(Task, WaitsDueAtTheSameInstantResumeInStartOrder) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Sequencer>());
    std::vector<int> order;
    // Takes everything as parameters because a coroutine copies those into its frame. Captures
    // would stay in the lambda object and dangle if it went before the task resumed.
    auto waiter = [](Sequencer* self, std::vector<int>* out, int id, double seconds) -> Task {
        co_await self->wait(seconds);
        out->push_back(id);
    };
    node->start(waiter(node, &order, 1, 0.5));
    node->start(waiter(node, &order, 2, 0.2));
    node->start(waiter(node, &order, 3, 0.5));
    node->start(waiter(node, &order, 4, 0.5));
    harness.tree().frame(0.1);
    harness.tree().frame(0.1);
    harness.tree().frame(0.1);
    harness.tree().frame(0.1);
    harness.tree().frame(0.1);
    // Task 2 is due at 0.2 and comes first; 1, 3 and 4 are all due at 0.5 and keep the order they
    // were started in.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4}));
}

TEST(Task, AwaitsATweenToItsEnd) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Sequencer>());
    auto fade = [](Sequencer* self) -> Task {
        auto tween = self->create_tween();
        tween->tween_interval(0.5);
        // The local tween handle lives in the coroutine frame, so it stays valid while the task is
        // suspended here.
        co_await tween->finished;
        self->log.push_back("faded");
    };
    node->start(fade(node));
    harness.step(0.4);
    EXPECT_TRUE(node->log.empty());
    harness.step(0.2);
    EXPECT_EQ(node->log, std::vector<std::string>{"faded"});
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

class Answerer : public Node {
public:
    int answers = 0;
    // With false it reaches co_return without suspending, so the caller's co_await has to cope
    // with a sub-task that is already done.
    TaskOf<bool> maybe_wait(bool should_wait) {
        if (should_wait) co_await wait(0.2);
        co_return should_wait;
    }
    Task ask() {
        bool waited = co_await maybe_wait(true);
        if (waited) ++answers;
        bool immediate = co_await maybe_wait(false);
        if (!immediate) ++answers;
    }
};

TEST(Task, SubTasksAnswerValues) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Answerer>());
    node->start(node->ask());
    EXPECT_EQ(node->answers, 0);
    harness.step(0.25);
    // The waiting call answers true and the immediate one false; each adds one, so 2 proves that
    // both values came back unchanged.
    EXPECT_EQ(node->answers, 2);
}

TEST(SceneTree, NodesTakenOutOfTheTreeAreFreedThroughThePhases) {
    test::TreeHarness harness;
    auto* parent = harness.add(make_node<Node>("parent"));
    auto* child = parent->add_child(make_node<Sequencer>());
    child->start(child->timed());
    WeakRef<Node> ref(child);
    // remove_child() hands the node over to the caller, and the tree takes it from there. It stays
    // alive until the next frame, its task still waiting.
    harness.tree().queue_free_owned(parent->remove_child(child));
    EXPECT_TRUE(ref.is_valid());
    harness.frames(1);
    EXPECT_FALSE(ref.is_valid());
    EXPECT_EQ(harness.tree().pending_wait_count(), 0u);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(Task, ATweenMadeWhenAWaitEndsStartsWithTheNextFrame) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Node2D>("n"));
    auto fade_later = [](Node2D* self) -> Task {
        co_await self->wait(0.1);
        auto tween = self->create_tween();
        tween->tween_property<Vec2>(self, [self] { return self->get_position(); }, [self](Vec2 p) { self->set_position(p); },
                                    Vec2{60, 0}, 1.0);
    };
    node->start(fade_later(node));
    // This frame ends the 0.1 wait, and the tween is made during it.
    harness.tree().frame(0.1);
    EXPECT_EQ(node->get_position().x, 0.0f) << "not moved in the frame that made it";
    for (int i = 0; i < 5; ++i) harness.tree().frame(0.1);
    // Five frames of 0.1 are half of the 1.0 second, so x is half of 60. The task ended right
    // after making the tween, which runs on without the task's handle.
    EXPECT_NEAR(node->get_position().x, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace qv
