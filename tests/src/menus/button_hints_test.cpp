/*
 * Places every kind of button hint in one tree and checks which picture each shows as player 1
 * moves from keyboard to pads to touch, which words the dialog buttons carry, and which clicks and
 * touches press them. The back, ok and start hints refresh by themselves when a pad comes or goes,
 * whereas the others are told the player number after each change. Expected pictures are given by
 * name and compared as textures from the picture registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/pictures/control_hint_pictures.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/os.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "menus/action_button.hpp"
#include "menus/activable_button.hpp"
#include "menus/back_button.hpp"
#include "menus/dialog_button.hpp"
#include "menus/ok_button.hpp"
#include "menus/single_use_button.hpp"
#include "menus/start_button.hpp"
#include "support/player_harness.hpp"

namespace qv {
namespace {

using test::PlayerHarness;

// Every hint of one screen, placed at the root of the harness's tree.
class ButtonHintsTest : public ::testing::Test {
protected:
    ButtonHintsTest() {
        action = root().add_child(make_node<ActionButton>());
        tap_action = root().add_child(make_node<ActionButton>());
        // Set on one of the two action buttons only, so that touch shows the difference: this one
        // gets the tap mark, the other no picture.
        tap_action->always_display_action_button = true;
        activable = root().add_child(make_node<ActivableButton>());
        single_use = root().add_child(make_node<SingleUseButton>());
        back = root().add_child(make_node<BackButton>());
        ok = root().add_child(make_node<OkButton>());
        start = root().add_child(make_node<StartButton>());
        dialog_ok = root().add_child(make_node<DialogButton>());
        auto back_flavour = make_node<DialogButton>();
        // Chosen before the button enters the tree, so that it is placed as a back button from the
        // start.
        back_flavour->is_ok_button = false;
        dialog_back = root().add_child(std::move(back_flavour));
        harness.frames(1);
    }
    // The touch step changes the global platform name, which must not reach the next test.
    ~ButtonHintsTest() override { OS::reset_overrides(); }

    Node& root() { return harness.tree().root(); }

    // What the callers of the player-following hints do when the player's device may have changed.
    void tell_player(int player_number) {
        // Only these hints take a player number; back, ok and start are left out because they must
        // follow the device unaided.
        for (ActionButton* button : {action, tap_action}) button->set_player_number(player_number);
        activable->set_player_number(player_number);
        single_use->set_player_number(player_number);
        dialog_ok->update_button_display(player_number);
        dialog_back->update_button_display(player_number);
    }

    PlayerHarness harness;
    // The tree owns the nodes and these pointers only refer to them, so they are good for as long
    // as the harness lives.
    ActionButton* action = nullptr;
    ActionButton* tap_action = nullptr;
    ActivableButton* activable = nullptr;
    SingleUseButton* single_use = nullptr;
    BackButton* back = nullptr;
    OkButton* ok = nullptr;
    StartButton* start = nullptr;
    DialogButton* dialog_ok = nullptr;
    DialogButton* dialog_back = nullptr;
};

// The picture a sprite shows, as the name it was made under; empty for none.
void expect_picture(const Sprite& sprite, std::string_view name, const char* which) {
    // An empty name stands for a hint that shows nothing, so the sprite must have no texture at
    // all.
    if (name.empty()) {
        EXPECT_EQ(sprite.get_texture(), nullptr) << which;
        return;
    }
    EXPECT_EQ(sprite.get_texture(), pictures().get(name)) << which << " should show " << name;
    // Action pictures are strips of several frames and the rest are single images. A wrong frame
    // count would show the whole strip at once or just a slice of a picture.
    EXPECT_EQ(sprite.get_hframes(), name.find("action") != std::string_view::npos || name == KEYBOARD_ACTION_PICTURE
                                        ? ACTION_HINT_FRAMES
                                        : 1)
        << which;
}

// One device and the picture name expected from each hint, with an empty name for none. The last
// field tells whether the ok icon plays its loop.
struct DeviceStep {
    const char* device;
    std::string_view action, activable, single_use, back, ok, start;
    bool ok_animated;
};

TEST_F(ButtonHintsTest, EveryHintFollowsPlayerOnesDeviceFromTheKeyboardThroughEachPadFamilyToTouch) {
    // Ok shares the action picture on pads but shows the enter key on the keyboard, where it
    // stands still. PlayStation pads use the Xbox start picture, and a pad of no known family gets
    // the whole Xbox set.
    const DeviceStep steps[] = {
        {"keyboard", KEYBOARD_ACTION_PICTURE, SHIFT_KEY_PICTURE, CTRL_KEY_PICTURE, ESC_KEY_PICTURE, ENTER_KEY_PICTURE,
         ENTER_KEY_PICTURE, false},
        {"Xbox Wireless Controller", XBOX_ACTION_PICTURE, XBOX_ACTIVABLE_PICTURE, XBOX_BACK_PICTURE, XBOX_BACK_PICTURE,
         XBOX_ACTION_PICTURE, XBOX_START_PICTURE, true},
        {"DualSense Wireless Controller", PLAYSTATION_ACTION_PICTURE, PLAYSTATION_ACTIVABLE_PICTURE,
         PLAYSTATION_BACK_PICTURE, PLAYSTATION_BACK_PICTURE, PLAYSTATION_ACTION_PICTURE, XBOX_START_PICTURE, true},
        {"Nintendo Switch Pro Controller", NINTENDO_ACTION_PICTURE, NINTENDO_ACTIVABLE_PICTURE, NINTENDO_BACK_PICTURE,
         NINTENDO_BACK_PICTURE, NINTENDO_ACTION_PICTURE, NINTENDO_START_PICTURE, true},
        {"Generic USB Gamepad", XBOX_ACTION_PICTURE, XBOX_ACTIVABLE_PICTURE, XBOX_BACK_PICTURE, XBOX_BACK_PICTURE,
         XBOX_ACTION_PICTURE, XBOX_START_PICTURE, true},
        {"touch", "", "", "", "", "", "", false},
    };
    // Negative means that no pad is connected, as at the start and in the keyboard and touch
    // steps.
    int pad = -1;
    for (const DeviceStep& step : steps) {
        SCOPED_TRACE(step.device);
        const std::string device = step.device;
        // The name must change before the last pad is unplugged below, because the unplugging
        // makes the hints look at the platform again.
        if (device == "touch") OS::set_name_override("Android");
        // Unplugging the last pad and plugging the next one are what refresh the screen's hints.
        if (pad >= 0) harness.disconnect_pad(pad);
        pad = device == "keyboard" || device == "touch" ? -1 : harness.join_pad(device);
        // Comes after the pad has joined, so that the hints which are told a player look up the
        // new device.
        tell_player(1);

        expect_picture(*action, step.action, "action");
        expect_picture(*tap_action, device == "touch" ? TAP_PICTURE : step.action, "action with the tap mark");
        expect_picture(*activable, step.activable, "activable");
        expect_picture(*single_use, step.single_use, "single use");
        expect_picture(back->get_picture(), step.back, "back");
        expect_picture(start->get_picture(), step.start, "start");
        // On touch the ok icon is hidden rather than emptied, so its texture is compared only for
        // the other devices.
        EXPECT_EQ(ok->get_picture().is_visible(), device != "touch") << "ok icon";
        if (device != "touch") expect_picture(ok->get_picture(), step.ok, "ok");
        EXPECT_EQ(ok->is_icon_animated(), step.ok_animated) << "ok loop";
        expect_picture(dialog_ok->get_picture(), step.action, "dialog ok");
        expect_picture(dialog_back->get_picture(), step.back, "dialog back");
    }

    // Still on the phone, a pad joins: the screen's hints show it again and the OK icon plays.
    harness.join_pad("PS4 Controller");
    // The platform is still Android here, so a connected pad must outweigh touch.
    EXPECT_TRUE(ok->get_picture().is_visible());
    EXPECT_TRUE(ok->is_icon_animated());
    expect_picture(ok->get_picture(), PLAYSTATION_ACTION_PICTURE, "ok");
    expect_picture(back->get_picture(), PLAYSTATION_BACK_PICTURE, "back");
}

TEST_F(ButtonHintsTest, TheOkIconStopsOnTheStillEnterKeyWhenThePadLeaves) {
    int pad = harness.join_pad("Xbox Wireless Controller");
    // Gives the loop time to move on from its first frame before the pad leaves.
    harness.step(0.4);
    EXPECT_TRUE(ok->is_icon_animated());
    harness.disconnect_pad(pad);
    // No frame has run since the pad left, so the icon must have been switched while the
    // disconnection was handled.
    EXPECT_FALSE(ok->is_icon_animated());
    expect_picture(ok->get_picture(), ENTER_KEY_PICTURE, "ok");
    // The enter key is a single image, and a frame index left over from the strip would point past
    // it.
    EXPECT_EQ(ok->get_picture().get_frame(), 0);
}

TEST_F(ButtonHintsTest, EachPlayerIsShownTheFamilyOfItsOwnPadEvenWhileTheKeyboardIsUsed) {
    harness.join_pad("Xbox 360 Controller");
    harness.join_pad("PS5 Controller");
    // Makes the keyboard the device used last; players with a pad of their own must not be
    // switched to it.
    harness.press_key(Key::left_shift);
    harness.release_key(Key::left_shift);
    activable->set_player_number(1);
    expect_picture(*activable, XBOX_ACTIVABLE_PICTURE, "player 1");
    activable->set_player_number(2);
    expect_picture(*activable, PLAYSTATION_ACTIVABLE_PICTURE, "player 2");
    // Only two pads have joined, so player 3 falls back to the keyboard picture.
    activable->set_player_number(3);
    expect_picture(*activable, SHIFT_KEY_PICTURE, "no pad: the keyboard");
}

TEST_F(ButtonHintsTest, ADialogButtonReadsItsTextOrItsFlavoursWord) {
    // Neither button was given a text, so each reads the word of its flavour.
    EXPECT_EQ(dialog_ok->get_label().get_text(), "OK");
    EXPECT_EQ(dialog_back->get_label().get_text(), "BACK");
    expect_picture(dialog_back->get_picture(), ESC_KEY_PICTURE, "back flavour");
    // A text of its own replaces the flavour's word; the button is updated before the label is
    // read.
    dialog_back->text = "CANCEL_RUN";
    dialog_back->update_button_display(1);
    EXPECT_EQ(dialog_back->get_label().get_text(), "CANCEL_RUN");
}

TEST_F(ButtonHintsTest, AClickOrATouchOnAHintPressesItAndOneBesideItDoesNot) {
    // Placed 200 units apart, since hints left on the same spot would share every click.
    back->set_position({100, 100});
    ok->set_position({100, 300});
    dialog_ok->set_position({100, 500});
    int backs = 0, oks = 0, dialogs = 0;
    // Declared after the counters, so it is destroyed before them; the callbacks hold references
    // to those counters.
    Lifetime listener;
    back->on_back_pressed.connect(&listener, [&backs] { ++backs; });
    ok->on_ok_pressed.connect(&listener, [&oks] { ++oks; });
    dialog_ok->on_pressed.connect(&listener, [&dialogs] { ++dialogs; });
    Input& input = harness.input();
    auto inside = [](const BaseButtonHint& hint) { return hint.get_global_rect().get_center(); };

    input.handle_mouse_button(MouseButton::left, true, inside(*back));
    input.handle_mouse_button(MouseButton::left, false, inside(*back));
    input.handle_touch(0, true, inside(*ok));
    input.handle_touch(0, false, inside(*ok));
    // No release follows, so the press alone must count for a dialog button.
    input.handle_mouse_button(MouseButton::left, true, inside(*dialog_ok));
    // The centre moved down by the full height lies half a height below the back hint's lower
    // edge.
    input.handle_mouse_button(MouseButton::left, true, inside(*back) + Vec2{0, back->get_size().y});
    // The right button inside the hint must not count either, so backs stays at the one click made
    // above.
    input.handle_mouse_button(MouseButton::right, true, inside(*back));
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(dialogs, 1);
}

}  // namespace
}  // namespace qv
