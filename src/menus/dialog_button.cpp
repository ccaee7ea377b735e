/*
 * Labels a dialog's button and shows the picture of the input for one player's device, starting
 * with player 1 in ready().
 */
#include "menus/dialog_button.hpp"

#include "engine/render/label.hpp"
#include "menus/button_hint_pictures.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {

DialogButton::DialogButton() : BaseButtonHint("", false) {}

void DialogButton::ready() {
    BaseButtonHint::ready();
    update_button_display(1);
}

void DialogButton::update_button_display(int player_number) {
    get_label().set_text(!text.empty() ? text : (is_ok_button ? "OK" : "BACK"));
    ButtonHint hint = is_ok_button ? ButtonHint::action : ButtonHint::back;
    show_hint_picture(get_picture(), get_hint_picture(hint, input_helper().get_type_for(player_number)));
    // Laid out last, because both the label's text and the picture may have changed.
    lay_out();
}

}  // namespace qv
