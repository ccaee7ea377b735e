#pragma once

#include <cstdint>

namespace qv {

// Keys by position on the keyboard (USB usage numbers), so WASD stays WASD on any layout.
enum class Key : uint16_t {
    unknown = 0,
    a = 4, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    num_1 = 30, num_2, num_3, num_4, num_5, num_6, num_7, num_8, num_9, num_0,
    enter = 40,
    escape = 41,
    backspace = 42,
    tab = 43,
    space = 44,
    f1 = 58, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    right = 79,
    left = 80,
    down = 81,
    up = 82,
    kp_enter = 88,
    left_ctrl = 224,
    left_shift = 225,
    left_alt = 226,
    right_ctrl = 228,
    right_shift = 229,
    right_alt = 230,
};

enum class MouseButton : uint8_t { none, left, middle, right, extra_1, extra_2 };

// Pad buttons and axes in the game-controller layout (Xbox names: a is the bottom face button).
enum class JoyButton : uint8_t {
    a, b, x, y, back, guide, start, left_stick, right_stick, left_shoulder, right_shoulder,
    dpad_up, dpad_down, dpad_left, dpad_right, misc_1, paddle_1, paddle_2, paddle_3, paddle_4, touchpad,
};
inline constexpr int JOY_BUTTON_COUNT = 21;

// Sticks from -1 to 1 (y grows downward), triggers from 0 to 1.
enum class JoyAxis : uint8_t { left_x, left_y, right_x, right_y, trigger_left, trigger_right };
inline constexpr int JOY_AXIS_COUNT = 6;

}  // namespace qv
