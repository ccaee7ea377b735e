/*
 * Moves a sprite through the frames of a named animation. play() picks the animation and its first
 * frame, advance() turns elapsed time into frame steps, and show() puts the current frame's
 * texture on the sprite. The animation is looked up by name on each call, so a missing or empty
 * one simply changes nothing.
 */
#include "engine/render/animated_sprite.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

void AnimatedSprite::play(const std::string& name, double custom_speed, bool from_end) {
    const std::string& wanted = name.empty() ? animation_ : name;
    const SpriteFrames::Animation* animation = frames_ ? frames_->find(wanted) : nullptr;
    if (!animation || animation->frames.empty()) return;
    // Asking again for the running animation in the same direction changes only its speed: going
    // from 1.0 to 2.0 keeps the frame, going to -1.0 starts over.
    bool same = wanted == animation_ && playing_ && (custom_speed < 0.0) == (custom_speed_ < 0.0);
    custom_speed_ = custom_speed;
    if (same) return;
    animation_ = wanted;
    frame_ = from_end ? static_cast<int>(animation->frames.size()) - 1 : 0;
    elapsed_ = 0.0;
    playing_ = true;
    show();
}

void AnimatedSprite::stop() { playing_ = false; }

void AnimatedSprite::set_frame(int frame) {
    const SpriteFrames::Animation* animation = frames_ ? frames_->find(animation_) : nullptr;
    if (!animation || animation->frames.empty()) return;
    frame_ = std::clamp(frame, 0, static_cast<int>(animation->frames.size()) - 1);
    elapsed_ = 0.0;
    show();
}

void AnimatedSprite::show() {
    const SpriteFrames::Animation* animation = frames_ ? frames_->find(animation_) : nullptr;
    // The index can be too large after the sprite frames were swapped for a shorter set; the old
    // texture then stays.
    if (animation && frame_ < static_cast<int>(animation->frames.size())) set_texture(animation->frames[frame_]);
}

void AnimatedSprite::advance(double delta) {
    if (!playing_) return;
    const SpriteFrames::Animation* animation = frames_ ? frames_->find(animation_) : nullptr;
    if (!animation || animation->frames.empty() || animation->fps <= 0.0) return;
    double speed = custom_speed_ * speed_scale_;
    if (speed == 0.0) return;
    int count = static_cast<int>(animation->frames.size());
    double frame_time = 1.0 / (animation->fps * std::abs(speed));
    elapsed_ += delta;
    bool finished = false;
    // At 10 fps and speed 2 a frame lasts 0.05 s, so a delta of 0.12 steps two frames and keeps
    // 0.02 for the next call.
    while (elapsed_ >= frame_time && !finished) {
        elapsed_ -= frame_time;
        int next = frame_ + (speed > 0.0 ? 1 : -1);
        if (next >= count || next < 0) {
            if (animation->loop) {
                next = speed > 0.0 ? 0 : count - 1;
            } else {
                finished = true;
                break;
            }
        }
        frame_ = next;
    }
    show();
    if (finished) {
        // Cleared before the signal, so a handler that calls play() is not stopped again
        // afterwards.
        playing_ = false;
        animation_finished.emit();
    }
}

}  // namespace qv
