/*
 * Feeds raw input events into the Input system of a test tree and checks how InputHelper and
 * AutoHideMouse respond. The helper answers through three signals, which the fixture turns into
 * short strings in one log, in order of arrival. Tests compare whole logs, so a missing, extra or
 * reordered signal fails, and then they read the helper's pad lists and lookups. Taking the log
 * also empties it, so a comparison covers just the events since the last take. The mouse test
 * builds its own harness and works by stepping time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/platform/os.hpp"
#include "engine/resources/storage.hpp"
#include "services/auto_hide_mouse.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/items.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Raw ids on the back end's side. handle_pad_connected turns each into a device number, and the
// signals, lists and lookups use that number: a tap on 501, connected first, is logged as "used
// 0".
constexpr int64_t PAD_A = 501;
constexpr int64_t PAD_B = 502;
constexpr int64_t PAD_C = 503;

class InputHelperTest : public ::testing::Test {
protected:
    InputHelperTest() {
        // The signals are connected before a test body runs, so the log holds everything from the
        // first event on.
        helper.attach(harness.tree());
        helper.inputed_joypads_changed.connect(&listener, [this](bool is_disconnection, int device) {
            log.push_back(std::string(is_disconnection ? "gone " : "used ") + std::to_string(device));
        });
        helper.player_joypad_added.connect(&listener, [this] { log.push_back("added"); });
        helper.player_joypad_removed.connect(&listener, [this] { log.push_back("removed"); });
    }
    // The override is set through a static call and would outlast the test that set it, leaving
    // later tests on a phone. Undoing it here also covers a test that stops early.
    ~InputHelperTest() override { OS::reset_overrides(); }

    // A press and release of a pad button, as the back end sends them.
    void tap(int64_t pad, JoyButton button) {
        input.handle_pad_button(pad, button, true);
        input.handle_pad_button(pad, button, false);
    }
    // Called without using the result, it discards what the preparing steps logged.
    std::vector<std::string> take_log() { return std::exchange(log, {}); }

    // Declaration order matters: game needs items and data, input refers into the harness's tree,
    // and helper needs game. Destruction runs backwards, so the helper goes while its game and
    // tree still exist.
    test::TempDir data;
    Items items;
    Game game{items, Storage(data.path())};
    test::TreeHarness harness;
    Input& input = harness.tree().system<Input>();
    InputHelper helper{game};
    Lifetime listener;
    std::vector<std::string> log;
};

TEST_F(InputHelperTest, InTheMenusPadsJoinByAnyEventAndLeaveByCancel) {
    int a = input.handle_pad_connected(PAD_A, "Xbox Wireless Controller");
    int b = input.handle_pad_connected(PAD_B, "PS5 Controller");
    int c = input.handle_pad_connected(PAD_C, "Pro Controller");

    tap(PAD_A, JoyButton::a);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"added", "used 0"})) << "joined before announced as used";
    tap(PAD_B, JoyButton::b);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"used 1"})) << "cancel, pressed or released, does not join";
    EXPECT_EQ(helper.get_player_number_for_device(b), 1) << "not joined: counts as player 1";
    // Pad B was already announced as used by its cancel tap, so here it logs just "added". Pad C
    // is new to both lists and logs "added", then "used 2". Its value of -0.1 shows that a slight
    // push in the negative direction is enough to join.
    input.handle_pad_axis(PAD_B, JoyAxis::left_x, 0.6f);
    input.handle_pad_axis(PAD_C, JoyAxis::right_y, -0.1f);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"added", "added", "used 2"}));
    EXPECT_EQ(helper.player_joypads, (std::vector<int>{a, b, c}));
    EXPECT_EQ(helper.inputed_joypads, (std::vector<int>{a, b, c}));

    // Leaving closes the gap: the list goes from {0, 1, 2} to {0, 2}, so later pads move up one
    // player number. The pad is still plugged in, hence no "gone" entry.
    tap(PAD_B, JoyButton::b);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"removed"}));
    EXPECT_EQ(helper.get_player_number_for_device(c), 2) << "player 3 became player 2";
    tap(PAD_A, JoyButton::b);
    EXPECT_EQ(take_log(), std::vector<std::string>{}) << "player 1's pad never leaves by cancel";
    EXPECT_EQ(helper.player_joypads, (std::vector<int>{a, c}));
    EXPECT_EQ(helper.get_joypad_device_for_player_number(2), c);

    // Unplugging reports the lost device first and then the freed place.
    input.handle_pad_disconnected(PAD_C);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"gone 2", "removed"}));
    EXPECT_EQ(helper.player_joypads, (std::vector<int>{a}));
}

TEST_F(InputHelperTest, DuringARunPadsOnlyFillEmptyPlacesAndKeepThemWhenUnplugged) {
    // The size of the players list sets the number of places. They fill in the order of the taps,
    // not of connection: B then A gives {1, 0}, and C finds no place left.
    game.state.players.resize(2);
    helper.accept_new_player = false;
    int a = input.handle_pad_connected(PAD_A, "pad a");
    int b = input.handle_pad_connected(PAD_B, "pad b");
    input.handle_pad_connected(PAD_C, "pad c");
    tap(PAD_B, JoyButton::x);
    tap(PAD_A, JoyButton::x);
    tap(PAD_C, JoyButton::x);
    EXPECT_EQ(helper.player_joypads, (std::vector<int>{b, a})) << "two players, two places";
    tap(PAD_A, JoyButton::b);
    EXPECT_EQ(helper.player_joypads, (std::vector<int>{b, a})) << "cancel leaves nobody during a run";
    EXPECT_EQ(helper.get_joypad_device_for_player(game.state.players[1]), a);

    take_log();
    // The place stays reserved, so nothing logs "removed" and the list is unchanged; just the
    // device lookup falls to -1. When the same raw id returns it gets its old device number, and
    // its next tap logs "used 0" without a new "added".
    input.handle_pad_disconnected(PAD_A);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"gone 0"}));
    EXPECT_EQ(helper.player_joypads, (std::vector<int>{b, a}));
    EXPECT_EQ(helper.get_joypad_device_for_player(game.state.players[1]), -1) << "reads keyboard and mouse meanwhile";

    EXPECT_EQ(input.handle_pad_connected(PAD_A, "pad a"), a);
    tap(PAD_A, JoyButton::x);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"used 0"}));
    EXPECT_EQ(helper.get_joypad_device_for_player(game.state.players[1]), a);
}

TEST_F(InputHelperTest, TrackingPausesWithTheWorldButDisconnectionsDoNot) {
    int a = input.handle_pad_connected(PAD_A, "pad a");
    input.handle_pad_connected(PAD_B, "pad b");
    tap(PAD_A, JoyButton::a);
    take_log();
    {
        // The pause lasts as long as this object, so the end of the block resumes tracking.
        PauseHold pause = harness.tree().hold_pause();
        tap(PAD_B, JoyButton::a);
        EXPECT_TRUE(take_log().empty()) << "no joining while paused";
        input.handle_pad_disconnected(PAD_A);
        EXPECT_EQ(take_log(), (std::vector<std::string>{"gone 0", "removed"}));
        EXPECT_TRUE(helper.player_joypads.empty());
    }
    // The tap made during the pause left no trace, so this one counts as pad B's first and logs
    // both joining and use.
    tap(PAD_B, JoyButton::a);
    EXPECT_EQ(take_log(), (std::vector<std::string>{"added", "used 1"}));
    EXPECT_NE(helper.player_joypads, std::vector<int>{a});
}

TEST_F(InputHelperTest, PadNamesGiveTheirFamilyFirstRowWinning) {
    struct Case {
        const char* name;
        JoypadType type;
    };
    // Order decides when a name fits two families: "Xbox Controller for Switch" must give
    // NINTENDO, so the Nintendo words have to be tried before the Xbox ones. A name that fits
    // none, the empty one included, gives UNINDENTIFIED.
    const Case cases[] = {
        {"Nintendo Switch Pro Controller", JoypadType::NINTENDO},
        {"Joy-Con (L)", JoypadType::NINTENDO},
        {"Xbox Controller for Switch", JoypadType::NINTENDO},
        {"SNES Controller", JoypadType::NINTENDO},
        {"Xbox 360 Controller", JoypadType::XBOX},
        {"X360 Wireless", JoypadType::XBOX},
        {"XInput Controller", JoypadType::XBOX},
        {"PS4 Controller", JoypadType::PLAYSTATION},
        {"Sony Interactive Entertainment Wireless Controller", JoypadType::PLAYSTATION},
        {"DualSense Wireless Controller", JoypadType::PLAYSTATION},
        {"PowerA Core Controller", JoypadType::PLAYSTATION},
        {"Nacon Revolution Unlimited Pro Controller", JoypadType::PLAYSTATION},
        {"Capsule Gamepad", JoypadType::PLAYSTATION},  // "ps" inside a word
        {"8BitDo Ultimate", JoypadType::UNINDENTIFIED},
        {"", JoypadType::UNINDENTIFIED},
    };
    for (const Case& c : cases) EXPECT_EQ(InputHelper::get_type_for_joypad_name(c.name), c.type) << c.name;

    int a = input.handle_pad_connected(PAD_A, "Wireless Controller");
    input.handle_pad_connected(PAD_B, "DUALSHOCK 4");
    tap(PAD_A, JoyButton::a);
    tap(PAD_B, JoyButton::a);
    // get_type_for takes a player number counted from 1. The two joined pads fill 1 and 2; 0 and 3
    // have no pad and fall back to KEYBOARD.
    EXPECT_EQ(helper.get_type_for(1), JoypadType::UNINDENTIFIED);
    EXPECT_EQ(helper.get_type_for(2), JoypadType::PLAYSTATION) << "name lower-cased";
    EXPECT_EQ(helper.get_type_for(0), JoypadType::KEYBOARD);
    EXPECT_EQ(helper.get_type_for(3), JoypadType::KEYBOARD);
    EXPECT_EQ(helper.get_joypad_device_for_player_number(1), a);
}

TEST_F(InputHelperTest, TouchModeOnPhonesUntilAPadIsUsedAndAfterTheLastOneGoes) {
    EXPECT_FALSE(helper.is_in_touch_mode()) << "not on a desktop";
    OS::set_name_override("Android");
    EXPECT_TRUE(helper.is_in_touch_mode());
    EXPECT_EQ(helper.get_type_for(1), JoypadType::TOUCH);
    input.handle_pad_connected(PAD_A, "Xbox Wireless Controller");
    EXPECT_TRUE(helper.is_in_touch_mode()) << "connected but not used yet";
    // Use, not connection, ends touch mode, and moving a stick counts as use just as a button
    // does.
    input.handle_pad_axis(PAD_A, JoyAxis::left_y, 0.3f);
    EXPECT_FALSE(helper.is_in_touch_mode());
    EXPECT_EQ(helper.get_type_for(1), JoypadType::XBOX);
    input.handle_pad_disconnected(PAD_A);
    EXPECT_TRUE(helper.is_in_touch_mode());
    OS::set_name_override("iOS");
    EXPECT_TRUE(InputHelper::is_mobile());
}

TEST(AutoHideMouse, HidesAfterTwoIdleSecondsAlsoWhilePausedAndShowsOnMouseInput) {
    test::TreeHarness harness(0.1);
    Input& input = harness.tree().system<Input>();
    AutoHideMouse mouse;
    mouse.attach(harness.tree());

    // Five seconds is well over the two-second wait, so attaching alone must not start the
    // countdown.
    harness.step(5.0);
    EXPECT_TRUE(input.is_mouse_visible()) << "visible until the first mouse event";
    input.handle_mouse_motion(Vec2(10, 10), Vec2(1, 0));
    harness.step(1.9);
    EXPECT_TRUE(input.is_mouse_visible());
    // By the next check 1.9 + 1.9 = 3.8 seconds have passed since the first motion, so without the
    // restart the pointer would already be hidden.
    input.handle_mouse_motion(Vec2(11, 10), Vec2(1, 0));
    harness.step(1.9);
    EXPECT_TRUE(input.is_mouse_visible()) << "each mouse event restarts the wait";

    PauseHold pause = harness.tree().hold_pause();
    // 1.9 + 0.2 = 2.1 idle seconds, the last part of them paused, which shows that the countdown
    // runs on under a pause.
    harness.step(0.2);
    EXPECT_FALSE(input.is_mouse_visible());
    input.handle_touch(1, true, Vec2(5, 5));
    input.handle_pad_connected(PAD_A, "pad");
    input.handle_pad_button(PAD_A, JoyButton::a, true);
    EXPECT_FALSE(input.is_mouse_visible()) << "touches and pads are not the mouse";
    input.handle_mouse_button(MouseButton::left, true, Vec2(5, 5));
    EXPECT_TRUE(input.is_mouse_visible());
    harness.step(2.0);
    EXPECT_FALSE(input.is_mouse_visible());
}

}  // namespace
}  // namespace qv
