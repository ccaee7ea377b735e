#pragma once

#include "engine/physics/area.hpp"

namespace qv {

class Player;

// An object a player uses by standing at it and pressing the interaction action. It sits on the
// enemies' layer, which the players' hit boxes watch.
class Interactable : public Area {
public:
    Interactable();

    // Holding the interaction action repeats `interact`.
    bool can_be_continiously_interacted = false;

    bool is_consumed() const { return is_consumed_; }
    // Players stop (or start again) detecting the object from the end of the frame.
    void set_consumed(bool consumed);

    virtual void interact(Player& /*player*/) {}
    virtual bool is_interactable() const { return !is_consumed_; }
    virtual void show_description(int /*player_number*/) {}
    virtual void hide_description() {}

private:
    bool is_consumed_ = false;
};

}  // namespace qv
