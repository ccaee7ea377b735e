#pragma once

#include "engine/scene/signal.hpp"
#include "menus/base_button_hint.hpp"

namespace qv {

// The start hint of a screen: the button that starts what it prepares, on player 1's device.
class StartButton : public BaseButtonHint {
public:
    StartButton();

    Signal<> on_start_pressed;

protected:
    void ready() override;
    void on_label_pressed() override { on_start_pressed.emit(); }
    void refresh() override;
};

}  // namespace qv
