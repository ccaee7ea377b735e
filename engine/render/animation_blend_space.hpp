#pragma once

#include <string>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AnimationPlayer;

// Movement animations placed at points of a plane (standing at the centre, walking at the
// directions): the blend position, a direction vector, plays the nearest point's animation, and
// a turn keeps the walk cycle's phase instead of starting it again.
class AnimationBlendSpace {
public:
    explicit AnimationBlendSpace(AnimationPlayer* player = nullptr) : player_(player) {}

    void set_player(AnimationPlayer* player) { player_ = player; }
    void add_point(Vec2 position, std::string animation);
    void set_blend_position(Vec2 position);
    Vec2 get_blend_position() const { return position_; }
    // The animation the blend position selects; empty without points.
    const std::string& get_current() const;

private:
    struct Point {
        Vec2 position;
        std::string animation;
    };

    WeakRef<AnimationPlayer> player_;
    std::vector<Point> points_;
    Vec2 position_;
    size_t current_ = static_cast<size_t>(-1);
};

}  // namespace qv
