#pragma once

#include "engine/scene/signal.hpp"
#include "menus/base_button_hint.hpp"

namespace qv {

// The back hint of a screen: the button that leaves it, on player 1's device.
class BackButton : public BaseButtonHint {
public:
    BackButton();

    Signal<> on_back_pressed;

protected:
    void ready() override;
    void on_label_pressed() override { on_back_pressed.emit(); }
    void refresh() override;
};

}  // namespace qv
