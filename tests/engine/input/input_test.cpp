/*
 * Drives Input with raw device calls for keys, pads, mouse and touch, and checks both results: the
 * action state that can be polled and the events that reach nodes. The fixture gives each test a
 * tree with an EventLog in it. Events are in the log as soon as a handle call returns, while
 * harness.frames(1) ends the just-pressed and just-released state. RecordingBackend takes the
 * platform's place for pointer, rumble and touch-screen presence. It lives on a test's stack, so
 * tests that install it must set the back end to null before they return, as Input outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/input/input.hpp"
#include "engine/input/input_backend.hpp"
#include "event_log.hpp"
#include "support/spy.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Platform ids, kept far from the small device numbers Input hands out, so mixing up the two would
// show.
constexpr int64_t PAD_A = 1001;
constexpr int64_t PAD_B = 1002;

// Members are built in the order written, and input and log both need the harness, so it must stay
// first. The log node is handed over to the harness; the pointer here only looks at it.
class InputTest : public ::testing::Test {
protected:
    test::TreeHarness harness;
    Input& input = harness.tree().system<Input>();
    test::EventLog* log = harness.add(make_node<test::EventLog>());
};

TEST_F(InputTest, DefaultMapHasEveryNamedActionOfTheGame) {
    const char* names[] = {
        "move_up", "move_down", "move_left", "move_right", "shoot_up", "shoot_down", "shoot_left",
        "shoot_right", "mouse_shoot", "dash", "bomb", "activable", "single_use", "interaction", "pause",
        "cancel", "start", "reset", "menu_up", "menu_down", "menu_left", "menu_right",
        "touch_menu_left_1", "touch_menu_left_2", "touch_menu_left_3", "touch_menu_left_4",
        "touch_menu_right_1", "touch_menu_right_2", "touch_menu_right_3", "touch_menu_right_4",
    };
    for (const char* name : names) {
        EXPECT_TRUE(input.map().has_action(name)) << name;
        // True when the name starts with touch_. Those actions exist without bindings, while every
        // other one in the list must have at least one.
        bool touch_only = std::string(name).rfind("touch_", 0) == 0;
        EXPECT_EQ(input.map().get_bindings(name).empty(), touch_only) << name;
    }
    // Equal counts also catch an action that is in the map but not in the list above.
    EXPECT_EQ(input.map().action_count(), std::size(names));
}

TEST_F(InputTest, AllDevicesSeeKeysAndEveryPadWhileAPadSeesOnlyItself) {
    input.handle_pad_connected(PAD_A, "Pad A");
    input.handle_pad_connected(PAD_B, "Pad B");
    struct Case {
        const char* what;
        // A lambda without captures converts to this pointer, so each case carries its own way to
        // press and release.
        void (*press)(Input&, bool);
        // Expected answers while held: asked without a device, for pad 0 and for pad 1.
        bool all, pad0, pad1;
    };
    const Case cases[] = {
        {"key", [](Input& in, bool down) { in.handle_key(Key::space, down); }, true, false, false},
        {"pad 0", [](Input& in, bool down) { in.handle_pad_button(PAD_A, JoyButton::right_shoulder, down); }, true, true, false},
        {"pad 1", [](Input& in, bool down) { in.handle_pad_button(PAD_B, JoyButton::right_shoulder, down); }, true, false, true},
        {"code", [](Input& in, bool down) { down ? in.action_press("dash") : in.action_release("dash"); }, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.press(input, true);
        EXPECT_EQ(input.is_action_pressed("dash"), c.all);
        EXPECT_EQ(input.is_action_pressed("dash", 0), c.pad0);
        EXPECT_EQ(input.is_action_pressed("dash", 1), c.pad1);
        // Let go before the next case, or this source would still count in the answer without a
        // device.
        c.press(input, false);
        EXPECT_FALSE(input.is_action_pressed("dash"));
    }
}

TEST_F(InputTest, ReleasingOneSourceKeepsTheActionHeldByAnother) {
    input.handle_pad_connected(PAD_A, "Pad A");
    input.handle_key(Key::a, true);
    input.handle_pad_button(PAD_A, JoyButton::dpad_left, true);
    // Key and pad both hold move_left here; the key's release takes away only its own share.
    input.handle_key(Key::a, false);
    EXPECT_TRUE(input.is_action_pressed("move_left"));
    EXPECT_TRUE(input.is_action_pressed("move_left", 0));
    input.handle_pad_button(PAD_A, JoyButton::dpad_left, false);
    EXPECT_FALSE(input.is_action_pressed("move_left"));
}

TEST_F(InputTest, PadNumbersAreSmallAndReusedOnReconnect) {
    test::SignalSpy<int, bool> connections(input.joy_connection_changed);
    std::vector<std::string> names;
    Lifetime listener;
    // The name is asked for inside the signal, so the third entry below shows that it can still be
    // read while a disconnection is announced.
    input.joy_connection_changed.connect(&listener, [&](int device, bool) { names.push_back(input.get_joy_name(device)); });
    EXPECT_EQ(input.handle_pad_connected(PAD_A, "Xbox Series Controller"), 0);
    EXPECT_EQ(input.handle_pad_connected(PAD_B, "DualSense Wireless Controller"), 1);
    input.handle_pad_disconnected(PAD_A);
    EXPECT_FALSE(input.is_joy_connected(0));
    EXPECT_EQ(names, (std::vector<std::string>{"Xbox Series Controller", "DualSense Wireless Controller",
                                               "Xbox Series Controller"}));
    // Pad B keeps number 1: a pad that leaves makes a gap and does not renumber the others.
    EXPECT_EQ(input.get_connected_joypads(), std::vector<int>{1});
    // SDL gives the same pad a new id when it comes back; its number stays.
    EXPECT_EQ(input.handle_pad_connected(5000, "Xbox Series Controller"), 0);
    EXPECT_EQ(input.get_joy_name(0), "Xbox Series Controller");
    EXPECT_EQ(input.get_joy_name(1), "DualSense Wireless Controller");
    EXPECT_EQ(input.get_connected_joypads(), (std::vector<int>{0, 1}));
    using Call = std::tuple<int, bool>;
    EXPECT_EQ(connections.calls, (std::vector<Call>{{0, true}, {1, true}, {0, false}, {0, true}}));
}

TEST_F(InputTest, UnpluggingAPadReleasesWhatItHeld) {
    input.handle_pad_connected(PAD_A, "Pad A");
    input.handle_pad_button(PAD_A, JoyButton::a, true);
    input.handle_pad_axis(PAD_A, JoyAxis::left_x, 0.9f);
    // A button and a stick past its dead zone are both held now. No release will come from the pad
    // itself, so the disconnection has to let go of both.
    input.handle_pad_disconnected(PAD_A);
    EXPECT_FALSE(input.is_action_pressed("interaction"));
    EXPECT_FALSE(input.is_action_pressed("move_right"));
    // Events of a pad that is gone are not ours.
    input.handle_pad_button(PAD_A, JoyButton::a, true);
    EXPECT_FALSE(input.is_action_pressed("interaction"));
}

TEST_F(InputTest, KeyRepeatsAreNotNewPresses) {
    input.handle_key(Key::e, true);
    // Ends the frame of the first press, so a just-pressed state seen later could only come from
    // the repeats.
    harness.frames(1);
    // The third argument marks a repeat of a key that is already down.
    input.handle_key(Key::e, true, true);
    input.handle_key(Key::e, true, true);
    EXPECT_EQ(log->presses_of("interaction"), 1);
    // Repeats are still delivered as events, but they count as presses only when the second
    // argument asks for them.
    EXPECT_TRUE(log->events.back().is_action_pressed("interaction", true));
    EXPECT_TRUE(input.is_action_pressed("interaction"));
    EXPECT_FALSE(input.is_action_just_pressed("interaction"));
    input.handle_key(Key::e, false);
    EXPECT_EQ(log->releases_of("interaction"), 1);
    EXPECT_TRUE(input.is_action_just_released("interaction"));
}

TEST_F(InputTest, EventsCarryTheirDeviceAndEveryActionTheyConcern) {
    input.handle_pad_connected(PAD_A, "Pad A");
    input.handle_pad_connected(PAD_B, "Pad B");
    input.handle_key(Key::escape, true);
    input.handle_pad_button(PAD_B, JoyButton::b, true);
    // One event for each device input, not one for each action: Escape concerns both pause and
    // cancel, and pad button b both cancel and single_use.
    ASSERT_EQ(log->events.size(), 2u);
    const InputEvent& key = log->events[0];
    EXPECT_EQ(key.device, InputEvent::KEYBOARD_MOUSE_DEVICE);
    EXPECT_TRUE(key.is_key());
    EXPECT_TRUE(key.is_action_pressed("pause"));
    EXPECT_TRUE(key.is_action_pressed("cancel"));
    EXPECT_FALSE(key.is_action("interaction"));
    const InputEvent& pad = log->events[1];
    // The event carries the small device number of the second pad, not PAD_B.
    EXPECT_EQ(pad.device, 1);
    EXPECT_TRUE(pad.is_joypad());
    EXPECT_TRUE(pad.is_action_pressed("cancel"));
    EXPECT_TRUE(pad.is_action_pressed("single_use"));
}

TEST_F(InputTest, StickPastTheDeadZonePressesOnEveryMotion) {
    input.handle_pad_connected(PAD_A, "Pad A");
    const float dz = input.map().get_deadzone("move_right");
    struct Step {
        float value;
        bool right_pressed;
        bool left_released;
    };
    const Step steps[] = {
        {dz * 0.5f, false, true},  // inside: a release of both halves
        {0.6f, true, true},
        {0.8f, true, true},  // held further: another press event
        {-0.7f, false, false},  // swung across: right lets go, left takes over
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        // Cleared so that the event checked below is the one made by this step.
        log->events.clear();
        input.handle_pad_axis(PAD_A, JoyAxis::left_x, step.value);
        // A single event speaks for both halves of the axis: at 0.6 it presses move_right and
        // releases move_left.
        ASSERT_EQ(log->events.size(), 1u);
        const InputEvent& event = log->events[0];
        EXPECT_EQ(event.is_action_pressed("move_right"), step.right_pressed);
        // Motion that does not press move_right reads as its release, even when it was not held,
        // as in the first step.
        EXPECT_EQ(event.is_action_released("move_right"), !step.right_pressed);
        EXPECT_EQ(event.is_action_released("move_left"), step.left_released);
        EXPECT_EQ(input.is_action_pressed("move_right", 0), step.right_pressed);
    }
    EXPECT_TRUE(input.is_action_pressed("move_left", 0));
    // Strength is rescaled to run from the dead zone to full deflection: with a dead zone of 0.25,
    // 0.7 gives 0.45 / 0.75 = 0.6. The raw strength skips this and stays 0.7.
    EXPECT_NEAR(input.get_action_strength("move_left", 0), (0.7f - dz) / (1.0f - dz), 1e-5);
    EXPECT_NEAR(input.get_action_raw_strength("move_left", 0), 0.7f, 1e-5);
}

TEST_F(InputTest, GetVectorHasARoundDeadZoneAndStaysWithinOne) {
    input.handle_pad_connected(PAD_A, "Pad A");
    struct Case {
        float x, y;
        Vec2 expected;
    };
    // move_* dead zone is 0.25: below it in length nothing, beyond it rescaled from 0.
    const Case cases[] = {
        {0.2f, 0.0f, {0.0f, 0.0f}},
        {0.2f, 0.2f, {0.031f, 0.031f}},  // each axis is under the dead zone, their length is not
        {0.625f, 0.0f, {0.5f, 0.0f}},
        {1.0f, 0.0f, {1.0f, 0.0f}},
        {-1.0f, 1.0f, {-0.7071f, 0.7071f}},
        {0.0f, -0.625f, {0.0f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        input.handle_pad_axis(PAD_A, JoyAxis::left_x, c.x);
        input.handle_pad_axis(PAD_A, JoyAxis::left_y, c.y);
        // For (0.2, 0.2) the length is 0.283; less 0.25 and divided by 0.75 that is 0.044, and
        // each axis gets 0.7071 of it, 0.031. For (-1, 1) the length 1.414 is cut to 1, which
        // leaves 0.7071 on each axis.
        Vec2 v = input.get_vector("move_left", "move_right", "move_up", "move_down", 0);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3);
        // Keyboard-only device -1 sees the pad too.
        EXPECT_NEAR(input.get_vector("move_left", "move_right", "move_up", "move_down").x, c.expected.x, 1e-3);
    }
    // No pad has number 1, so the answer is zero although pad 0 is still deflected from the last
    // case.
    EXPECT_EQ(input.get_vector("move_left", "move_right", "move_up", "move_down", 1), Vec2{});
}

TEST_F(InputTest, CodePressesChangeStateOnlyWithTheirStrength) {
    input.action_press("move_right", 0.615f);
    EXPECT_TRUE(input.is_action_pressed("move_right"));
    EXPECT_TRUE(input.is_action_just_pressed("move_right"));
    EXPECT_FLOAT_EQ(input.get_action_strength("move_right"), 0.615f);
    // A second press without a release replaces the strength, even with a lower one.
    input.action_press("move_right", 0.3f);
    EXPECT_FLOAT_EQ(input.get_action_strength("move_right"), 0.3f);
    // Presses made by code move the polled state but send nothing to the nodes.
    EXPECT_TRUE(log->events.empty());
    harness.frames(1);
    EXPECT_FALSE(input.is_action_just_pressed("move_right"));
    input.action_release("move_right");
    EXPECT_FALSE(input.is_action_pressed("move_right"));
    EXPECT_TRUE(input.is_action_just_released("move_right"));
    // A name that is not in the map is accepted and simply reads as not pressed.
    input.action_press("no_such_action");
    EXPECT_FALSE(input.is_action_pressed("no_such_action"));
}

TEST_F(InputTest, ATapWithinOneFrameIsStillJustPressed) {
    input.handle_key(Key::space, true);
    input.handle_key(Key::space, false);
    // The pressed state is already false, but both edges are remembered until the frame ends. Code
    // that polls once a frame would otherwise miss the tap.
    EXPECT_FALSE(input.is_action_pressed("dash"));
    EXPECT_TRUE(input.is_action_just_pressed("dash"));
    EXPECT_TRUE(input.is_action_just_released("dash"));
    harness.frames(1);
    EXPECT_FALSE(input.is_action_just_pressed("dash"));
    EXPECT_FALSE(input.is_action_just_released("dash"));
}

// Nodes placed later hear events first and may keep them.
class Consumer : public Node {
protected:
    // Keeps only presses of pause; other events go on to the nodes that follow.
    void input(const InputEvent& event) override {
        if (event.is_action_pressed("pause")) get_tree()->set_input_as_handled();
    }
};

TEST_F(InputTest, AHandledEventGoesNoFurther) {
    // Added after the fixture's log, so it is asked before the log.
    harness.add(make_node<Consumer>());
    input.handle_key(Key::escape, true);
    input.handle_key(Key::e, true);
    // The handled mark covers one event only: Escape stops at Consumer, while the next key reaches
    // the log.
    ASSERT_EQ(log->events.size(), 1u);
    EXPECT_TRUE(log->events[0].is_action_pressed("interaction"));
    EXPECT_TRUE(input.is_action_pressed("pause"));  // the state still knows
}

TEST_F(InputTest, TouchFingersGetSmallReusedIndices) {
    // Finger 77 takes index 0 and 91 takes 1. When 77 lifts, 0 becomes free and finger 12 gets it,
    // while 91 keeps its own.
    input.handle_touch(77, true, {100.0f, 200.0f});
    input.handle_touch(91, true, {300.0f, 200.0f});
    input.handle_drag(91, {310.0f, 205.0f}, {10.0f, 5.0f});
    input.handle_touch(77, false, {100.0f, 200.0f});
    input.handle_touch(12, true, {50.0f, 50.0f});
    input.handle_drag(404, {0.0f, 0.0f}, {0.0f, 0.0f});  // never went down: ignored
    // Six calls but five events, as the drag of the unknown finger 404 leaves none.
    ASSERT_EQ(log->events.size(), 5u);
    struct Expect {
        InputEvent::Type type;
        int finger;
        // Stays false for a drag, although the finger is down.
        bool pressed;
    };
    const Expect expected[] = {
        {InputEvent::Type::screen_touch, 0, true},
        {InputEvent::Type::screen_touch, 1, true},
        {InputEvent::Type::screen_drag, 1, false},
        {InputEvent::Type::screen_touch, 0, false},
        {InputEvent::Type::screen_touch, 0, true},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log->events[i].type, expected[i].type);
        EXPECT_EQ(log->events[i].finger_index, expected[i].finger);
        EXPECT_EQ(log->events[i].pressed, expected[i].pressed);
        EXPECT_TRUE(log->events[i].is_touch());
        EXPECT_FALSE(log->events[i].is_mouse());
    }
    EXPECT_EQ(log->events[2].position, (Vec2{310.0f, 205.0f}));
    EXPECT_EQ(log->events[2].relative, (Vec2{10.0f, 5.0f}));
}

// Records what Input asks of the platform and answers the touch-screen question from a field that
// a test can flip.
class RecordingBackend : public InputBackend {
public:
    void set_pointer_visible(bool visible) override { pointer_visible = visible; }
    void vibrate_pad(int64_t pad_id, float weak, float strong, double seconds) override {
        rumbles.emplace_back(pad_id, weak, strong, seconds);
    }
    bool has_touchscreen() const override { return touchscreen; }
    // Starts false, so a true right after set_backend must have come from Input.
    bool pointer_visible = false;
    bool touchscreen = false;
    std::vector<std::tuple<int64_t, float, float, double>> rumbles;
};

TEST_F(InputTest, VibrationReachesThePadByItsDeviceNumber) {
    RecordingBackend backend;
    input.set_backend(&backend);
    input.handle_pad_connected(PAD_A, "Pad A");
    input.handle_pad_connected(PAD_B, "Pad B");
    input.start_joy_vibration(1, 0.5f, 0.5f, 0.2);
    EXPECT_EQ(input.get_joy_vibration_strength(1), (Vec2{0.5f, 0.5f}));
    EXPECT_DOUBLE_EQ(input.get_joy_vibration_duration(1), 0.2);
    input.stop_joy_vibration(1);
    input.start_joy_vibration(7, 1.0f, 1.0f, 1.0);  // no such pad
    using Call = std::tuple<int64_t, float, float, double>;
    // Number 1 is turned into the platform id PAD_B on the way out. Stopping arrives as a rumble
    // with zero strength and length, and the request for number 7 adds no entry.
    EXPECT_EQ(backend.rumbles, (std::vector<Call>{{PAD_B, 0.5f, 0.5f, 0.2}, {PAD_B, 0.0f, 0.0f, 0.0}}));
    input.set_backend(nullptr);
}

TEST_F(InputTest, MouseInLogicalAndWorldCoordinates) {
    RecordingBackend backend;
    input.set_backend(&backend);
    EXPECT_TRUE(backend.pointer_visible);  // a new back end learns the current state
    input.set_mouse_visible(false);
    EXPECT_FALSE(backend.pointer_visible);
    EXPECT_FALSE(input.is_mouse_visible());

    input.handle_mouse_motion({960.0f, 540.0f}, {4.0f, 0.0f});
    input.handle_mouse_button(MouseButton::left, true, {960.0f, 540.0f});
    EXPECT_TRUE(input.is_action_pressed("mouse_shoot"));
    EXPECT_TRUE(input.is_mouse_button_pressed(MouseButton::left));
    EXPECT_TRUE(log->events.back().is_mouse());
    EXPECT_EQ(input.get_mouse_position(), (Vec2{960.0f, 540.0f}));
    // Without a camera mapping, world and screen points are the same.
    EXPECT_EQ(input.get_global_mouse_position(), (Vec2{960.0f, 540.0f}));
    {
        auto camera = std::make_unique<Node>();
        // Half of (960, 540) is (480, 270), and the shift makes it (580, 270). The mapping is tied
        // to the camera node and lapses when the node is destroyed at the end of this block, with
        // no call to remove it.
        input.set_screen_to_world(camera.get(), [](Vec2 p) { return p * 0.5 + Vec2{100.0f, 0.0f}; });
        EXPECT_EQ(input.get_global_mouse_position(), (Vec2{580.0f, 270.0f}));
    }
    // The camera is gone: the screen point again.
    EXPECT_EQ(input.get_global_mouse_position(), (Vec2{960.0f, 540.0f}));
    input.handle_mouse_button(MouseButton::left, false, {960.0f, 540.0f});
    EXPECT_FALSE(input.is_action_pressed("mouse_shoot"));
    input.set_backend(nullptr);
}

TEST_F(InputTest, TouchScreenPresenceHasATestOverride) {
    RecordingBackend backend;
    input.set_backend(&backend);
    EXPECT_FALSE(input.has_touchscreen());
    backend.touchscreen = true;
    EXPECT_TRUE(input.has_touchscreen());
    // The override wins over the back end, which still answers true here; nullopt hands the
    // question back to it.
    input.set_touchscreen_override(false);
    EXPECT_FALSE(input.has_touchscreen());
    input.set_touchscreen_override(std::nullopt);
    input.set_backend(nullptr);
    // With no back end set, the override alone gives the answer.
    input.set_touchscreen_override(true);
    EXPECT_TRUE(input.has_touchscreen());
}

TEST_F(InputTest, BindingsCanBeChanged) {
    // The default map binds space to dash, so the old binding has to go before the check below can
    // find space without effect.
    input.map().erase_bindings("dash");
    input.map().add_binding("dash", InputBinding::key(Key::left_alt));
    input.handle_key(Key::space, true);
    EXPECT_FALSE(input.is_action_pressed("dash"));
    input.handle_key(Key::left_alt, true);
    EXPECT_TRUE(input.is_action_pressed("dash"));
}

}  // namespace
}  // namespace qv
