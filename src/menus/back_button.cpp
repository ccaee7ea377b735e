/*
 * Shows player 1's back picture; each refresh also lays the row out again, since pictures of
 * different devices may differ in width.
 */
#include "menus/back_button.hpp"

#include "menus/button_hint_pictures.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {

BackButton::BackButton() : BaseButtonHint("BACK", true) {}

void BackButton::ready() {
    BaseButtonHint::ready();
    follow_first_player();
}

void BackButton::refresh() {
    show_hint_picture(get_picture(), get_hint_picture(ButtonHint::back, input_helper().get_type_for(1)));
    lay_out();
}

}  // namespace qv
