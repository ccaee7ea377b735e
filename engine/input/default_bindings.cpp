/*
 * Holds the starting controls as a constant table and copies it row by row into an InputMap. A row
 * pairs an action's name and dead zone with up to six bindings. One input may stand in several
 * rows and then drives all of those actions at once: Escape presses both pause and cancel, and W
 * both move_up and menu_up.
 */
#include "engine/input/default_bindings.hpp"

#include <array>

#include "engine/input/input_map.hpp"

namespace qv {
namespace {

using B = InputBinding;
using K = Key;
using J = JoyButton;
using A = JoyAxis;

// Sticks count from a quarter push, so small drift never moves anyone; menus and triggers want
// a firmer push.
constexpr float STICK = 0.25f;
// At 0.5, a stick pushed to 0.75 gives a strength of (0.75 - 0.5) / 0.5 = 0.5; on a STICK action
// the same push gives (0.75 - 0.25) / 0.75, about 0.67.
constexpr float MENU = 0.5f;
constexpr float TRIGGER = 0.5f;
// The rows that use this value have no axis binding, so their keys and buttons press the action
// whatever the number.
constexpr float BUTTON = 0.5f;

struct Row {
    const char* action;
    float deadzone;
    // A row may list fewer than six; the remaining slots become Type::none. A seventh would not
    // compile.
    std::array<InputBinding, 6> bindings;
};

// Keyboard and mouse first, then the pad (game-controller layout).
constexpr Row DEFAULT_BINDINGS[] = {
    {"move_up",     STICK, {B::key(K::w), B::pad(J::dpad_up), B::axis(A::left_y, -1)}},
    {"move_down",   STICK, {B::key(K::s), B::pad(J::dpad_down), B::axis(A::left_y, +1)}},
    {"move_left",   STICK, {B::key(K::a), B::pad(J::dpad_left), B::axis(A::left_x, -1)}},
    {"move_right",  STICK, {B::key(K::d), B::pad(J::dpad_right), B::axis(A::left_x, +1)}},
    {"shoot_up",    STICK, {B::key(K::up), B::axis(A::right_y, -1)}},
    {"shoot_down",  STICK, {B::key(K::down), B::axis(A::right_y, +1)}},
    {"shoot_left",  STICK, {B::key(K::left), B::axis(A::right_x, -1)}},
    {"shoot_right", STICK, {B::key(K::right), B::axis(A::right_x, +1)}},
    {"mouse_shoot", BUTTON, {B::mouse(MouseButton::left)}},
    {"dash",        TRIGGER, {B::key(K::space), B::pad(J::right_shoulder), B::axis(A::trigger_right, +1)}},
    {"bomb",        TRIGGER, {B::key(K::q), B::pad(J::left_shoulder), B::axis(A::trigger_left, +1)}},
    {"activable",   BUTTON, {B::key(K::left_shift), B::key(K::right_shift), B::pad(J::y)}},
    {"single_use",  BUTTON, {B::key(K::left_ctrl), B::key(K::right_ctrl), B::pad(J::b)}},
    {"interaction", BUTTON, {B::key(K::e), B::key(K::enter), B::key(K::kp_enter), B::pad(J::a)}},
    {"pause",       BUTTON, {B::key(K::escape), B::key(K::p), B::pad(J::start)}},
    {"cancel",      BUTTON, {B::key(K::escape), B::key(K::backspace), B::pad(J::b)}},
    {"start",       BUTTON, {B::key(K::enter), B::key(K::kp_enter), B::pad(J::start)}},
    {"reset",       BUTTON, {B::key(K::r), B::pad(J::back)}},
    {"menu_up",     MENU, {B::key(K::up), B::key(K::w), B::pad(J::dpad_up), B::axis(A::left_y, -1)}},
    {"menu_down",   MENU, {B::key(K::down), B::key(K::s), B::pad(J::dpad_down), B::axis(A::left_y, +1)}},
    {"menu_left",   MENU, {B::key(K::left), B::key(K::a), B::pad(J::dpad_left), B::axis(A::left_x, -1)}},
    {"menu_right",  MENU, {B::key(K::right), B::key(K::d), B::pad(J::dpad_right), B::axis(A::left_x, +1)}},
    // Pressed only by the on-screen arrows.
    {"touch_menu_left_1",  BUTTON, {}},
    {"touch_menu_left_2",  BUTTON, {}},
    {"touch_menu_left_3",  BUTTON, {}},
    {"touch_menu_left_4",  BUTTON, {}},
    {"touch_menu_right_1", BUTTON, {}},
    {"touch_menu_right_2", BUTTON, {}},
    {"touch_menu_right_3", BUTTON, {}},
    {"touch_menu_right_4", BUTTON, {}},
};

}  // namespace

void load_default_bindings(InputMap& map) {
    for (const Row& row : DEFAULT_BINDINGS) {
        // Bindings refer to their action by name, so the action is added first.
        map.add_action(row.action, row.deadzone);
        // All six slots are handed over, the Type::none ones included.
        for (const InputBinding& binding : row.bindings) map.add_binding(row.action, binding);
    }
}

}  // namespace qv
