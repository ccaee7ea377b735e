/*
 * Keeps the start hint on player 1's input type: the base setup runs before following begins, and
 * refresh() sets the picture before laying out.
 */
#include "menus/start_button.hpp"

#include "menus/button_hint_pictures.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {

StartButton::StartButton() : BaseButtonHint("START", true) {}

void StartButton::ready() {
    BaseButtonHint::ready();
    follow_first_player();
}

void StartButton::refresh() {
    show_hint_picture(get_picture(), get_hint_picture(ButtonHint::start, input_helper().get_type_for(1)));
    lay_out();
}

}  // namespace qv
