#pragma once

#include <string_view>

namespace qv {

class Pictures;

// The pictures of the buttons a hint asks for: keys, the mouse, the face buttons of each pad
// family, and the tap mark of touch screens. The action pictures are sheets of
// `ACTION_HINT_FRAMES` frames, left to right: the button going down and coming back up.
inline constexpr int ACTION_HINT_FRAMES = 4;

inline constexpr std::string_view KEYBOARD_ACTION_PICTURE = "hint_key_e";
inline constexpr std::string_view SHIFT_KEY_PICTURE = "hint_key_shift";
inline constexpr std::string_view CTRL_KEY_PICTURE = "hint_key_ctrl";
inline constexpr std::string_view ESC_KEY_PICTURE = "hint_key_esc";
inline constexpr std::string_view ENTER_KEY_PICTURE = "hint_key_enter";
inline constexpr std::string_view MOUSE_LEFT_PICTURE = "hint_mouse_left";
inline constexpr std::string_view TAP_PICTURE = "hint_tap";

inline constexpr std::string_view XBOX_ACTION_PICTURE = "hint_xbox_action";
inline constexpr std::string_view XBOX_ACTIVABLE_PICTURE = "hint_xbox_activable";
inline constexpr std::string_view XBOX_BACK_PICTURE = "hint_xbox_back";
inline constexpr std::string_view XBOX_START_PICTURE = "hint_xbox_start";
inline constexpr std::string_view PLAYSTATION_ACTION_PICTURE = "hint_playstation_action";
inline constexpr std::string_view PLAYSTATION_ACTIVABLE_PICTURE = "hint_playstation_activable";
inline constexpr std::string_view PLAYSTATION_BACK_PICTURE = "hint_playstation_back";
inline constexpr std::string_view NINTENDO_ACTION_PICTURE = "hint_nintendo_action";
inline constexpr std::string_view NINTENDO_ACTIVABLE_PICTURE = "hint_nintendo_activable";
inline constexpr std::string_view NINTENDO_BACK_PICTURE = "hint_nintendo_back";
inline constexpr std::string_view NINTENDO_START_PICTURE = "hint_nintendo_start";

void register_control_hint_pictures(Pictures& pictures);

}  // namespace qv
