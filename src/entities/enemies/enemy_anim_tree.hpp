#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class Sprite;

// An enemy's animations on its "Sprite" sheet: the movement blend (0 standing, 1 walking), the
// frame-number blend (-1, 0, 1 for sheets of 4, 6 or 8 frames) and the two teleport one-shots,
// which thin the picture into a line and back.
class EnemyAnimTree : public Node {
public:
    // Disappearing and appearing.
    static constexpr const char* TELEPORT_IN_ONE_SHOT = "TeleportInOneShot";
    static constexpr const char* TELEPORT_OUT_ONE_SHOT = "TeleportOutOneShot";
    static constexpr double FRAME_DURATION = 0.12;
    static constexpr double TELEPORT_DURATION = 0.3;

    EnemyAnimTree() : Node("AnimTree") { set_process(true); }

    double get_movement_blend() const { return movement_blend_; }
    void set_movement_blend(double blend) { movement_blend_ = blend; }
    int get_frame_numbers_blend() const { return frame_numbers_blend_; }
    void set_frame_numbers_blend(int blend) { frame_numbers_blend_ = blend; }
    int get_frame_count() const { return frame_numbers_blend_ < 0 ? 4 : (frame_numbers_blend_ == 0 ? 6 : 8); }

    // Starts the one-shot from its beginning, cutting the one that plays.
    void fire_one_shot(const std::string& name);
    // The one-shot playing, or empty.
    const std::string& get_one_shot() const { return one_shot_; }
    const std::string& get_last_finished() const { return last_finished_; }

    // At the end of each one-shot, with its name.
    Signal<const std::string&> animation_finished;

protected:
    void ready() override;
    void process(double delta) override;

private:
    void apply_one_shot();

    Sprite* sprite_ = nullptr;
    double movement_blend_ = 0.0;
    int frame_numbers_blend_ = -1;
    double walk_time_ = 0.0;
    std::string one_shot_;
    std::string last_finished_;
    double one_shot_time_ = 0.0;
};

}  // namespace qv
