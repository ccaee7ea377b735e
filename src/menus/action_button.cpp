/*
 * Puts a player's action button picture on the sprite itself; a touch player gets an empty one,
 * which clears the sprite, unless always_display_action_button asks for the tap mark.
 */
#include "menus/action_button.hpp"

#include "content/pictures/control_hint_pictures.hpp"
#include "menus/button_hint_pictures.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {

void ActionButton::set_player_number(int player_number) {
    JoypadType type = input_helper().get_type_for(player_number);
    if (type == JoypadType::TOUCH && always_display_action_button) {
        show_hint_picture(*this, {TAP_PICTURE, 1});
        return;
    }
    show_hint_picture(*this, get_hint_picture(ButtonHint::action, type));
}

}  // namespace qv
