/*
 * Shows the confirm hint for player 1's device: the constructor builds one looping press
 * animation, and refresh() picks the picture and starts or stops that loop to suit it.
 */
#include "menus/ok_button.hpp"

#include <memory>
#include <vector>

#include "content/pictures/control_hint_pictures.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/sprite.hpp"
#include "menus/button_hint_pictures.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {

OkButton::OkButton() : BaseButtonHint("OK", true) {
    animation_ = get_picture().add_child(make_node<AnimationPlayer>());
    std::vector<int> frames;
    for (int i = 0; i < ACTION_HINT_FRAMES; ++i) frames.push_back(i);
    // The length equals the frames' total, so the loop restarts just as the last frame's time
    // ends.
    auto press = std::make_shared<Animation>(ACTION_HINT_FRAMES * FRAME_SECONDS, true);
    press->add_frame_track("", frames, FRAME_SECONDS);
    animation_->add_animation(PRESS_ANIMATION, press);
}

bool OkButton::is_icon_animated() const { return animation_->is_playing(); }

void OkButton::ready() {
    BaseButtonHint::ready();
    follow_first_player();
}

// Visibility, frames and animation are all set each time, so any change of device shows right.
void OkButton::refresh() {
    Sprite& icon = get_picture();
    JoypadType type = input_helper().get_type_for(1);
    if (type == JoypadType::TOUCH) {
        icon.set_visible(false);
        // Stopped as well as hidden, so is_icon_animated() reports false on touch.
        animation_->stop();
    } else {
        icon.set_visible(true);
        show_hint_picture(icon, get_hint_picture(ButtonHint::ok, type));
        if (icon.get_hframes() > 1) {
            animation_->play(PRESS_ANIMATION);
        } else {
            animation_->stop();
            // The pad's loop may have stopped on a later frame, which a one-frame picture does not
            // have.
            icon.set_frame(0);
        }
    }
    lay_out();
}

}  // namespace qv
