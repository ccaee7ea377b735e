/*
 * Keeps animations in a list searched by name and moves one playhead through the current one.
 * play() chooses the animation and its starting position, advance() moves the playhead by the
 * elapsed time, and both call apply(), which writes the values at that position to the nodes under
 * the root path. The current animation is held by name and looked up again at each use, so one
 * replaced under the same name takes effect at the next call.
 */
#include "engine/render/animation_player.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

void AnimationPlayer::add_animation(std::string name, std::shared_ptr<Animation> animation) {
    for (auto& [existing, anim] : animations_) {
        if (existing == name) {
            anim = std::move(animation);
            return;
        }
    }
    animations_.emplace_back(std::move(name), std::move(animation));
}

std::shared_ptr<Animation> AnimationPlayer::get_animation(const std::string& name) const {
    for (const auto& [existing, anim] : animations_) {
        if (existing == name) return anim;
    }
    return nullptr;
}

const Animation* AnimationPlayer::find(const std::string& name) const {
    for (const auto& [existing, anim] : animations_) {
        if (existing == name) return anim.get();
    }
    return nullptr;
}

double AnimationPlayer::get_current_animation_length() const {
    const Animation* animation = find(current_);
    return animation ? animation->get_length() : 0.0;
}

void AnimationPlayer::play(const std::string& name, double custom_speed, bool from_end) {
    const std::string& wanted = name.empty() ? current_ : name;
    const Animation* animation = find(wanted);
    if (!animation) return;
    bool same = wanted == current_;
    bool same_way = (custom_speed < 0.0) == (custom_speed_ < 0.0);
    // Stored before the early return below, so play() on a running animation can change its speed
    // without restarting it or emitting animation_started.
    custom_speed_ = custom_speed;
    if (same && playing_ && same_way) return;
    bool resume = same && !playing_ && resumable_;
    current_ = wanted;
    if (!resume) position_ = from_end ? animation->get_length() : 0.0;
    playing_ = true;
    resumable_ = false;
    apply();
    animation_started.emit(current_);
}

void AnimationPlayer::stop(bool keep_state) {
    playing_ = false;
    resumable_ = keep_state;
    // Only the playhead is reset; nothing is applied here, so this call leaves the nodes with the
    // values they last received.
    if (!keep_state) position_ = 0.0;
}

void AnimationPlayer::seek(double seconds, bool update) {
    const Animation* animation = find(current_);
    if (!animation) return;
    position_ = std::clamp(seconds, 0.0, animation->get_length());
    if (update) apply();
}

void AnimationPlayer::apply() {
    const Animation* animation = find(current_);
    if (!animation) return;
    Node* root = get_node(root_path_);
    if (root) animation->apply(*root, position_);
}

void AnimationPlayer::advance(double delta) {
    if (!playing_) return;
    const Animation* animation = find(current_);
    if (!animation) {
        playing_ = false;
        return;
    }
    double length = animation->get_length();
    double speed = speed_scale_ * custom_speed_;
    position_ += delta * speed;
    bool ended = false;
    if (animation->is_looping() && length > 0.0) {
        // fmod keeps the sign of its first operand, so backward play needs the length added: with
        // length 2.0, a position of -0.5 becomes 1.5.
        position_ = std::fmod(position_, length);
        if (position_ < 0.0) position_ += length;
    } else if (speed >= 0.0 && position_ >= length) {
        position_ = length;
        ended = true;
    } else if (speed < 0.0 && position_ <= 0.0) {
        position_ = 0.0;
        ended = true;
    }
    apply();
    if (!ended) return;
    playing_ = false;
    // Copied because the signal passes a reference, and a listener that calls play() changes
    // current_.
    std::string finished = current_;
    animation_finished.emit(finished);
    // A listener may have started something else; the queue goes on only if not.
    if (!playing_ && !queue_.empty()) {
        std::string next = queue_.front();
        queue_.pop_front();
        play(next);
    }
}

}  // namespace qv
