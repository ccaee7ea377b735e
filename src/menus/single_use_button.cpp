/*
 * Sets the button's own picture from the player's input type, which is read only during the call.
 */
#include "menus/single_use_button.hpp"

#include "menus/button_hint_pictures.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {

void SingleUseButton::set_player_number(int player_number) {
    show_hint_picture(*this, get_hint_picture(ButtonHint::single_use, input_helper().get_type_for(player_number)));
}

}  // namespace qv
