/*
 * Feeds SDL events through SdlInput into the tree's Input system and checks the actions, device
 * numbers, pad names and vibration that come out. The pads are SDL virtual joysticks, so no
 * hardware is needed: a test sets a button or axis on one, calls pump() to drain the SDL queue
 * into the translation, then asks Input or the event log. A change on a pad needs that pump()
 * before Input is asked about it. Rumble goes the other way, from Input down to a callback on the
 * virtual pad.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/input/input.hpp"
#include "engine/platform/sdl/sdl_input.hpp"
#include "event_log.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Written by the virtual pads' rumble callback: the number of calls so far and the two motor
// values of the latest one. The fixture owns one, shared by the pads it attaches.
struct Rumble {
    int calls = 0;
    Uint16 low = 0;
    Uint16 high = 0;
};

// Pads as SDL sees them: virtual game controllers, pumped through the same translation the
// game's event loop uses.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL by default drops joystick events while the program has no focused window, and a test
        // run cannot count on one. The hint has to stand before SdlInput is built.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        sdl = std::make_unique<SdlInput>();
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) GTEST_SKIP() << "no game controller support";
        pump();
    }
    void TearDown() override {
        // Counts down because detaching a device shifts the indexes of those after it.
        for (int index = SDL_NumJoysticks() - 1; index >= 0; --index) {
            if (SDL_JoystickIsVirtual(index)) SDL_JoystickDetachVirtual(index);
        }
        // The removals must reach SdlInput while it still exists, so it is reset last.
        pump();
        for (SDL_Joystick* joystick : opened) SDL_JoystickClose(joystick);
        sdl.reset();
    }

    void pump() {
        SDL_Event event;
        SDL_PumpEvents();
        while (SDL_PollEvent(&event)) sdl->handle_event(event, harness.tree());
    }

    // Attaches a pad and opens it for setting its buttons and axes.
    SDL_Joystick* attach(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        desc.userdata = &rumble;
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) -> int {
            auto* record = static_cast<Rumble*>(userdata);
            ++record->calls;
            record->low = low;
            record->high = high;
            return 0;
        };
        int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        opened.push_back(joystick);
        pump();
        return joystick;
    }
    void detach(SDL_Joystick* joystick) {
        SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        // A device index changes as pads come and go, the instance id does not, so the index to
        // detach is looked up by id.
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        }
        pump();
    }

    test::TreeHarness harness;
    Input& input = harness.tree().system<Input>();
    test::EventLog* log = harness.add(make_node<test::EventLog>());
    std::unique_ptr<SdlInput> sdl;
    std::vector<SDL_Joystick*> opened;
    Rumble rumble;
};

TEST_F(SdlInputTest, VirtualPadConnectsWithItsNameAndDrivesActions) {
    SDL_Joystick* pad = attach("Quelvaris Test Pad");
    ASSERT_EQ(input.get_connected_joypads(), std::vector<int>{0});
    EXPECT_EQ(input.get_joy_name(0), "Quelvaris Test Pad");

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_TRUE(input.is_action_pressed("interaction", 0));
    EXPECT_TRUE(log->events.back().is_joypad());
    EXPECT_EQ(log->events.back().device, 0);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pump();
    EXPECT_TRUE(input.is_action_pressed("move_left", 0));
    EXPECT_FLOAT_EQ(input.get_action_raw_strength("move_left", 0), 1.0f);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pump();
    EXPECT_TRUE(input.is_action_pressed("dash", 0));

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    pump();
    EXPECT_FALSE(input.is_action_pressed("interaction"));
}

TEST_F(SdlInputTest, TwoPadsAreSeparateDevicesAndAReturningPadKeepsItsNumber) {
    SDL_Joystick* first = attach("First Pad");
    SDL_Joystick* second = attach("Second Pad");
    ASSERT_EQ(input.get_connected_joypads(), (std::vector<int>{0, 1}));
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, 1);
    pump();
    EXPECT_TRUE(input.is_action_pressed("cancel", 1));
    EXPECT_FALSE(input.is_action_pressed("cancel", 0));
    EXPECT_TRUE(input.is_action_pressed("cancel"));

    // Number 1 stays with the second pad while 0 is free, and the returning pad takes 0 again.
    detach(first);
    EXPECT_EQ(input.get_connected_joypads(), std::vector<int>{1});
    attach("First Pad");
    EXPECT_EQ(input.get_connected_joypads(), (std::vector<int>{0, 1}));
    EXPECT_EQ(input.get_joy_name(0), "First Pad");
}

TEST_F(SdlInputTest, VibrationRumblesThePad) {
    attach("Rumble Pad");
    input.start_joy_vibration(0, 0.5f, 1.0f, 0.2);
    EXPECT_EQ(rumble.calls, 1);
    EXPECT_EQ(rumble.low, 0xFFFF);  // the strong motor
    // 0.5 of 65535 is 32767.5, so rounding may give 0x7FFF or 0x8000; the tolerance of 1 takes
    // both.
    EXPECT_NEAR(rumble.high, 0x7FFF, 1);
    input.stop_joy_vibration(0);
    EXPECT_EQ(rumble.low, 0);
    EXPECT_EQ(rumble.high, 0);
}

TEST_F(SdlInputTest, KeyRepeatsFromSdlAreEchoes) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = SDL_SCANCODE_SPACE;
    SDL_PushEvent(&event);
    // SDL_PushEvent copies the event, so the same struct can be changed and pushed again, now as a
    // repeat.
    event.key.repeat = 1;
    SDL_PushEvent(&event);
    pump();
    EXPECT_TRUE(input.is_action_pressed("dash"));
    EXPECT_EQ(log->presses_of("dash"), 1);
    event.type = SDL_KEYUP;
    event.key.repeat = 0;
    SDL_PushEvent(&event);
    pump();
    EXPECT_FALSE(input.is_action_pressed("dash"));
}

}  // namespace
}  // namespace qv
