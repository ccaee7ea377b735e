#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/animation.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

// Plays named animations on the nodes below its root (its parent unless told otherwise),
// forward or backward, at a speed; a finished animation emits `animation_finished` once and
// the queue, if any, goes on. Pauses with its node.
class AnimationPlayer : public Node {
public:
    template <typename... Args>
    explicit AnimationPlayer(Args&&... args) : Node(std::forward<Args>(args)...) {
        set_process(true);
    }

    void add_animation(std::string name, std::shared_ptr<Animation> animation);
    bool has_animation(const std::string& name) const { return find(name) != nullptr; }
    std::shared_ptr<Animation> get_animation(const std::string& name) const;

    // Plays from the start (from the end when backward); the same animation already playing the
    // same way goes on. An empty name plays the current one.
    void play(const std::string& name = {}, double custom_speed = 1.0, bool from_end = false);
    void play_backwards(const std::string& name = {}) { play(name, -1.0, true); }
    // Stops; `keep_state` lets `play()` resume from where it was.
    void stop(bool keep_state = false);
    void pause() { stop(true); }
    // Plays after the current animation ends.
    void queue(const std::string& name) { queue_.push_back(name); }
    void clear_queue() { queue_.clear(); }
    const std::deque<std::string>& get_queue() const { return queue_; }

    bool is_playing() const { return playing_; }
    const std::string& get_current_animation() const { return current_; }
    double get_current_animation_position() const { return position_; }
    double get_current_animation_length() const;
    // Moves the playhead; `update` applies the values there at once.
    void seek(double seconds, bool update = true);
    void advance(double delta);

    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double scale) { speed_scale_ = scale; }
    // The node tracks' paths start from; ".." (the parent) by default.
    void set_root_path(std::string path) { root_path_ = std::move(path); }

    Signal<const std::string&> animation_started;
    Signal<const std::string&> animation_finished;

protected:
    void process(double delta) override { advance(delta); }

private:
    const Animation* find(const std::string& name) const;
    void apply();

    std::vector<std::pair<std::string, std::shared_ptr<Animation>>> animations_;
    std::deque<std::string> queue_;
    std::string current_;
    std::string root_path_ = "..";
    double position_ = 0.0;
    double custom_speed_ = 1.0;
    double speed_scale_ = 1.0;
    bool playing_ = false;
    bool resumable_ = false;
};

}  // namespace qv
