/*
 * Drives a TouchScreenButton with touches handed straight to Input and checks the action it holds
 * down. The button keeps the action pressed from the touch that lands inside its rectangle until
 * that same finger lifts, wherever it has slid. Hiding the button, giving it another action or
 * freeing it also ends the press. The event log sits in the same tree and shows which events the
 * touches gave rise to.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/touch_screen_button.hpp"
#include "event_log.hpp"
#include "support/spy.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

class TouchScreenButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button->set_action("touch_menu_left_1");
        // Together with the rectangle below, the button covers x 100 to 180 and y 100 to 160.
        button->set_position({100.0f, 100.0f});
        button->set_touch_rect(Rect2{0.0f, 0.0f, 80.0f, 60.0f});
    }
    bool held() const { return input.is_action_pressed("touch_menu_left_1"); }

    test::TreeHarness harness;
    Input& input = harness.tree().system<Input>();
    test::EventLog* log = harness.add(make_node<test::EventLog>());
    TouchScreenButton* button = harness.add(make_node<TouchScreenButton>());
};

TEST_F(TouchScreenButtonTest, AFingerHoldsTheActionAndSendsItsEvents) {
    test::SignalSpy<> pressed(button->pressed);
    input.handle_touch(5, true, {140.0f, 130.0f});
    EXPECT_TRUE(held());
    EXPECT_TRUE(input.is_action_just_pressed("touch_menu_left_1"));
    EXPECT_TRUE(button->is_pressed());
    EXPECT_EQ(pressed.count(), 1u);
    // The touch itself, then the action it pressed, on device -1.
    ASSERT_EQ(log->events.size(), 2u);
    EXPECT_TRUE(log->events[0].is_touch());
    EXPECT_TRUE(log->events[1].is_action_event());
    EXPECT_TRUE(log->events[1].is_action_pressed("touch_menu_left_1"));
    EXPECT_EQ(log->events[1].device, InputEvent::KEYBOARD_MOUSE_DEVICE);

    input.handle_drag(5, {400.0f, 400.0f}, {260.0f, 270.0f});  // sliding off does not let go
    EXPECT_TRUE(held());
    input.handle_touch(5, false, {400.0f, 400.0f});
    EXPECT_FALSE(held());
    EXPECT_EQ(log->releases_of("touch_menu_left_1"), 1);
}

TEST_F(TouchScreenButtonTest, OnlyTouchesInsideAndOnlyTheFirstFinger) {
    input.handle_touch(1, true, {99.0f, 130.0f});  // just outside
    EXPECT_FALSE(held());
    // 180 is 100 + 80 and 160 is 100 + 60, so the edge belongs to the button.
    input.handle_touch(2, true, {180.0f, 160.0f});  // the far corner counts
    EXPECT_TRUE(held());
    input.handle_touch(3, true, {120.0f, 120.0f});
    input.handle_touch(3, false, {120.0f, 120.0f});  // not the finger that holds it
    EXPECT_TRUE(held());
    input.handle_touch(1, false, {99.0f, 130.0f});
    EXPECT_TRUE(held());
    input.handle_touch(2, false, {180.0f, 160.0f});
    EXPECT_FALSE(held());
}

TEST_F(TouchScreenButtonTest, HiddenOrRemovedButtonsLetGo) {
    input.handle_touch(1, true, {120.0f, 120.0f});
    button->hide();
    // A touch far outside, by another finger: the release is required only once this has been
    // handled.
    input.handle_touch(2, true, {800.0f, 800.0f});
    EXPECT_FALSE(held());
    input.handle_touch(3, true, {120.0f, 120.0f});  // hidden: ignored
    EXPECT_FALSE(held());

    button->show();
    input.handle_touch(4, true, {150.0f, 150.0f});
    EXPECT_TRUE(held());
}

TEST_F(TouchScreenButtonTest, LeavingTheTreeOrChangingActionReleases) {
    input.handle_touch(1, true, {120.0f, 120.0f});
    button->set_action("touch_menu_left_2");
    EXPECT_FALSE(held());
    // A fresh touch of the same finger presses the new action.
    input.handle_touch(1, false, {120.0f, 120.0f});
    input.handle_touch(1, true, {120.0f, 120.0f});
    EXPECT_TRUE(input.is_action_pressed("touch_menu_left_2"));
    button->queue_free();
    // The freed button leaves the tree within this frame, and its action has to go with it.
    harness.frames(1);
    EXPECT_FALSE(input.is_action_pressed("touch_menu_left_2"));
}

}  // namespace
}  // namespace qv
