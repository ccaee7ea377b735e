#pragma once

#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

// A screen of every emitter's bullet, the enemy looks they take and the lit bombs: what
// `scripts/screenshot content/pictures/ShotGallery` takes a picture of.
class ShotGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/ShotGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

}  // namespace qv
