/*
 * Maps a button and a device type to a picture name and frame count, then puts the result on a
 * sprite. get_hint_picture() picks the device's table, and an empty result passes through to
 * show_hint_picture(), which clears the sprite.
 */
#include "menus/button_hint_pictures.hpp"

#include "content/pictures/control_hint_pictures.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/render/sprite.hpp"

namespace qv {
namespace {

// The action pictures of all devices must hold ACTION_HINT_FRAMES frames side by side; the other
// pictures are a single frame. The name is only a view, so it must outlive the HintPicture.
constexpr HintPicture sheet(std::string_view name) { return {name, ACTION_HINT_FRAMES}; }
constexpr HintPicture still(std::string_view name) { return {name, 1}; }

// The single-use slot shares the back button, and PlayStation pads are shown the Xbox start.
HintPicture keyboard(ButtonHint hint) {
    switch (hint) {
        case ButtonHint::action: return sheet(KEYBOARD_ACTION_PICTURE);
        case ButtonHint::activable: return still(SHIFT_KEY_PICTURE);
        case ButtonHint::single_use: return still(CTRL_KEY_PICTURE);
        case ButtonHint::back: return still(ESC_KEY_PICTURE);
        // On the keyboard, ok shares Enter with start, whereas on pads it shares the action
        // button's picture.
        case ButtonHint::ok:
        case ButtonHint::start: return still(ENTER_KEY_PICTURE);
    }
    // Reached only by a value outside the enum, since the switch covers every named one.
    return {};
}

HintPicture playstation(ButtonHint hint) {
    switch (hint) {
        case ButtonHint::action:
        case ButtonHint::ok: return sheet(PLAYSTATION_ACTION_PICTURE);
        case ButtonHint::activable: return still(PLAYSTATION_ACTIVABLE_PICTURE);
        case ButtonHint::single_use:
        case ButtonHint::back: return still(PLAYSTATION_BACK_PICTURE);
        case ButtonHint::start: return still(XBOX_START_PICTURE);
    }
    return {};
}

HintPicture nintendo(ButtonHint hint) {
    switch (hint) {
        case ButtonHint::action:
        case ButtonHint::ok: return sheet(NINTENDO_ACTION_PICTURE);
        case ButtonHint::activable: return still(NINTENDO_ACTIVABLE_PICTURE);
        case ButtonHint::single_use:
        case ButtonHint::back: return still(NINTENDO_BACK_PICTURE);
        case ButtonHint::start: return still(NINTENDO_START_PICTURE);
    }
    return {};
}

HintPicture xbox(ButtonHint hint) {
    switch (hint) {
        case ButtonHint::action:
        case ButtonHint::ok: return sheet(XBOX_ACTION_PICTURE);
        case ButtonHint::activable: return still(XBOX_ACTIVABLE_PICTURE);
        case ButtonHint::single_use:
        case ButtonHint::back: return still(XBOX_BACK_PICTURE);
        case ButtonHint::start: return still(XBOX_START_PICTURE);
    }
    return {};
}

}  // namespace

HintPicture get_hint_picture(ButtonHint hint, JoypadType type) {
    switch (type) {
        case JoypadType::TOUCH: return {};
        case JoypadType::KEYBOARD: return keyboard(hint);
        case JoypadType::PLAYSTATION: return playstation(hint);
        case JoypadType::NINTENDO: return nintendo(hint);
        case JoypadType::XBOX:
        // A pad of unknown make is shown the Xbox pictures.
        case JoypadType::UNINDENTIFIED: return xbox(hint);
    }
    return {};
}

void show_hint_picture(Sprite& sprite, const HintPicture& picture) {
    // Without this a sprite would keep the picture of the previous device, for instance after a
    // change from a pad to touch.
    if (picture.is_empty()) {
        sprite.set_texture(nullptr);
        return;
    }
    sprite.set_texture(pictures().get(picture.name));
    // The frame count is set along with the texture because a sprite may go from a sheet to a
    // still picture; frame 0 exists in both.
    sprite.set_hframes(picture.frames);
    sprite.set_frame(0);
}

}  // namespace qv
