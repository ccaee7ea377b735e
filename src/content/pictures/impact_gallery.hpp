#pragma once

#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

// A screen of the impacts' and hazards' looks: blasts frame by frame, the rings of light, the
// ducks, flames and puddles, warnings, the beam turret, the huge bomb, the black hole and the
// blood drain: what `scripts/screenshot content/pictures/ImpactGallery` takes a picture of.
class ImpactGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/ImpactGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

}  // namespace qv
