#pragma once

#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

class AssetRegistry;

// A screen that shows the pictures of the first set on an arena floor, lit and animated: what
// `scripts/screenshot` takes a picture of to judge the art.
class PictureGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/PictureGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

// The enemy families walking, each also hit and spectral, and the status icons over enemies.
class EnemyGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/EnemyGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

// The developer screens of this folder.
void register_picture_scenes(AssetRegistry& assets);

}  // namespace qv
