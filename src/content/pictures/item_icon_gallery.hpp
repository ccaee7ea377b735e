#pragma once

#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

// A screen of every item icon in id order with its id, then the mode pictures: what
// `scripts/screenshot content/pictures/ItemIconGallery` takes a picture of.
class ItemIconGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/ItemIconGallery";
    static constexpr int COLUMNS = 20;
    static constexpr float CELL_WIDTH = 1920.0f / COLUMNS;
    static constexpr float ROW_HEIGHT = 116.0f;
    static constexpr float FIRST_ROW = 160.0f;

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

}  // namespace qv
