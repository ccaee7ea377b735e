#pragma once

#include "engine/scene/signal.hpp"
#include "menus/base_button_hint.hpp"

namespace qv {

class AnimationPlayer;

// The confirm hint of a screen, on player 1's device: a pad's button plays its press as a
// loop, the Enter key stands still, and a touch screen shows the label alone.
class OkButton : public BaseButtonHint {
public:
    static constexpr double FRAME_SECONDS = 0.15;
    static constexpr const char* PRESS_ANIMATION = "press";

    OkButton();

    Signal<> on_ok_pressed;

    bool is_icon_animated() const;

protected:
    void ready() override;
    void on_label_pressed() override { on_ok_pressed.emit(); }
    void refresh() override;

private:
    AnimationPlayer* animation_ = nullptr;
};

}  // namespace qv
