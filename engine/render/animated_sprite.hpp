#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_frames.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

// A sprite that shows the frames of a named animation one after the other, forward or backward;
// an animation that does not loop stops on its last frame (its first, backward) and emits
// `animation_finished` once.
class AnimatedSprite : public Sprite {
public:
    template <typename... Args>
    explicit AnimatedSprite(Args&&... args) : Sprite(std::forward<Args>(args)...) {
        set_process(true);
    }

    void set_sprite_frames(std::shared_ptr<SpriteFrames> frames) { frames_ = std::move(frames); }
    const std::shared_ptr<SpriteFrames>& get_sprite_frames() const { return frames_; }

    void play(const std::string& name = {}, double custom_speed = 1.0, bool from_end = false);
    void play_backwards(const std::string& name = {}) { play(name, -1.0, true); }
    void stop();
    bool is_playing() const { return playing_; }
    const std::string& get_animation() const { return animation_; }
    int get_frame() const { return frame_; }
    void set_frame(int frame);
    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double scale) { speed_scale_ = scale; }
    void advance(double delta);

    Signal<> animation_finished;

protected:
    void process(double delta) override { advance(delta); }

private:
    void show();

    std::shared_ptr<SpriteFrames> frames_;
    std::string animation_;
    int frame_ = 0;
    double elapsed_ = 0.0;
    double custom_speed_ = 1.0;
    double speed_scale_ = 1.0;
    bool playing_ = false;
};

}  // namespace qv
