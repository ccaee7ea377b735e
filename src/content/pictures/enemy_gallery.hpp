#pragma once

#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

// A screen of the enemy families walking, each also hit and spectral, and the status icons shown
// over enemies: what `scripts/screenshot content/pictures/EnemyGallery` takes a picture of.
class EnemyGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/EnemyGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

}  // namespace qv
