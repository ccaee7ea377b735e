/*
 * Drives SceneTransition through a real scene tree in simulated time and checks when the screen
 * changes, what the new screen finds, and what is left behind. The fixture registers a maker for
 * three scene types, and each screen made this way writes its label to a shared log as it becomes
 * ready, so the log shows when and how often a change took place. Tests ask for a change, step the
 * harness to just before or just after an expected moment, and then read the log, coverage, mute
 * and pause state. The last test owns its service through a pointer so that it can destroy it
 * halfway through a change.
 */
#include "services/scene_transition.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_server.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// A screen that notes what the world looked like when it started, and can pause it itself.
class ProbeScreen : public Node {
public:
    // The log is held by reference and belongs to the fixture, so entries outlive the screen that
    // wrote them.
    ProbeScreen(std::string label, std::vector<std::string>& log, bool pause_on_ready = false)
        : label_(std::move(label)), log_(log), pause_on_ready_(pause_on_ready) {}

    // Keeps the world paused for as long as this screen lives, unless a test releases it earlier.
    PauseHold hold;
    // Both flags start at the opposite of what the tests expect, so a screen whose ready() never
    // ran fails the checks instead of passing by default.
    bool world_paused_at_ready = true;
    bool sounds_muted_at_ready = false;

protected:
    void ready() override {
        world_paused_at_ready = get_tree()->is_paused();
        AudioServer* audio = AudioServer::current();
        sounds_muted_at_ready = audio->is_bus_mute(audio->get_bus_index("Sounds"));
        log_.push_back(label_);
        // Taken after the pause flag was read, so a screen that pauses the world itself still
        // reports the state it was started in.
        if (pause_on_ready_) hold = get_tree()->hold_pause();
    }

private:
    std::string label_;
    std::vector<std::string>& log_;
    bool pause_on_ready_;
};

class SceneTransitionTest : public ::testing::Test {
protected:
    // The makers capture `this` and read boss_banner when a screen is built, not when they are
    // registered, which lets a test set the flag after SetUp has run. Scene types left out of the
    // list, such as credits, have no maker.
    void SetUp() override {
        transition.attach(harness.tree());
        for (SceneType type : {SceneType::main_menu, SceneType::battlefield, SceneType::settings}) {
            transition.set_screen_maker(type, [this, type]() -> std::unique_ptr<Node> {
                auto screen = make_node<ProbeScreen>(name_of(type), log, type == SceneType::battlefield && boss_banner);
                made.push_back(screen.get());
                return screen;
            });
        }
    }

    static std::string name_of(SceneType type) {
        switch (type) {
            case SceneType::main_menu: return "main_menu";
            case SceneType::battlefield: return "battlefield";
            case SceneType::settings: return "settings";
            default: return "other";
        }
    }

    bool sounds_muted() const { return audio.is_bus_mute(audio.get_bus_index("Sounds")); }
    // Gives null when the current scene is missing or is not a ProbeScreen, so call it only after
    // a change has completed.
    ProbeScreen* current_screen() { return dynamic_cast<ProbeScreen*>(harness.tree().current_scene()); }

    // Declared ahead of the harness and the transition, and therefore destroyed after both of
    // them.
    AudioServer audio;
    test::TreeHarness harness;
    SceneTransition transition;
    std::vector<std::string> log;
    // Non-owning pointers, since each screen is handed over to the transition. Only the count is
    // read, because a replaced screen may be gone.
    std::vector<ProbeScreen*> made;
    bool boss_banner = false;
};

TEST_F(SceneTransitionTest, TheCoverComesTheScreenChangesOnceAndTheCoverGoes) {
    transition.change_scene(SceneType::settings);
    // A second call while the first plays is dropped: the first target wins.
    transition.change_scene(SceneType::battlefield, TransitionType::slow_dissolve);
    EXPECT_TRUE(transition.is_busy());
    // The default change covers for 0.4 s and uncovers for 0.4 s. The steps land at 0.2 (half
    // covered), 0.45 (just changed), 0.65 (half uncovered) and 0.95 (finished).
    harness.step(0.2);
    EXPECT_GT(transition.get_coverage(), 0.2);
    EXPECT_LT(transition.get_coverage(), 0.8);
    EXPECT_TRUE(log.empty());
    harness.step(0.25);
    ASSERT_EQ(log, std::vector<std::string>{"settings"});
    EXPECT_EQ(transition.current_scene_type(), SceneType::settings);
    harness.step(0.2);
    EXPECT_GT(transition.get_coverage(), 0.2);
    EXPECT_TRUE(transition.is_busy());
    harness.step(0.3);
    EXPECT_EQ(transition.get_coverage(), 0.0);
    EXPECT_FALSE(transition.is_busy());
    EXPECT_EQ(log, std::vector<std::string>{"settings"});
    // The dropped call did not even build its battlefield screen.
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(SceneTransitionTest, EachTransitionCoversAndUncoversWithItsOwnAnimation) {
    struct Case {
        TransitionType type;
        // Seconds from the request to the screen change, and from the request to the end of the
        // uncovering.
        double covered_after;
        double done_after;
    };
    // Covering, the very slow one's extra wait, then the uncovering.
    const Case cases[] = {
        {TransitionType::dissolve, 0.4, 0.8},
        {TransitionType::slow_dissolve, 0.8, 1.6},
        {TransitionType::very_slow_dissolve, 1.2 + 2.0, 1.2 + 2.0 + 1.2},
        {TransitionType::very_very_slow_dissolve, 2.0, 2.0 + 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        log.clear();
        transition.change_scene(SceneType::main_menu, c.type);
        // Each moment is bracketed by 0.05 s on both sides. For dissolve the steps reach 0.35,
        // 0.45, 0.75 and 0.85, around the change at 0.4 and the end at 0.8. Finishing each case
        // leaves the service idle, without which the next request would be dropped.
        harness.step(c.covered_after - 0.05);
        EXPECT_TRUE(log.empty());
        harness.step(0.1);
        EXPECT_EQ(log.size(), 1u);
        harness.step(c.done_after - c.covered_after - 0.1);
        EXPECT_TRUE(transition.is_busy());
        harness.step(0.1);
        EXPECT_FALSE(transition.is_busy());
    }
}

TEST_F(SceneTransitionTest, SoundsAreMutedForATenthOfASecondAfterTheChange) {
    transition.change_scene(SceneType::settings);
    // Just short of the change at 0.4 s. Single frames then find the exact frame of the change, so
    // the mute is timed from there: still on after 0.07 s, off after 0.13 s.
    harness.step(0.39);
    EXPECT_FALSE(sounds_muted());
    while (log.empty()) harness.frames(1);
    EXPECT_TRUE(current_screen()->sounds_muted_at_ready);
    EXPECT_TRUE(sounds_muted());
    harness.step(0.07);
    EXPECT_TRUE(sounds_muted());
    harness.step(0.06);
    EXPECT_FALSE(sounds_muted());
}

TEST_F(SceneTransitionTest, RunsWhileThePauseHoldsAndTheNewScreenStartsInARunningWorld) {
    transition.change_scene(SceneType::battlefield);
    harness.step(1.0);
    // The old screen pauses the world (a pause menu), then asks for the change.
    current_screen()->hold = harness.tree().hold_pause();
    transition.change_scene(SceneType::main_menu, TransitionType::slow_dissolve);
    // Still inside the 0.8 s covering, so coverage advances although the tree is paused.
    harness.step(0.5);
    EXPECT_TRUE(harness.tree().is_paused());
    harness.step(1.5);
    ASSERT_EQ(log.back(), "main_menu");
    // The old screen's hold must be gone before the new screen becomes ready, otherwise it would
    // start paused.
    EXPECT_FALSE(current_screen()->world_paused_at_ready);
    EXPECT_FALSE(harness.tree().is_paused());
    EXPECT_FALSE(transition.is_busy());
}

TEST_F(SceneTransitionTest, TheNewScreensOwnPauseIsKept) {
    boss_banner = true;
    transition.change_scene(SceneType::battlefield);
    harness.step(1.0);
    // The flag is false because the screen looked before taking its own hold. That hold then
    // survives the end of the transition, and releasing it is enough to make the world run.
    EXPECT_FALSE(current_screen()->world_paused_at_ready);
    EXPECT_TRUE(harness.tree().is_paused());
    current_screen()->hold.release();
    EXPECT_FALSE(harness.tree().is_paused());
}

TEST_F(SceneTransitionTest, OnlyLeavingTheBattlefieldForTheMainMenuCountsAsLeavingARun) {
    int runs_left = 0;
    transition.run_left.connect(nullptr, [&runs_left] { ++runs_left; });
    // The expected counts are running totals: the second main_menu stays at 1 because that change
    // starts from the menu, and battlefield to battlefield adds nothing.
    const std::pair<SceneType, int> path[] = {
        {SceneType::main_menu, 0}, {SceneType::settings, 0}, {SceneType::battlefield, 0},
        {SceneType::battlefield, 0}, {SceneType::main_menu, 1}, {SceneType::main_menu, 1},
    };
    for (const auto& [target, expected] : path) {
        transition.change_scene(target);
        // Asked again while busy: never counted twice.
        transition.change_scene(target);
        // Longer than the 0.8 s a default change takes, so the next request finds the service
        // idle.
        harness.step(1.0);
        EXPECT_EQ(runs_left, expected);
    }
}

TEST_F(SceneTransitionTest, AScreenWithNoMakerIsNotShown) {
    transition.change_scene(SceneType::credits);
    EXPECT_FALSE(transition.is_busy());
    harness.step(1.0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(SceneTransitionLifetime, AChangeCutShortByTheServiceGoingTouchesNothingFreed) {
    AudioServer audio;
    test::TreeHarness harness;
    auto transition = std::make_unique<SceneTransition>();
    transition->attach(harness.tree());
    transition->set_screen_maker(SceneType::settings, [] { return make_node<Node>(); });
    // 0.2 s cuts the change while it is covering. 0.45 s cuts it after the new screen is in, while
    // it is uncovering and the sounds are still muted.
    for (double cut_after : {0.2, 0.45}) {
        transition->change_scene(SceneType::settings);
        harness.step(cut_after);
        transition.reset();
        // Runs the tree past the moments when the rest of the change would have happened, so any
        // callback left behind would fire here.
        harness.step(1.0);
        transition = std::make_unique<SceneTransition>();
        transition->attach(harness.tree());
        transition->set_screen_maker(SceneType::settings, [] { return make_node<Node>(); });
    }
    // The cut change's pause went with the service.
    EXPECT_FALSE(harness.tree().is_paused());
}

}  // namespace
}  // namespace qv
