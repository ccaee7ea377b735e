/*
 * Finds the point nearest to the blend position by a linear search and switches the player to that
 * point's animation, carrying over the fraction already played.
 */
#include "engine/render/animation_blend_space.hpp"

#include "engine/render/animation_player.hpp"

namespace qv {

void AnimationBlendSpace::add_point(Vec2 position, std::string animation) {
    points_.push_back(Point{position, std::move(animation)});
}

const std::string& AnimationBlendSpace::get_current() const {
    static const std::string none;
    return current_ < points_.size() ? points_[current_].animation : none;
}

void AnimationBlendSpace::set_blend_position(Vec2 position) {
    position_ = position;
    if (points_.empty()) return;
    size_t nearest = 0;
    for (size_t i = 1; i < points_.size(); ++i) {
        if (points_[i].position.distance_squared_to(position) < points_[nearest].position.distance_squared_to(position)) {
            nearest = i;
        }
    }
    AnimationPlayer* player = player_.get();
    if (!player) {
        current_ = nearest;
        return;
    }
    if (nearest == current_ && player->is_playing()) return;
    // The fraction must be read before play(), which replaces the player's current animation and
    // position. At 0.3 s of a 1.2 s animation the phase is 0.25, so a 0.8 s successor starts at
    // 0.2 s.
    double phase = 0.0;
    if (current_ < points_.size() && player->is_playing()) {
        double length = player->get_current_animation_length();
        phase = length > 0.0 ? player->get_current_animation_position() / length : 0.0;
    }
    current_ = nearest;
    player->play(points_[nearest].animation);
    player->seek(phase * player->get_current_animation_length());
}

}  // namespace qv
