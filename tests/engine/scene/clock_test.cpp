/*
 * Pins down when timed things end in a scene tree: waits inside coroutines, node timers, tree
 * timers and tweens. Most tests advance a harness by whole frames and check the frame count, or
 * the order of names, that a callback or resumed coroutine recorded. FrameHook lets a test start
 * something from inside a frame, since a deadline made during a frame must not count that frame's
 * own time. Deadlines that fall in one frame fire by time, then by start order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "engine/scene/tween.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Waits on `node`, then writes its name into `out`.
Task named_wait(Node* node, double seconds, std::string name, std::vector<std::string>* out) {
    // The name is taken by value because the coroutine outlives the call that made it; a reference
    // to the caller's temporary would dangle after this wait. out is a plain pointer, so its
    // vector must last until the wait ends.
    co_await node->wait(seconds);
    out->push_back(std::move(name));
}

// Runs a given action in one chosen frame, from its process or its physics tick.
class FrameHook : public Node {
public:
    FrameHook() {
        set_process(true);
        set_physics_process(true);
    }
    std::function<void()> on_process;
    std::function<void()> on_physics;

protected:
    void process(double) override {
        // The action is cleared before it runs, so it happens once and may store a new one for a
        // later frame.
        if (auto action = std::exchange(on_process, nullptr)) action();
    }
    void physics_process(double) override {
        if (auto action = std::exchange(on_physics, nullptr)) action();
    }
};

Task record_after_wait(Node* node, double seconds, uint64_t* resumed_in) {
    co_await node->wait(seconds);
    *resumed_in = node->get_tree()->get_frame_count();
}

Task record_after_next_frame(Node* node, uint64_t* resumed_in) {
    co_await node->next_frame();
    *resumed_in = node->get_tree()->get_frame_count();
}

TEST(Clock, AShortWaitMadeDuringAFrameResumesInTheNextOneNeverInTheSame) {
    struct Case {
        const char* name;
        double seconds;
        bool from_physics;
    };
    const Case cases[] = {
        {"0 s from process", 0.0, false},
        {"0.001 s from process", 0.001, false},
        {"0 s from a physics tick", 0.0, true},
        {"0.001 s from a physics tick", 0.001, true},
    };
    for (const Case& c : cases) {
        test::TreeHarness harness;
        auto* hook = harness.add(make_node<FrameHook>());
        harness.frames(3);
        uint64_t made_in = 0;
        uint64_t resumed_in = 0;
        auto make = [&] {
            // Read inside the hook, so it is the number of the frame being run. After three
            // warm-up frames that is 4, and the wait is expected to end in 5.
            made_in = harness.tree().get_frame_count();
            hook->start(record_after_wait(hook, c.seconds, &resumed_in));
        };
        if (c.from_physics) {
            hook->on_physics = make;
        } else {
            hook->on_process = make;
        }
        harness.frames(1);
        EXPECT_EQ(resumed_in, 0u) << c.name << ": not in the frame that made it";
        harness.frames(1);
        EXPECT_EQ(resumed_in, made_in + 1) << c.name;
    }
}

TEST(Clock, NextFrameAwaitedFromProcessResumesInTheNextFrame) {
    test::TreeHarness harness;
    auto* hook = harness.add(make_node<FrameHook>());
    harness.frames(2);
    uint64_t resumed_in = 0;
    hook->on_process = [&] { hook->start(record_after_next_frame(hook, &resumed_in)); };
    harness.frames(1);
    EXPECT_EQ(resumed_in, 0u);
    harness.frames(3);
    EXPECT_EQ(resumed_in, 4u);
}

TEST(Clock, AQuarterSecondTreeTimerMadeAt60FramesASecondEndsAfter15Frames) {
    for (bool during_a_frame : {false, true}) {
        test::TreeHarness harness;
        auto* hook = harness.add(make_node<FrameHook>());
        harness.frames(1);
        std::shared_ptr<SceneTreeTimer> timer;
        if (during_a_frame) {
            hook->on_process = [&] { timer = harness.tree().create_timer(0.25); };
            harness.frames(1);
        } else {
            timer = harness.tree().create_timer(0.25);
        }
        // 0.25 s is 15 frames of 1/60 s. If the frame that made the timer counted too, the timer
        // made inside a hook would already have fired after these 14.
        harness.frames(14);
        EXPECT_FALSE(timer->fired) << "made during a frame: " << during_a_frame;
        harness.frames(1);
        EXPECT_TRUE(timer->fired) << "made during a frame: " << during_a_frame;
    }
}

TEST(Clock, HalfASecondOfTweenWaitTreeTimerAndTimerEndInTheSameFrame) {
    test::TreeHarness harness;
    auto* hook = harness.add(make_node<FrameHook>());
    auto* timer = hook->add_child(make_node<Timer>(0.5, true));
    harness.frames(5);
    std::vector<uint64_t> ended(4, 0);
    auto frame_now = [&] { return harness.tree().get_frame_count(); };
    std::shared_ptr<SceneTreeTimer> tree_timer;
    hook->on_process = [&] {
        auto tween = hook->create_tween();
        tween->tween_interval(0.5);
        tween->finished.connect(nullptr, [&] { ended[0] = frame_now(); });
        hook->start(record_after_wait(hook, 0.5, &ended[1]));
        tree_timer = harness.tree().create_timer(0.5);
        tree_timer->timeout.connect(nullptr, [&] { ended[2] = frame_now(); });
        timer->timeout.connect(nullptr, [&] { ended[3] = frame_now(); });
        timer->start();
    };
    harness.frames(1);
    // The count still reads the frame just run, the one whose hook started all four. 0.5 s is 30
    // frames, so 29 more must end none of them.
    uint64_t made_in = frame_now();
    harness.frames(29);
    EXPECT_EQ(ended, std::vector<uint64_t>(4, 0)) << "none a frame early";
    harness.frames(1);
    EXPECT_EQ(ended, std::vector<uint64_t>(4, made_in + 30)) << "tween, wait, tree timer, timer";
}

TEST(Clock, DeadlinesAtTheSameInstantFireInStartOrderWhateverTheirKind) {
    test::TreeHarness harness;
    auto* hook = harness.add(make_node<FrameHook>());
    std::vector<std::string> order;
    auto add_timer = [&](std::string name) {
        auto* timer = hook->add_child(make_node<Timer>(0.5, true));
        // The name is copied into the callback, because the parameter is gone by the time the
        // timer fires.
        timer->timeout.connect(nullptr, [&order, name] { order.push_back(name); });
        timer->start();
    };
    std::vector<std::shared_ptr<SceneTreeTimer>> tree_timers;
    auto add_tree_timer = [&](double seconds, std::string name) {
        tree_timers.push_back(harness.tree().create_timer(seconds));
        tree_timers.back()->timeout.connect(nullptr, [&order, name] { order.push_back(name); });
    };
    add_timer("timer 1");
    add_tree_timer(0.5, "tree timer 1");
    hook->start(named_wait(hook, 0.5, "wait 1", &order));
    add_timer("timer 2");
    hook->start(named_wait(hook, 0.5, "wait 2", &order));
    // Half a second is 30 frames. After 15 of them the first group has 0.25 s left, the same as
    // the new deadlines below, so both groups fall due in frame 30 and only the start order
    // separates them.
    harness.frames(15);
    // Started a quarter second later for the same instant: after all of the above.
    hook->start(named_wait(hook, 0.25, "late wait", &order));
    add_tree_timer(0.25, "late tree timer");
    harness.frames(14);
    EXPECT_TRUE(order.empty());
    harness.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"timer 1", "tree timer 1", "wait 1", "timer 2", "wait 2", "late wait",
                                               "late tree timer"}));
}

TEST(Clock, WithinAFrameTheEarlierDeadlineFiresFirst) {
    test::TreeHarness harness(0.1);
    auto* hook = harness.add(make_node<FrameHook>());
    std::vector<std::string> order;
    // All three deadlines lie after the fourth frame's 0.4 s and no later than the fifth's 0.5 s.
    // They are started from latest to earliest, so firing in start order would give the reverse of
    // what is expected.
    hook->start(named_wait(hook, 0.5, "half", &order));
    auto* timer = hook->add_child(make_node<Timer>(0.47, true));
    timer->timeout.connect(nullptr, [&order] { order.push_back("timer"); });
    timer->start();
    hook->start(named_wait(hook, 0.45, "earlier", &order));
    harness.frames(5);
    EXPECT_EQ(order, (std::vector<std::string>{"earlier", "timer", "half"}));
}

TEST(Clock, DeadlinesThatDifferOnlyByRoundingAreTheSameInstant) {
    // Five frames of 0.1 s leave 0.5 s a hair above zero, one leaves 0.1 s at zero exactly.
    test::TreeHarness harness(0.1);
    auto* hook = harness.add(make_node<FrameHook>());
    std::vector<std::string> order;
    hook->start(named_wait(hook, 0.5, "half second, first", &order));
    // Four frames bring the first wait to about 0.1 s left, so the two new 0.1 s deadlines fall
    // due with it in frame 5. Comparing raw remainders would put the first wait last because of
    // its hair of rounding.
    harness.frames(4);
    auto* timer = hook->add_child(make_node<Timer>(0.1, true));
    timer->timeout.connect(nullptr, [&order] { order.push_back("timer, later"); });
    timer->start();
    hook->start(named_wait(hook, 0.1, "wait, last", &order));
    harness.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"half second, first", "timer, later", "wait, last"}));
}

TEST(Timer, ARepeatingTimerKeepsItsLeftoverTime) {
    // 0.25 s in 0.1 s frames: due at 0.25, 0.5, 0.75 and 1.0, so in frames 3, 5, 8 and 10.
    test::TreeHarness harness(0.1);
    auto* timer = harness.add(make_node<Timer>(0.25, false));
    std::vector<uint64_t> fired_in;
    timer->timeout.connect(nullptr, [&] { fired_in.push_back(harness.tree().get_frame_count()); });
    timer->start();
    harness.frames(10);
    // Starting each period afresh at the frame that fired would give frames 3, 6 and 9 instead.
    // The firing at 1.0 s leaves no remainder, so a full 0.25 s is left below.
    EXPECT_EQ(fired_in, (std::vector<uint64_t>{3, 5, 8, 10}));
    EXPECT_NEAR(timer->get_time_left(), 0.25, 1e-9);
}

TEST(Timer, AStoppedOrRemovedTimerDoesNotFireAndKeepsItsTimeWhenPlacedAgain) {
    test::TreeHarness harness(0.1);
    auto* holder = harness.add(make_node<Node>("holder"));
    auto* timer = holder->add_child(make_node<Timer>(0.5, true));
    int fired = 0;
    timer->timeout.connect(nullptr, [&] { ++fired; });
    timer->start();
    harness.frames(2);
    // Two 0.1 s frames used up 0.2 s of 0.5 s. The ten frames outside the tree must not count, so
    // 0.3 s remain, which is three frames once the timer is placed again. owned keeps the timer
    // alive meanwhile.
    auto owned = holder->remove_child(timer);
    harness.frames(10);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(timer->get_time_left(), 0.3, 1e-9);
    holder->add_child(std::move(owned));
    harness.frames(3);
    EXPECT_EQ(fired, 1) << "0.3 s left once placed again";
    timer->start();
    harness.frames(1);
    timer->stop();
    harness.frames(10);
    EXPECT_EQ(fired, 1);
}

TEST(Tween, ATweenMadeByTheTreeMakesNoProgressWhileAPauseIsHeld) {
    test::TreeHarness harness;
    double value = 0.0;
    auto tween = harness.tree().create_tween();
    tween->tween_method(nullptr, [&](double v) { value = v; }, 0.0, 1.0, 1.0);
    {
        // The hold ends with this block. Two seconds would have carried the one-second tween to
        // 1.0, so a value of 0.0 shows that no time was counted, and the later half second brings
        // it to 0.5.
        PauseHold hold = harness.tree().hold_pause();
        harness.step(2.0);
        EXPECT_EQ(value, 0.0);
    }
    harness.step(0.5);
    EXPECT_NEAR(value, 0.5, 1e-6);
}

}  // namespace
}  // namespace qv
