#pragma once

#include <memory>
#include <string_view>

#include "engine/render/animated_sprite.hpp"

namespace qv {

// A sprite that plays its animation once from placement and frees itself when it ends.
class BaseSpriteEffect : public AnimatedSprite {
public:
    BaseSpriteEffect();

    // The frames of a picture laid out as one row of `columns` frames, played once.
    static std::shared_ptr<SpriteFrames> sheet_frames(std::string_view picture, int columns, double fps);

protected:
    void ready() override;
    virtual void _on_animation_finished();
};

}  // namespace qv
