#pragma once

#include "engine/render/sprite.hpp"

namespace qv {

// An afterimage a dash leaves behind: the body's picture as it was, fading away, then freed.
class PlayerDashEffect : public Sprite {
public:
    static constexpr double FADE_DURATION = 0.25;
    static constexpr float START_ALPHA = 0.55f;

    PlayerDashEffect();

protected:
    void ready() override;
};

}  // namespace qv
