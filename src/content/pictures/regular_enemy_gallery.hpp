#pragma once

#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

// A screen of every regular enemy walking, floor by floor, each above its whole walking sheet:
// what `scripts/screenshot content/pictures/RegularEnemyGallery` takes a picture of.
class RegularEnemyGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/RegularEnemyGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

}  // namespace qv
