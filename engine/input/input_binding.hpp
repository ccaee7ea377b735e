#pragma once

#include <cstdint>

#include "engine/input/input_codes.hpp"

namespace qv {

// One physical input that can press an action: a key, a mouse button, a pad button, or one
// direction of a pad axis.
struct InputBinding {
    enum class Type : uint8_t { none, key, mouse_button, joy_button, joy_axis, action };

    Type type = Type::none;
    uint16_t code = 0;
    int8_t axis_sign = 0;  // -1 or +1 for axes

    static constexpr InputBinding key(Key key) { return {Type::key, static_cast<uint16_t>(key), 0}; }
    static constexpr InputBinding mouse(MouseButton button) {
        return {Type::mouse_button, static_cast<uint16_t>(button), 0};
    }
    static constexpr InputBinding pad(JoyButton button) { return {Type::joy_button, static_cast<uint16_t>(button), 0}; }
    static constexpr InputBinding axis(JoyAxis axis, int sign) {
        return {Type::joy_axis, static_cast<uint16_t>(axis), static_cast<int8_t>(sign < 0 ? -1 : 1)};
    }

    // The same physical source, whatever the direction: an axis event concerns both of its halves.
    constexpr bool same_source(const InputBinding& other) const { return type == other.type && code == other.code; }
    // Tells sources apart in the action state (an axis's two halves are separate sources).
    constexpr uint32_t source_id() const {
        return (static_cast<uint32_t>(type) << 24) | (static_cast<uint32_t>(code) << 8) |
               static_cast<uint32_t>(static_cast<uint8_t>(axis_sign));
    }
    constexpr bool operator==(const InputBinding&) const = default;
};

}  // namespace qv
