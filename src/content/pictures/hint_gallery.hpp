#pragma once

#include <string_view>

#include "engine/scene/node2d.hpp"

namespace qv {

// A screen of the control hint pictures, keyboard and mouse then each pad family (the action
// buttons playing their press), and of every character's portrait: what
// `scripts/screenshot content/pictures/HintGallery` takes a picture of.
class HintGallery : public Node2D {
public:
    static constexpr std::string_view SCENE_PATH = "content/pictures/HintGallery";

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
};

}  // namespace qv
