/*
 * Drives the parent's "Sprite" node each frame: elapsed walking time picks the sheet frame, while
 * a running one-shot sets scale and opacity. Firing a one-shot shows its first state at once;
 * processing then advances it until it ends and is announced. Without a sprite the one-shots still
 * run and finish on time.
 */
#include "entities/enemies/enemy_anim_tree.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/color.hpp"
#include "engine/render/sprite.hpp"

namespace qv {

void EnemyAnimTree::ready() {
    if (Node* parent = get_parent()) sprite_ = dynamic_cast<Sprite*>(parent->get_node("Sprite"));
}

void EnemyAnimTree::fire_one_shot(const std::string& name) {
    one_shot_ = name;
    one_shot_time_ = 0.0;
    apply_one_shot();
}

void EnemyAnimTree::process(double delta) {
    if (sprite_) {
        int frames = std::min(get_frame_count(), sprite_->get_frame_count());
        if (movement_blend_ >= 0.5 && frames > 0) {
            // Wraps at one full cycle: 4 frames last 0.48 s, so 0.50 restarts at 0.02.
            walk_time_ = std::fmod(walk_time_ + delta, FRAME_DURATION * frames);
            sprite_->set_frame(std::min(frames - 1, static_cast<int>(walk_time_ / FRAME_DURATION)));
        } else {
            walk_time_ = 0.0;
            sprite_->set_frame(0);
        }
    }
    if (one_shot_.empty()) return;
    one_shot_time_ += delta;
    apply_one_shot();
    if (one_shot_time_ >= TELEPORT_DURATION) {
        last_finished_ = one_shot_;
        // Cleared before the signal, so a one-shot fired by a listener is not wiped afterwards.
        one_shot_.clear();
        animation_finished.emit(last_finished_);
    }
}

void EnemyAnimTree::apply_one_shot() {
    if (!sprite_ || one_shot_.empty()) return;
    double t = std::clamp(one_shot_time_ / TELEPORT_DURATION, 0.0, 1.0);
    // Shown at 0, a bright thin line at 1.
    double gone = one_shot_ == TELEPORT_IN_ONE_SHOT ? t : 1.0 - t;
    sprite_->set_scale({static_cast<float>(1.0 - 0.92 * gone), static_cast<float>(1.0 + 0.7 * gone)});
    sprite_->set_self_modulate(Color(1.0f, 1.0f, 1.0f, static_cast<float>(1.0 - gone)));
}

}  // namespace qv
