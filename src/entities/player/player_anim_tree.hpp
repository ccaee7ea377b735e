#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class AnimationPlayer;

// The player's animations: a movement blend (standing or walking) and a dash blend choose the
// body's looping animation, and one-shots ("blink", "teleport_in", "teleport_out") play over it.
// It works on the player's "Character" picture.
class PlayerAnimTree : public Node {
public:
    static constexpr const char* BLINK = "blink";
    static constexpr const char* TELEPORT_IN = "teleport_in";
    static constexpr const char* TELEPORT_OUT = "teleport_out";
    static constexpr double BLINK_DURATION = 0.8;
    static constexpr double TELEPORT_DURATION = 0.3;

    PlayerAnimTree();

    // 0 or 1.
    void set_movement_blend(double blend);
    void set_dash_blend(double blend);
    double get_movement_blend() const { return movement_blend_; }
    double get_dash_blend() const { return dash_blend_; }
    void fire_one_shot(const std::string& name);
    // The looping animation the blends choose: "idle", "walk" or "dash".
    const std::string& get_base_animation() const;
    const std::string& get_one_shot() const;

    // At the end of each one-shot, with its name.
    Signal<const std::string&> animation_finished;

private:
    void update_base();

    AnimationPlayer* base_ = nullptr;
    AnimationPlayer* one_shots_ = nullptr;
    double movement_blend_ = 0.0;
    double dash_blend_ = 0.0;
};

}  // namespace qv
