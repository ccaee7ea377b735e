/*
 * Feeds keys, pads and touches into menu screens in simulated 10 ms frames and compares what they
 * fire, for which player and when. Input goes from the tree's input system to the screens, where a
 * recording subclass stores each action with the fixture's clock. The clock moves only in step(),
 * so input sent between two steps takes no time. The later tests bind dialogs to players and check
 * the player number and the button pictures that follow from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/touch_screen_button.hpp"
#include "engine/platform/os.hpp"
#include "entities/player/player.hpp"
#include "menus/arrow_selector.hpp"
#include "menus/base_dialog.hpp"
#include "menus/base_menu_screen.hpp"
#include "menus/button_hint_pictures.hpp"
#include "menus/dialog_button.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/render/sprite.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/player_state.hpp"
#include "services/player_state_handle.hpp"
#include "services/services.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

using Action = BaseMenuScreen::Action;

// The time is in seconds of the fixture's simulated clock, not real time.
struct Firing {
    Action action;
    int player_number;
    double at;
};

// Records every firing with the time it came.
class RecordingScreen : public BaseMenuScreen {
public:
    // The clock is kept by reference so that each firing reads the time of its own moment. The
    // accepted numbers limit the players this screen listens to.
    explicit RecordingScreen(const double& clock, std::vector<int> accepted = {1, 2, 3, 4}) : clock_(clock) {
        _accepted_player_number = std::move(accepted);
    }
    std::vector<Firing> firings;

protected:
    void _on_action_pressed(Action action, int player_number) override {
        firings.push_back({action, player_number, clock_});
    }

private:
    const double& clock_;
};

// Frames of 10 ms: no repeat gap is a whole number of them plus the firing frame.
class MenuScreenTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so both the services and the tree exist when they
    // are attached.
    MenuScreenTest() { services.attach(harness.tree()); }
    ~MenuScreenTest() override { OS::reset_overrides(); }

    // The tree takes over the screen; the reference stays good while the screen remains there.
    RecordingScreen& add_screen(std::vector<int> accepted = {1, 2, 3, 4}) {
        return *harness.add(make_node<RecordingScreen>(now, std::move(accepted)));
    }
    void step(double seconds) {
        // Rounded rather than cut off, because the quotient of two decimal fractions can fall just
        // below the whole number and a frame would be lost.
        for (int frames = static_cast<int>(std::lround(seconds / FRAME)); frames > 0; --frames) {
            harness.step(FRAME);
            // Advanced after the frame, so a firing inside a frame carries the time at which that
            // frame began.
            now += FRAME;
        }
    }
    void key(Key key, bool pressed) { input.handle_key(key, pressed); }

    static constexpr double FRAME = 0.01;
    // The order of these members matters: the services are built from the path of the data
    // directory, and the input reference points into the harness's tree.
    test::DataDirScope data;
    Services services{data.path()};
    test::TreeHarness harness{FRAME};
    Input& input = harness.tree().system<Input>();
    double now = 0.0;
};

TEST(MenuRepeat, TheGapsShortenAsTheRealDivisionSaysDownToTheFloor) {
    // The gap is 0.6 s divided by the number of firings so far, but at least 0.1 s: 0.6 / 4 =
    // 0.15, 0.6 / 6 = 0.1, and the seventh would be 0.086 and is held at 0.1.
    const double expected[] = {0.6, 0.3, 0.2, 0.15, 0.12, 0.1, 0.1};
    for (int count = 1; count <= 7; ++count) {
        EXPECT_DOUBLE_EQ(BaseMenuScreen::repeat_delay(count), expected[count - 1]) << "firing " << count;
    }
}

TEST_F(MenuScreenTest, AHeldDirectionFiresAtOnceThenRepeatsFasterUntilReleased) {
    RecordingScreen& screen = add_screen();
    step(0.05);
    const double start = now;
    key(Key::down, true);
    step(1.5);
    key(Key::down, false);
    step(1.0);
    // Running sums of the gaps: 0.6, then 0.3 more gives 0.9, 0.2 gives 1.1, and so on to 1.47.
    // The next would come at 1.57, after the release at 1.5, and the further second of frames
    // shows that it doesn't.
    const double expected[] = {0.0, 0.6, 0.9, 1.1, 1.25, 1.37, 1.47};
    ASSERT_EQ(screen.firings.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(screen.firings[i].action, Action::menu_down);
        EXPECT_EQ(screen.firings[i].player_number, 1);
        // A repeat can only come on a frame, so it may be off by one frame; the tiny extra absorbs
        // the rounding of the summed clock.
        EXPECT_NEAR(screen.firings[i].at - start, expected[i], FRAME + 1e-9) << "firing " << i + 1;
    }
}

TEST_F(MenuScreenTest, ASecondDirectionIsIgnoredAndOnlyTheHeldOneEndsThePress) {
    RecordingScreen& screen = add_screen();
    step(0.05);
    key(Key::down, true);
    step(0.1);
    key(Key::left, true);
    step(0.1);
    key(Key::left, false);
    step(0.1);
    ASSERT_EQ(screen.firings.size(), 1u) << "menu_left neither fires nor ends the press";
    // This brings the press to 0.7 s, past the second firing at 0.6 and short of the third at 0.9.
    step(0.4);
    EXPECT_EQ(screen.firings.size(), 2u) << "menu_down still repeats";
    key(Key::down, false);
    step(2.0);
    EXPECT_EQ(screen.firings.size(), 2u);
}

TEST_F(MenuScreenTest, ButtonsFireOnceAndStopARepeatSoANewDirectionIsTaken) {
    RecordingScreen& screen = add_screen();
    step(0.05);
    key(Key::down, true);
    // Long enough for the firings at 0 and 0.6 s, but not for the one at 0.9.
    step(0.7);
    ASSERT_EQ(screen.firings.size(), 2u);
    key(Key::e, true);
    key(Key::e, false);
    // The down key is still held, so a repeat that hadn't been stopped would fire several times in
    // this second.
    step(1.0);
    ASSERT_EQ(screen.firings.size(), 3u) << "interaction once, and the repeat stopped";
    EXPECT_EQ(screen.firings[2].action, Action::interaction);
    key(Key::left, true);
    // No frame has run since the key went down: a new direction fires while the key event is being
    // handled.
    ASSERT_EQ(screen.firings.size(), 4u) << "a direction is taken though menu_down is still held";
    EXPECT_EQ(screen.firings[3].action, Action::menu_left);
    key(Key::left, false);
    key(Key::down, false);
}

TEST_F(MenuScreenTest, KeysArePlayerOneAndAPadOfNoPlayerToo) {
    RecordingScreen& everyone = add_screen();
    RecordingScreen& second = add_screen({2});
    step(0.05);
    key(Key::enter, true);
    key(Key::enter, false);
    EXPECT_TRUE(second.firings.empty()) << "keys and mouse are always player 1";
    // Keeps back() from being called on an empty list.
    ASSERT_FALSE(everyone.firings.empty());
    EXPECT_EQ(everyone.firings.back().player_number, 1);

    input_helper().accept_new_player = false;  // the pad stays out of the mapping
    input.handle_pad_connected(7, "Xbox Wireless Controller");
    everyone.firings.clear();
    // Pad 7 is connected but belongs to no player, and its button must still count as player 1's.
    input.handle_pad_button(7, JoyButton::a, true);
    input.handle_pad_button(7, JoyButton::a, false);
    ASSERT_EQ(everyone.firings.size(), 1u);
    EXPECT_EQ(everyone.firings[0].player_number, 1);
    EXPECT_TRUE(second.firings.empty());

    input_helper().accept_new_player = true;
    input.handle_pad_connected(8, "Xbox Wireless Controller");
    input.handle_pad_button(7, JoyButton::x, true);  // pad 7 joins as player 1
    input.handle_pad_button(8, JoyButton::x, true);  // pad 8 as player 2
    input.handle_pad_button(8, JoyButton::a, true);
    // The list was empty until now, so a size of one also shows that pad 8's joining press fired
    // nothing here.
    ASSERT_EQ(second.firings.size(), 1u);
    EXPECT_EQ(second.firings[0].player_number, 2);
}

TEST_F(MenuScreenTest, TouchArrowsRepeatAndShareTheCountWithAHeldDirection) {
    RecordingScreen& screen = add_screen();
    // The selector's number becomes part of its action names, which keeps the arrows of several
    // selectors apart.
    auto* arrows = harness.add(make_node<ArrowSelector>(3));
    EXPECT_EQ(arrows->left_arrow().get_action(), "touch_menu_left_3");
    EXPECT_EQ(arrows->right_arrow().get_action(), "touch_menu_right_3");
    auto* first = harness.add(make_node<ArrowSelector>(1));
    // Moved so that the two selectors don't lie on the same spot and the touch meets the intended
    // arrow.
    first->set_position({400.0f, 300.0f});
    step(0.05);

    key(Key::down, true);  // first firing, 0.6 s to the next
    step(0.1);
    // The arrow's position is relative to its selector, while a touch is given in global
    // coordinates.
    input.handle_touch(1, true, first->to_global(first->right_arrow().get_position()));
    ASSERT_EQ(screen.firings.size(), 2u);
    EXPECT_EQ(screen.firings[1].action, Action::touch_menu_right_1);
    // After two firings the gap is 0.3 s. Had the touch started a count of its own, the gap would
    // be 0.6 s and nothing would have fired yet.
    step(0.31);
    ASSERT_EQ(screen.firings.size(), 3u) << "the count went on: 0.3 s after the second firing";
    EXPECT_EQ(screen.firings[2].action, Action::touch_menu_right_1);
    input.handle_touch(1, false, first->to_global(first->right_arrow().get_position()));
    // The down key is held all this time, yet it must not take the repeat back.
    step(1.0);
    EXPECT_EQ(screen.firings.size(), 3u) << "lifting the finger ends the press";
    key(Key::down, false);
}

// Keeps the player numbers its buttons were given.
class RecordingDialog : public BaseDialog {
public:
    std::vector<int> button_updates;

protected:
    void _update_button_display(int player_number) override { button_updates.push_back(player_number); }
};

TEST_F(MenuScreenTest, ADialogBoundToPlayerTwoRefreshesItsButtonsForPlayerTwoOncePlaced) {
    // Two records are needed, as the handle for player 2 refers to the second one.
    services.game().start_new_run({PlayerState{}, PlayerState{}});
    auto second = make_node<Player>();
    second->state = PlayerStateHandle::for_player_number(2);
    auto dialog = make_node<RecordingDialog>();
    // Bound before it is placed in the tree, which accounts for the first of the two updates
    // expected below.
    dialog->set_player(*second);
    EXPECT_EQ(dialog->get_player_number(), 2);
    // Adding moves the dialog into the tree, so from here it is reached through the returned
    // pointer.
    RecordingDialog* placed = harness.add(std::move(dialog));
    EXPECT_EQ(placed->button_updates, (std::vector<int>{2, 2})) << "when bound, and again once placed";
}

// A dialog with one confirm button, passed the dialog's player.
class OneButtonDialog : public BaseDialog {
public:
    OneButtonDialog() { button = add_child(make_node<DialogButton>()); }
    DialogButton* button = nullptr;

protected:
    void _update_button_display(int player_number) override { button->update_button_display(player_number); }
};

TEST_F(MenuScreenTest, ADialogForPlayerTwoShowsTheButtonsOfPlayerTwosPad) {
    // The pads join in the order of their x presses, giving player 1 the Nintendo pad and player 2
    // the PlayStation one. With different families, a dialog that used player 1's pad by mistake
    // would show the wrong picture.
    input.handle_pad_connected(1, "Nintendo Switch Pro Controller");
    input.handle_pad_connected(2, "PS4 Controller");
    input.handle_pad_button(1, JoyButton::x, true);
    input.handle_pad_button(2, JoyButton::x, true);
    services.game().start_new_run({PlayerState{}, PlayerState{}});
    auto second = make_node<Player>();
    second->state = PlayerStateHandle::for_player_number(2);
    auto dialog = make_node<OneButtonDialog>();
    dialog->set_player(*second);
    OneButtonDialog* placed = harness.add(std::move(dialog));
    step(0.02);
    const HintPicture expected = get_hint_picture(ButtonHint::ok, JoypadType::PLAYSTATION);
    // An empty hint would leave no picture name to look up, and the comparison would prove
    // nothing.
    ASSERT_FALSE(expected.is_empty());
    EXPECT_EQ(placed->button->get_picture().get_texture(), pictures().get(expected.name));
    EXPECT_NE(placed->button->get_picture().get_texture(),
              pictures().get(get_hint_picture(ButtonHint::ok, JoypadType::NINTENDO).name));
}

TEST_F(MenuScreenTest, ADialogDrawsOnTopAndAPlayerOutsideTheRunHasNumberZero) {
    auto dialog = make_node<BaseDialog>();
    EXPECT_EQ(dialog->get_z_index(), BaseDialog::DRAW_ORDER);
    EXPECT_EQ(dialog->get_process_mode(), ProcessMode::always);
    EXPECT_EQ(dialog->get_player_number(), 1);
    // This player has no record handle, so its number is 0, unlike the 1 of a dialog that was
    // given no player.
    auto outsider = make_node<Player>();
    dialog->set_player(*outsider);
    EXPECT_EQ(dialog->get_player(), outsider.get());
    EXPECT_EQ(dialog->get_player_number(), 0);
}

}  // namespace
}  // namespace qv
