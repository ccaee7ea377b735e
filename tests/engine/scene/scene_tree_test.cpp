/*
 * Drives small scene trees through a test harness and checks when nodes are placed, processed and
 * freed, and how tweens and timers advance. Most tests hand a node to the harness, which places it
 * and gives back a raw pointer, then step simulated time and read counters or a shared log.
 * Structural changes that are queued or deferred need a frame or a flush before their result can
 * be checked, so the order of stepping and expecting matters. Raw pointers dangle once their node
 * is freed, which is why the lifetime checks go through weak references, log lines or live node
 * counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/live_counts.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "engine/scene/tween.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Writes its lifecycle and frames to a shared log.
class LogNode : public Node2D {
public:
    // Turns on both kinds of processing, so a count that stays at zero in a test means the tree
    // held the node back.
    LogNode(std::string name, std::vector<std::string>* log) : log_(log) {
        set_name(std::move(name));
        set_process(true);
        set_physics_process(true);
    }
    int processed = 0;
    int physics_ticks = 0;
    double processed_time = 0.0;
    // Sums of the deltas received, next to the call counts: time scaling and clamping show in the
    // sums, tick rates in the counts.
    double physics_time = 0.0;

protected:
    void enter_tree() override { log_->push_back("enter " + get_name()); }
    void ready() override { log_->push_back("ready " + get_name()); }
    void exit_tree() override { log_->push_back("exit " + get_name()); }
    // Logged apart from the exit, so a test can tell a node that only left the tree from one that
    // is being destroyed.
    void on_predelete() override { log_->push_back("predelete " + get_name()); }
    void process(double delta) override {
        ++processed;
        processed_time += delta;
    }
    void physics_process(double delta) override {
        ++physics_ticks;
        physics_time += delta;
    }

private:
    // Not owned. The log must outlive the node, which still writes to it on destruction; the tests
    // therefore declare the log before the harness that owns the nodes.
    std::vector<std::string>* log_;
};

TEST(SceneTree, PlacementRunsEnterParentFirstAndReadyChildrenFirst) {
    std::vector<std::string> log;
    test::TreeHarness harness;
    auto parent = make_node<LogNode>("parent", &log);
    parent->add_child(make_node<LogNode>("child", &log));
    EXPECT_TRUE(log.empty()) << "creation places nothing";
    // Ownership moves to the tree here and the raw pointer is what remains to reach the node by.
    Node* placed = harness.add(std::move(parent));
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "ready child", "ready parent"}));

    log.clear();
    placed->add_child(make_node<LogNode>("late", &log));
    EXPECT_EQ(log, (std::vector<std::string>{"enter late", "ready late"})) << "adding to a placed node places at once";
}

TEST(SceneTree, QueueFreeAndDeferredAddsTakeEffectAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    test::TreeHarness harness;
    auto* parent = harness.add(make_node<LogNode>("parent", &log));
    auto* child = parent->add_child(make_node<LogNode>("child", &log));
    // After the flush the raw pointer would dangle; the weak reference can still be asked whether
    // the child lives.
    WeakRef<Node> child_ref(child);
    log.clear();

    parent->queue_free();
    // The parent is already queued for deletion, so this add must leave no trace: the expected log
    // below has no line for it, not even an enter.
    parent->add_child_deferred(make_node<LogNode>("never", &log));
    harness.root().add_child_deferred(make_node<LogNode>("deferred", &log));
    EXPECT_TRUE(child_ref.is_valid()) << "nothing is freed before the frame ends";
    EXPECT_EQ(harness.root().get_child_count(), 1u);

    harness.tree().flush_deferred();
    EXPECT_FALSE(child_ref.is_valid());
    // Fixes three orders at once: deferred adds come before frees, a whole subtree exits before
    // any of it is destroyed, and children go before their parent in both passes.
    EXPECT_EQ(log, (std::vector<std::string>{"enter deferred", "ready deferred", "exit child", "exit parent",
                                             "predelete child", "predelete parent"}));
    // The count is 1 before and after the flush, but for different nodes, so the name is checked
    // as well.
    ASSERT_EQ(harness.root().get_child_count(), 1u);
    EXPECT_EQ(harness.root().get_child(0)->get_name(), "deferred");
}

TEST(SceneTree, PathsAncestorsAndGroups) {
    test::TreeHarness harness;
    auto* battlefield = harness.add(make_node<Node2D>("Battlefield"));
    auto* layer = battlefield->add_child(make_node<Node>("Entities"));
    auto* player = layer->add_child(make_node<Node2D>("Player1"));
    player->add_to_group("players");
    EXPECT_EQ(harness.root().get_node("Battlefield/Entities/Player1"), player);
    // Two steps up from Player1: first Entities, then Battlefield.
    EXPECT_EQ(player->get_node("../.."), battlefield);
    // A leading /root makes the path absolute, so it resolves from the top although the call is
    // made on a node deep in the tree.
    EXPECT_EQ(player->get_node("/root/Battlefield"), battlefield);
    EXPECT_EQ(player->get_node("Nope"), nullptr);
    EXPECT_EQ(player->find_ancestor("Battlefield"), battlefield);
    // The search starts above the player, itself a Node2D, and passes over Entities, which is a
    // plain Node.
    EXPECT_EQ(player->find_ancestor_of_type<Node2D>(), battlefield);
    EXPECT_EQ(harness.tree().get_nodes_in_group("players"), std::vector<Node*>{player});
    // Only the ancestor is queued; the player goes with it and must leave its group too, or the
    // group would keep a dangling pointer.
    battlefield->queue_free();
    harness.frames(1);
    EXPECT_TRUE(harness.tree().get_nodes_in_group("players").empty());
}

TEST(SceneTree, PauseStopsPausableWorkWhileAlwaysNodesRunOn) {
    std::vector<std::string> log;
    test::TreeHarness harness;
    auto* world = harness.add(make_node<LogNode>("world", &log));
    auto* menu = harness.add(make_node<LogNode>("menu", &log));
    menu->set_process_mode(ProcessMode::always);
    auto* menu_child = menu->add_child(make_node<LogNode>("menu child", &log));
    auto* timer = world->add_child(make_node<Timer>(0.5, true));
    timer->start();
    int timeouts = 0;
    timer->timeout.connect(nullptr, [&] { ++timeouts; });
    float x = 0.0f;
    auto tween = world->create_tween();
    // Reads its start through the getter and writes through the setter: x goes from 0 to 10 in 1.0
    // s, so it shows directly how much time the tween has seen.
    tween->tween_property<float>(nullptr, [&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0);
    auto tree_timer = harness.tree().create_timer(0.5);

    // Two holds at once, so that releasing one shows that pauses are counted and not a simple
    // on/off switch.
    PauseHold first = harness.tree().hold_pause();
    PauseHold second = harness.tree().hold_pause();
    harness.step(1.0);
    EXPECT_EQ(world->processed, 0);
    EXPECT_EQ(world->physics_ticks, 0);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(tree_timer->fired);
    EXPECT_GT(menu->processed, 0);
    EXPECT_GT(menu_child->processed, 0) << "always is inherited";

    first.release();
    harness.step(0.2);
    EXPECT_TRUE(harness.tree().is_paused()) << "one holder left keeps the world paused";
    EXPECT_EQ(world->processed, 0);

    second.release();
    // Only this step counts for the world. Its 0.6 s is enough for the 0.5 s timers; the 1.2 s
    // stepped under pause must not have been added.
    harness.step(0.6);
    EXPECT_FALSE(harness.tree().is_paused());
    EXPECT_GT(world->processed, 0);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(tree_timer->fired);
    // 10 units per second for 0.6 s gives 6. Had the paused time counted, x would already be at
    // 10. The tolerance equals 0.02 s of travel.
    EXPECT_NEAR(x, 6.0f, 0.2f);
}

// A node that pauses the world for as long as it lives.
class PausingNode : public Node {
public:
    using Node::Node;
    // Released by its destructor when the node is destroyed; nothing calls release() on it.
    PauseHold hold;

protected:
    void ready() override {
        Node::ready();
        // Taken in ready, when the node is already in the tree and get_tree() has a tree to pause.
        hold = get_tree()->hold_pause();
    }
};

TEST(SceneTree, PauseHoldsOfAFreedNodeAreReleased) {
    test::TreeHarness harness;
    auto* dialog = harness.add(make_node<PausingNode>("dialog"));
    EXPECT_TRUE(harness.tree().is_paused());
    dialog->queue_free();
    // The tree is paused at this point, yet the frame must still carry out the queued free, or
    // this pause could not end.
    harness.frames(1);
    EXPECT_FALSE(harness.tree().is_paused());
}

TEST(SceneTree, PhysicsTicksFollowTheRateAndTimeScaleScalesBothDeltas) {
    std::vector<std::string> log;
    test::TreeHarness harness;
    auto* node = harness.add(make_node<LogNode>("n", &log));
    // Sets the millisecond clock to 1000, and nothing in the test advances it. The last check
    // would fail if stepping or scaling the tree moved it.
    ManualClock clock(1000);

    harness.step(1.0);
    // One tick of slack, as summing fractional frame times can put a tick just before or just
    // after the end of the step.
    EXPECT_NEAR(node->physics_ticks, 60, 1);
    harness.tree().set_physics_ticks_per_second(30);
    // Reset before each measurement, so that each rate is counted over its own second.
    node->physics_ticks = 0;
    harness.step(1.0);
    EXPECT_NEAR(node->physics_ticks, 30, 1);
    harness.tree().set_physics_ticks_per_second(60);
    node->physics_ticks = 0;
    harness.step(1.0);
    EXPECT_NEAR(node->physics_ticks, 60, 1);

    harness.tree().set_time_scale(0.5);
    node->processed_time = 0.0;
    node->physics_time = 0.0;
    harness.step(1.0);
    EXPECT_NEAR(node->processed_time, 0.5, 1e-6);
    // Physics time is added up in whole ticks, so it may miss the half second by up to one tick of
    // 1/60 s.
    EXPECT_NEAR(node->physics_time, 0.5, 1.0 / 60.0);
    EXPECT_EQ(Clock::ticks_msec(), 1000u) << "the millisecond clock ignores both";
}

TEST(SceneTree, FrameDeltaIsClampedAndCatchUpTicksAreBounded) {
    std::vector<std::string> log;
    test::TreeHarness harness;
    auto* node = harness.add(make_node<LogNode>("n", &log));
    harness.tree().frame(5.0);
    // Of the 5 s passed in, the node sees only 0.1 s, so one long stall cannot make it jump ahead.
    EXPECT_NEAR(node->processed_time, 0.1, 1e-9);
    // The bound is read from the tree, so the test holds whatever the limit is set to.
    EXPECT_LE(node->physics_ticks, harness.tree().get_max_physics_steps_per_frame());
}

TEST(SceneTree, SmoothedFpsFollowsTheFrameRate) {
    test::TreeHarness harness(1.0 / 40.0);
    // 60 frames of 1/40 s make 1.5 s, time for the smoothed value to settle within half a frame
    // per second of 40.
    harness.frames(60);
    EXPECT_NEAR(harness.tree().get_fps(), 40.0, 0.5);
}

TEST(Tween, StepsRunInSequenceAndInParallelWithEasingAndFinish) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Node2D>("n"));
    auto tween = node->create_tween();
    std::vector<std::string> order;
    // The timeline built here: move from 0 to 1.0 s, callback at 1.0, pause until 1.5, rotation
    // from 1.5 to 2.5. The steps below sample it at 0.5, 1.0, 2.0 and 2.6 s.
    tween->tween_property<Vec2>(node, [node] { return node->get_position(); }, [node](Vec2 p) { node->set_position(p); },
                                Vec2{100, 0}, 1.0);
    // Joins the move instead of following it, and being shorter does not lengthen that step. There
    // is no getter, so from() supplies the start value.
    tween->parallel().tween_property<float>(nullptr, nullptr, [](float) {}, 1.0f, 0.5).from(0.0f);
    tween->tween_callback(nullptr, [&] { order.push_back("callback"); });
    tween->tween_interval(0.5);
    // The easing set on this step belongs to it alone: the move before it stays linear and is at
    // 50 at half time.
    tween->tween_property<float>(node, [node] { return static_cast<float>(node->get_rotation()); },
                                 [node](float r) { node->set_rotation(r); }, 2.0f, 1.0)
        .set_trans(Trans::quad)
        .set_ease(Ease::out);
    int finished = 0;
    tween->finished.connect(nullptr, [&] { ++finished; });

    harness.step(0.5);
    EXPECT_NEAR(node->get_position().x, 50.0f, 0.5f);
    harness.step(0.5);
    EXPECT_NEAR(node->get_position().x, 100.0f, 1e-3f);
    EXPECT_EQ(order.size(), 1u);
    harness.step(1.0);
    // At 2.0 s the rotation is halfway through. Quad out gives 1 - (1 - 0.5)^2 = 0.75, so 1.5 of
    // the 2.0 radians.
    EXPECT_NEAR(node->get_rotation(), 2.0 * (1.0 - 0.25), 0.05) << "quad out at half time";
    // Goes 0.1 s past the end at 2.5 s, so rounding in the frame times cannot leave the tween
    // unfinished.
    harness.step(0.6);
    EXPECT_NEAR(node->get_rotation(), 2.0, 1e-6);
    EXPECT_EQ(finished, 1);
    // The shared pointer keeps the object alive, but a finished tween no longer counts as valid.
    EXPECT_FALSE(tween->is_valid());
}

TEST(Tween, MovesColoursAndRelativeValues) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Node2D>("n"));
    auto tween = node->create_tween();
    tween->tween_property<Color>(node, [node] { return node->get_modulate(); }, [node](Color c) { node->set_modulate(c); },
                                 Color(1, 1, 1, 0), 0.5);
    tween->parallel()
        .tween_property<Vec2>(node, [node] { return node->get_position(); }, [node](Vec2 p) { node->set_position(p); },
                              Vec2{0, -20}, 0.5)
        .as_relative();
    // Set after the tween is built but before it runs. The start is read when the step begins, so
    // the relative move goes from {5, 5} to {5, -15}.
    node->set_position({5, 5});
    harness.step(0.25);
    EXPECT_NEAR(node->get_modulate().a, 0.5f, 0.05f);
    harness.step(0.3);
    // Compared exactly: the last update must write the target itself, not a value that rounding
    // left close to it.
    EXPECT_EQ(node->get_modulate().a, 0.0f);
    EXPECT_TRUE(node->get_position().is_equal_approx({5, -15}));
}

TEST(Tween, DiesWithItsNode) {
    test::TreeHarness harness;
    auto* node = harness.add(make_node<Node2D>("n"));
    float value = 0.0f;
    auto tween = node->create_tween();
    // The property names no node and the setter touches only a local, so the tween's one tie to
    // the node is having been created by it.
    tween->tween_property<float>(nullptr, nullptr, [&](float v) { value = v; }, 1.0f, 1.0).from(0.0f);
    harness.step(0.25);
    node->queue_free();
    harness.step(0.5);
    // Read after the step in which the node is freed, as the tween may still write until then. A
    // surviving tween would go on to 1.0 during the next second.
    float at_free = value;
    harness.step(1.0);
    EXPECT_EQ(value, at_free);
    EXPECT_FALSE(tween->is_valid());
}

TEST(Node2D, GlobalTransformFollowsParents) {
    test::TreeHarness harness;
    auto* parent = harness.add(make_node<Node2D>("p"));
    auto* child = parent->add_child(make_node<Node2D>("c"));
    parent->set_position({100, 0});
    parent->set_rotation(PI / 2);
    child->set_position({10, 0});
    // A quarter turn takes the child's {10, 0} to {0, 10}; adding the parent's {100, 0} gives
    // {100, 10}. With scale 2 the offset doubles to {0, 20}.
    EXPECT_TRUE(child->get_global_position().is_equal_approx({100, 10}));
    parent->set_scale({2, 2});
    EXPECT_TRUE(child->get_global_position().is_equal_approx({100, 20}));
    // Has to undo the parent's transform: {-100, 0} from the parent, turned back and halved, is a
    // local position of {0, 50}.
    child->set_global_position({0, 0});
    EXPECT_TRUE(child->get_global_position().is_equal_approx({0, 0}));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(SceneTree, ChangeSceneFreesTheOldScreenAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    test::TreeHarness harness;
    harness.tree().change_scene(make_node<LogNode>("menu", &log));
    // The change is carried out by the frame, so current_scene() is read only after it.
    harness.frames(1);
    WeakRef<Node> menu(harness.tree().current_scene());
    ASSERT_TRUE(menu.is_valid());
    harness.tree().change_scene(make_node<LogNode>("battlefield", &log));
    EXPECT_TRUE(menu.is_valid());
    harness.frames(1);
    EXPECT_FALSE(menu.is_valid());
    EXPECT_EQ(harness.tree().current_scene()->get_name(), "battlefield");
    EXPECT_EQ(harness.root().get_child_count(), 1u);
}

TEST(Timer, RepeatsAndTreeTimersCanRunWhilePaused) {
    test::TreeHarness harness;
    auto* timer = harness.add(make_node<Timer>(0.25, false));
    timer->start();
    int ticks = 0;
    timer->timeout.connect(nullptr, [&] { ++ticks; });
    harness.step(1.0);
    // One second holds four periods of 0.25 s; the false passed to the timer makes it repeat.
    EXPECT_EQ(ticks, 4);

    PauseHold hold = harness.tree().hold_pause();
    // The last argument decides whether the timer runs during a pause, and is the only difference
    // between these two.
    auto runs = harness.tree().create_timer(0.5, true);
    auto waits = harness.tree().create_timer(0.5, false);
    harness.step(0.6);
    EXPECT_TRUE(runs->fired);
    EXPECT_FALSE(waits->fired);
    // The timer node is paused with the world; 0.6 s would otherwise have added two ticks.
    EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(SceneTree, FreeingManySiblingsAtOnceKeepsTheOthersInOrder) {
    std::vector<std::string> log;
    test::TreeHarness harness;
    auto* layer = harness.add(make_node<Node2D>("layer"));
    std::vector<WeakRef<Node>> kept;
    for (int i = 0; i < 1000; ++i) {
        auto* child = layer->add_child(make_node<LogNode>(std::to_string(i), &log));
        // Keeps 0, 3, 6 up to 999, which is 334 nodes, and queues the 666 between them, so the
        // removals are spread over the whole child list.
        if (i % 3 == 0) kept.emplace_back(child);
        else child->queue_free();
    }
    // A parent freed with some of its children queued too.
    auto* group = harness.add(make_node<Node2D>("group"));
    auto* inner = group->add_child(make_node<LogNode>("inner", &log));
    // Queued by itself and again through its parent, so the free has to cope with a node reached
    // twice.
    inner->queue_free();
    group->queue_free();
    harness.frames(1);
    // Stops the test on a mismatch, as the loop below indexes the children by the size of the kept
    // list.
    ASSERT_EQ(layer->get_child_count(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(layer->get_child(i), kept[i].get());
    EXPECT_EQ(harness.root().get_child_count(), 1u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit inner"), 1) << "freed once, with its parent";
}

TEST(SceneTree, AQueuedNodeTakenOutAndPutBackIsFreedFromItsNewPlaceAndTheTreeStillEnds) {
    // Put back in the frame it was queued in (a reparent), or frames later.
    for (int frames_out : {0, 1, 3}) {
        SCOPED_TRACE(frames_out);
        std::vector<std::string> log;
        // Taken before the harness exists, so its own nodes are part of the difference and
        // leftovers from elsewhere are not.
        int64_t nodes_before = LiveCounts::nodes();
        {
            test::TreeHarness harness;
            auto* from = harness.add(make_node<Node2D>("from"));
            auto* to = harness.add(make_node<Node2D>("to"));
            auto* moved = from->add_child(make_node<LogNode>("moved", &log));
            moved->add_child(make_node<LogNode>("child", &log));
            WeakRef<Node> moved_ref(moved);
            moved->queue_free();
            // From here the caller owns the node while its deletion request still stands; the tree
            // must not destroy what this pointer holds.
            std::unique_ptr<Node> held = from->remove_child(moved);
            for (int i = 0; i < frames_out; ++i) {
                harness.frames(1);
                // Must stop the test on failure, because the next line goes through the raw
                // pointer.
                ASSERT_TRUE(moved_ref) << "held from outside, it lives on";
                EXPECT_TRUE(moved->is_queued_for_deletion());
                EXPECT_EQ(std::count(log.begin(), log.end(), "predelete moved"), 0);
            }
            to->add_child(std::move(held));
            // Placement is immediate; the pending deletion waits for the end of the frame.
            EXPECT_EQ(moved->get_tree(), &harness.tree());
            harness.frames(1);
            EXPECT_FALSE(moved_ref) << "freed at the end of the frame it is placed in";
            EXPECT_EQ(to->get_child_count(), 0u);
            EXPECT_EQ(std::count(log.begin(), log.end(), "predelete moved"), 1);
            EXPECT_EQ(std::count(log.begin(), log.end(), "predelete child"), 1);
            EXPECT_EQ(LiveCounts::nodes(), nodes_before + 3) << "the root and the two layers are left";
        }
        EXPECT_EQ(LiveCounts::nodes(), nodes_before);
    }
}

TEST(SceneTree, AQueuedNodeTakenOutAndNeverPutBackIsFreedOnceByItsOwner) {
    enum class End { dropped_before_the_frame_ends, dropped_frames_later, handed_back_to_the_tree, held_past_the_tree };
    for (End end : {End::dropped_before_the_frame_ends, End::dropped_frames_later, End::handed_back_to_the_tree,
                    End::held_past_the_tree}) {
        SCOPED_TRACE(static_cast<int>(end));
        std::vector<std::string> log;
        int64_t nodes_before = LiveCounts::nodes();
        // Declared outside the harness's scope so that in the last case the node outlives the tree
        // it was queued in.
        std::unique_ptr<Node> held;
        {
            test::TreeHarness harness;
            auto* layer = harness.add(make_node<Node2D>("layer"));
            auto* taken = layer->add_child(make_node<LogNode>("taken", &log));
            taken->add_child(make_node<LogNode>("child", &log));
            taken->queue_free();
            held = layer->remove_child(taken);
            // The node is gone while its deletion request may still be due, so the frames that
            // follow must not touch it.
            if (end == End::dropped_before_the_frame_ends) held.reset();
            harness.frames(2);
            if (end == End::dropped_frames_later) held.reset();
            if (end == End::handed_back_to_the_tree) {
                harness.tree().queue_free_owned(std::move(held));
                harness.frames(1);
                EXPECT_EQ(std::count(log.begin(), log.end(), "predelete taken"), 1);
            }
            // The root and the layer are 2; the taken node and its child make 4 while still held.
            // Handing the node back empties the pointer, so that case counts 2.
            EXPECT_EQ(LiveCounts::nodes(), nodes_before + (held ? 4 : 2));
        }
        // With the tree gone, only the case that holds on past it has nodes left: the taken one
        // and its child.
        EXPECT_EQ(LiveCounts::nodes(), nodes_before + (held ? 2 : 0));
        held.reset();
        EXPECT_EQ(LiveCounts::nodes(), nodes_before);
        // Zero is accepted here; one predelete line is demanded only where the node was handed
        // back to the tree.
        EXPECT_LE(std::count(log.begin(), log.end(), "predelete taken"), 1);
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(SceneTree, CurrentIsTheNewestAliveWhateverOrderTreesGoIn) {
    // All six orders in which three trees can be destroyed.
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        // Whatever was current beforehand is what must come back at the end, so the test does not
        // assume that there was none.
        SceneTree* before = SceneTree::current();
        std::vector<std::unique_ptr<SceneTree>> alive;
        for (int i = 0; i < 3; ++i) alive.push_back(std::make_unique<SceneTree>());
        EXPECT_EQ(SceneTree::current(), alive[2].get());
        for (int step = 0; step < 3; ++step) {
            alive[order[step]].reset();
            SceneTree* newest = before;
            for (const auto& tree : alive) {
                // The list is in creation order, so the last one still alive is the newest. For
                // order 2, 0, 1 the current tree is 1, still 1, then the one from before.
                if (tree) newest = tree.get();
            }
            EXPECT_EQ(SceneTree::current(), newest) << "order " << order[0] << order[1] << order[2] << ", step " << step;
        }
        EXPECT_EQ(SceneTree::current(), before);
    }
}

TEST(Node, AParentHearsEveryChildThatLeavesItOnce) {
    test::TreeHarness harness;
    auto* poster = harness.add(make_node<Node2D>("poster"));
    std::vector<std::string> left;
    // Runs while the child is still attached and alive, so its parent and name can be read inside
    // the handler.
    poster->child_leaving.connect(nullptr, [&](Node& child) {
        EXPECT_EQ(child.get_parent(), poster) << "still its child when it hears";
        left.push_back(child.get_name());
    });
    auto* removed = poster->add_child(make_node<Node>("removed"));
    auto* freed = poster->add_child(make_node<Node>("freed"));
    auto* taken_with_parent = poster->add_child(make_node<Node>("parent"));
    taken_with_parent->add_child(make_node<Node>("grandchild"));
    auto* outside = poster->add_child(make_node<Node>("outside"));

    // Taking a child out is heard at once, without a frame; the queued one is heard when the frame
    // frees it.
    std::unique_ptr<Node> kept = poster->remove_child(removed);
    freed->queue_free();
    harness.frames(1);
    EXPECT_EQ(left, (std::vector<std::string>{"removed", "freed"}));
    // Freed after being taken out: it left when it was taken.
    harness.tree().queue_free_owned(std::move(kept));
    taken_with_parent->queue_free();
    harness.frames(1);
    EXPECT_EQ(left, (std::vector<std::string>{"removed", "freed", "parent"})) << "a grandchild leaves its own parent";
    // A parent out of the tree hears too.
    std::unique_ptr<Node> detached = harness.root().remove_child(poster);
    // The poster itself is outside the tree by now, so the signal has to come from the removal and
    // not from leaving the tree.
    std::unique_ptr<Node> last = poster->remove_child(outside);
    EXPECT_EQ(left.back(), "outside");
    harness.tree().queue_free_owned(std::move(detached));
    harness.frames(1);
}

}  // namespace
}  // namespace qv
