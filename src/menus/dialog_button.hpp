#pragma once

#include <string>

#include "engine/scene/signal.hpp"
#include "menus/base_button_hint.hpp"

namespace qv {

// A dialog's button: a label and the picture of the button that does it, confirm ("OK") or
// back ("BACK"), for the player the dialog serves.
class DialogButton : public BaseButtonHint {
public:
    DialogButton();

    // The label's key; empty: "OK" or "BACK" by the flavour.
    std::string text;
    bool is_ok_button = true;

    Signal<> on_pressed;

    void update_button_display(int player_number);

protected:
    void ready() override;
    void on_label_pressed() override { on_pressed.emit(); }
};

}  // namespace qv
