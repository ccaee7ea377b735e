#pragma once

#include "engine/render/sprite.hpp"

namespace qv {

// The picture of the action button on a player's device, under what that player may use.
class ActionButton : public Sprite {
public:
    // On a touch screen, the tap mark instead of nothing.
    bool always_display_action_button = false;

    // Shows the picture for that player's device type.
    void set_player_number(int player_number);
};

}  // namespace qv
