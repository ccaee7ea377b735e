#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

class AssetRegistry;
class Label;
class Sprite;

// A screen that shows the pictures of the first set on an arena floor, lit and animated: what
// `scripts/screenshot` takes a picture of to judge the art.
class PictureGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/PictureGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

// A caption centred under a point, and a picture sheet walking at 8 frames a second: the parts
// of the gallery screens.
Label* gallery_caption(Node& parent, const std::string& text, Vec2 centre, int size = 22);
Sprite* gallery_sheet_sprite(Node& parent, const std::string& picture, int frames, Vec2 position, float scale);

// The developer screens of this folder.
void register_picture_scenes(AssetRegistry& assets);

}  // namespace qv
