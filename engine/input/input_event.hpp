#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/vec2.hpp"
#include "engine/input/input_codes.hpp"

namespace qv {

// What `Node::input` receives: one key, mouse, pad, touch or action event, with the device it
// came from (-1: keyboard, mouse, touch and code; 0 and up: a pad) and the actions it presses or
// releases, filled in by `Input` before the event is sent.
struct InputEvent {
    enum class Type : uint8_t {
        none, key, mouse_button, mouse_motion, joy_button, joy_motion, screen_touch, screen_drag, action,
    };
    static constexpr int KEYBOARD_MOUSE_DEVICE = -1;
    static constexpr int MAX_ACTIONS = 8;

    // One action the event concerns.
    struct ActionMatch {
        std::string_view action;
        bool pressed = false;
        float strength = 0.0f;
        float raw_strength = 0.0f;
    };

    Type type = Type::none;
    int device = KEYBOARD_MOUSE_DEVICE;
    bool pressed = false;
    bool echo = false;  // a held key's repeat
    Key key = Key::unknown;
    MouseButton mouse_button = MouseButton::none;
    JoyButton joy_button = JoyButton::a;
    JoyAxis joy_axis = JoyAxis::left_x;
    float axis_value = 0.0f;
    int finger_index = -1;
    Vec2 position;  // logical resolution, for mouse and touch
    Vec2 relative;
    std::string action;  // action events
    float strength = 1.0f;

    std::array<ActionMatch, MAX_ACTIONS> matches{};
    int match_count = 0;

    // A press of the action: key repeats only with allow_echo; every stick motion past the
    // dead zone counts.
    bool is_action_pressed(std::string_view name, bool allow_echo = false) const;
    bool is_action_released(std::string_view name) const;
    bool is_action(std::string_view name) const { return find(name) != nullptr; }
    float get_action_strength(std::string_view name) const;

    bool is_key() const { return type == Type::key; }
    bool is_mouse() const { return type == Type::mouse_button || type == Type::mouse_motion; }
    bool is_joypad() const { return type == Type::joy_button || type == Type::joy_motion; }
    bool is_touch() const { return type == Type::screen_touch || type == Type::screen_drag; }
    bool is_action_event() const { return type == Type::action; }

    const ActionMatch* find(std::string_view name) const;
    void add_match(const ActionMatch& match) {
        if (match_count < MAX_ACTIONS) matches[match_count++] = match;
    }
};

}  // namespace qv
