#include <gtest/gtest.h>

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

// What became of a task, kept outside the nodes it involves.
struct Outcome {
    int resumed = 0;
    int destroyed = 0;
};

// Counts when the frame that holds it is destroyed.
struct FrameProbe {
    Outcome* outcome;
    explicit FrameProbe(Outcome* o) : outcome(o) {}
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { ++outcome->destroyed; }
};

// A node whose tasks write into it after each wait: a resumption into a freed one is caught by
// the sanitizers as well as by the outcome.
class Waiter : public Node2D {
public:
    Waiter(std::string name, Outcome* outcome) : Node2D(std::move(name)), outcome_(outcome) {}
    Signal<> go;
    int writes = 0;

    Task wait_own() {
        FrameProbe probe(outcome_);
        co_await wait(0.5);
        resumed();
    }
    Task wait_next_frame() {
        FrameProbe probe(outcome_);
        co_await next_frame();
        resumed();
    }
    Task wait_signal() {
        FrameProbe probe(outcome_);
        co_await go;
        resumed();
    }
    Task wait_tween() {
        FrameProbe probe(outcome_);
        auto tween = create_tween();
        tween->tween_interval(0.5);
        co_await tween->finished;
        resumed();
    }
    Task wait_sub_task() {
        FrameProbe probe(outcome_);
        co_await half_second();
        resumed();
    }
    // A sub-task of another node: it waits on that node's clock.
    Task half_second() { co_await wait(0.5); }
    // Waits that name another node.
    Task wait_on(Waiter* other) {
        FrameProbe probe(outcome_);
        co_await other->wait(0.5);
        resumed();
    }
    Task next_frame_of(Waiter* other) {
        FrameProbe probe(outcome_);
        co_await other->next_frame();
        resumed();
    }
    Task signal_of(Waiter* other) {
        FrameProbe probe(outcome_);
        co_await other->go;
        resumed();
    }
    Task tween_of(Waiter* other) {
        FrameProbe probe(outcome_);
        auto tween = other->create_tween();
        tween->tween_interval(0.5);
        co_await tween->finished;
        resumed();
    }
    Task sub_task_of(Waiter* other) {
        FrameProbe probe(outcome_);
        co_await other->half_second();
        resumed();
    }
    // Holds the world's pause while it waits on another node.
    Task pause_while_waiting_on(Waiter* other) {
        FrameProbe probe(outcome_);
        PauseHold hold = get_tree()->hold_pause();
        co_await other->wait(0.5, true);
        resumed();
    }

private:
    void resumed() {
        ++writes;
        ++outcome_->resumed;
    }
    Outcome* outcome_;
};

using WaitOnSelf = Task (Waiter::*)();
using WaitOnOther = Task (Waiter::*)(Waiter*);

// Rule: a task whose own node is freed is destroyed with the node, whatever it awaits, and is
// never resumed, even when what it awaited comes later.
TEST(Scheduler, ATaskWhoseOwnNodeIsFreedIsDestroyedWithItWhateverItAwaits) {
    struct Case {
        const char* name;
        WaitOnSelf task;
    };
    const Case cases[] = {
        {"a wait", &Waiter::wait_own},      {"the next frame", &Waiter::wait_next_frame},
        {"a signal", &Waiter::wait_signal}, {"a tween", &Waiter::wait_tween},
        {"a sub-task", &Waiter::wait_sub_task},
    };
    for (const Case& c : cases) {
        test::TreeHarness harness;
        Outcome outcome;
        auto* node = harness.add(make_node<Waiter>("waiter", &outcome));
        node->start((node->*c.task)());
        node->queue_free();
        harness.tree().flush_deferred();
        EXPECT_EQ(outcome.destroyed, 1) << c.name << ": destroyed with its node";
        harness.step(1.0);
        EXPECT_EQ(outcome.resumed, 0) << c.name;
        EXPECT_EQ(harness.tree().pending_wait_count(), 0u) << c.name;
    }
}

// Rule: a task whose wait names another node (its clock, its signal, a tween bound to it, a
// sub-task that waits on it) is dropped when that node is freed: destroyed where it waits, by
// the end of the next frame, never resumed. Its own node lives on.
TEST(Scheduler, ATaskWaitingOnAnotherNodeIsDroppedWhenThatNodeIsFreed) {
    struct Case {
        const char* name;
        WaitOnOther task;
    };
    const Case cases[] = {
        {"its wait", &Waiter::wait_on},     {"its next frame", &Waiter::next_frame_of},
        {"its signal", &Waiter::signal_of}, {"a tween bound to it", &Waiter::tween_of},
        {"its sub-task", &Waiter::sub_task_of},
    };
    for (const Case& c : cases) {
        test::TreeHarness harness;
        Outcome outcome, unused;
        auto* node = harness.add(make_node<Waiter>("waiter", &outcome));
        auto* other = harness.add(make_node<Waiter>("other", &unused));
        node->start((node->*c.task)(other));
        // Freed before the frame in which even a next-frame wait would be due.
        other->queue_free();
        harness.tree().flush_deferred();
        harness.frames(1);
        EXPECT_EQ(outcome.destroyed, 1) << c.name << ": dropped";
        harness.step(1.0);
        EXPECT_EQ(outcome.resumed, 0) << c.name;
        EXPECT_EQ(node->writes, 0) << c.name;
        EXPECT_EQ(node->tasks().running_count(), 0u) << c.name;
        EXPECT_EQ(harness.tree().pending_wait_count(), 0u) << c.name;
    }
}

TEST(Scheduler, ADroppedTaskLetsGoOfWhatItHeld) {
    test::TreeHarness harness;
    Outcome outcome, unused;
    auto* node = harness.add(make_node<Waiter>("waiter", &outcome));
    auto* other = harness.add(make_node<Waiter>("other", &unused));
    node->start(node->pause_while_waiting_on(other));
    EXPECT_TRUE(harness.tree().is_paused());
    other->queue_free();
    harness.frames(2);
    EXPECT_FALSE(harness.tree().is_paused()) << "the pause of a task that cannot go on is released";
    EXPECT_EQ(outcome.resumed, 0);
}

TEST(Scheduler, AWaitAskedOutsideATreeIsReportedAndNeverResumes) {
    test::TreeHarness harness;
    Outcome outcome;
    auto loose = make_node<Waiter>("loose", &outcome);
    testing::internal::CaptureStderr();
    loose->start(loose->wait_own());
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("outside a tree"), std::string::npos) << message;
    EXPECT_NE(message.find("loose"), std::string::npos) << message;
    EXPECT_EQ(outcome.resumed, 0) << "not finished at once";
    EXPECT_EQ(outcome.destroyed, 1) << "dropped once suspended";
    // Placing the node later does not bring the dropped task back.
    auto* placed = harness.add(std::move(loose));
    harness.step(1.0);
    EXPECT_EQ(outcome.resumed, 0);
    EXPECT_EQ(placed->writes, 0);
}

// Cancels its own scope between two waits; the code after the cancel runs to the next
// suspension, and the task is destroyed there.
class SelfCanceller : public Node {
public:
    Signal<> go;
    std::vector<std::string> log;
    Outcome outcome;

    Task cancel_after_wait() {
        FrameProbe probe(&outcome);
        co_await wait(0.1);
        log.push_back("cancel");
        tasks().cancel_all();
        log.push_back("after cancel");
        co_await wait(0.1);
        log.push_back("resumed after its cancel");
    }
    Task cancel_on_signal() {
        FrameProbe probe(&outcome);
        co_await go;
        log.push_back("cancel");
        tasks().cancel_all();
        // A sibling started after the cancel is not part of it.
        start(sibling());
        co_await next_frame();
        log.push_back("resumed after its cancel");
    }
    Task sibling() {
        co_await wait(0.1);
        log.push_back("sibling");
    }
    Task bystander() {
        co_await go;
        log.push_back("bystander resumed");
    }
};

TEST(Scheduler, ATaskThatCancelsItsOwnScopeEndsWhereItNextSuspends) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<SelfCanceller>());
    node->start(node->cancel_after_wait());
    harness.step(0.1);
    EXPECT_EQ(node->log, (std::vector<std::string>{"cancel", "after cancel"}));
    EXPECT_EQ(node->outcome.destroyed, 1);
    harness.step(0.5);
    EXPECT_EQ(node->log.size(), 2u);
    EXPECT_EQ(node->tasks().running_count(), 0u);
}

TEST(Scheduler, ACancelFromATaskResumedByASignalSparesWhatStartsAfterIt) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<SelfCanceller>());
    node->start(node->bystander());
    node->start(node->cancel_on_signal());
    // The bystander is resumed by this emission before the cancel; nothing of the scope after it.
    node->go.emit();
    EXPECT_EQ(node->log, (std::vector<std::string>{"bystander resumed", "cancel"}));
    EXPECT_EQ(node->outcome.destroyed, 1);
    harness.step(0.5);
    EXPECT_EQ(node->log, (std::vector<std::string>{"bystander resumed", "cancel", "sibling"}));
}

TEST(Scheduler, ASignalAwaitIsResumedByTheEmissionItself) {
    test::TreeHarness harness;
    Outcome outcome;
    auto* node = harness.add(make_node<Waiter>("waiter", &outcome));
    node->start(node->wait_signal());
    node->go.emit();
    EXPECT_EQ(outcome.resumed, 1) << "within emit, before any frame";
    node->go.emit();
    EXPECT_EQ(outcome.resumed, 1) << "once";
}

TEST(Scheduler, ASignalDestroyedBeforeItComesDropsItsWaiters) {
    test::TreeHarness harness;
    Outcome outcome;
    auto* node = harness.add(make_node<Waiter>("waiter", &outcome));
    auto signal = std::make_unique<Signal<>>();
    auto await_it = [](Signal<>* s, Outcome* o) -> Task {
        FrameProbe probe(o);
        co_await *s;
        ++o->resumed;
    };
    node->start(await_it(signal.get(), &outcome));
    signal.reset();
    EXPECT_EQ(outcome.destroyed, 1);
    EXPECT_EQ(node->tasks().running_count(), 0u);
}

TEST(Scheduler, AKilledTweenDropsTheTasksAwaitingIt) {
    test::TreeHarness harness;
    Outcome outcome;
    auto* node = harness.add(make_node<Waiter>("waiter", &outcome));
    auto tween = harness.tree().create_tween();
    tween->tween_interval(1.0);
    auto await_it = [](std::shared_ptr<Tween> t, Outcome* o) -> Task {
        FrameProbe probe(o);
        co_await t->finished;
        ++o->resumed;
    };
    node->start(await_it(tween, &outcome));
    harness.step(0.5);
    tween->kill();
    EXPECT_EQ(outcome.destroyed, 1);
    harness.step(1.0);
    EXPECT_EQ(outcome.resumed, 0);
}

}  // namespace
}  // namespace qv
