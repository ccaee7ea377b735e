#pragma once

#include "engine/render/sprite.hpp"

namespace qv {

// The picture of the button that uses a player's activable item, on that player's device.
class ActivableButton : public Sprite {
public:
    // Shows the picture for that player's device type.
    void set_player_number(int player_number);
};

}  // namespace qv
