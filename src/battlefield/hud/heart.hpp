#pragma once

#include "engine/render/sprite.hpp"

namespace qv {

// One heart slot of a player's corner: empty, half, full, fake heart or shield, with the
// overlay that shows a blood drain filling up.
class Heart : public Sprite {
public:
    enum Frame { EMPTY = 0, HALF = 1, FULL = 2, FAKE = 3, SHIELD = 4 };
    static constexpr int FRAME_COUNT = 5;
    static constexpr const char* PICTURE = "heart";
    static constexpr const char* BLOOD_DRAIN_PICTURE = "heart_blood_drain";
    static constexpr float SIZE = 52.0f;
    static constexpr float PICTURE_HEIGHT = 48.0f;

    Heart();

    void set_empty() { set_frame(EMPTY); }
    void set_half() { set_frame(HALF); }
    void set_full() { set_frame(FULL); }
    void set_fake() { set_frame(FAKE); }
    void set_shield() { set_frame(SHIELD); }
    void set_blood_drain_progression(double progression);
    // Where the picture lies from the slot's point; the overlay follows it.
    void set_picture_offset(Vec2 offset);

    bool is_blood_drain_shown() const;
    // The overlay's shown height, rising from the bottom of the heart.
    float get_blood_drain_height() const { return blood_drain_height_; }

private:
    Sprite* blood_drain_ = nullptr;
    float blood_drain_height_ = 0.0f;
    Vec2 picture_offset_;
};

}  // namespace qv
