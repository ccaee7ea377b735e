#pragma once

#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

// A screen of the doors in every look, the sign of each room type, and the pedestal and reroll
// machine: what `scripts/screenshot content/pictures/RoomGallery` takes a picture of.
class RoomGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/RoomGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

}  // namespace qv
