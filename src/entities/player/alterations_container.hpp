#pragma once

#include "engine/scene/node2d.hpp"

namespace qv {

// The row of status icons over a player, centred and laid out again every frame.
class AlterationsContainer : public Node2D {
public:
    static constexpr float SPACING = 18.0f;

    AlterationsContainer() : Node2D("AlterationsContainer") { set_process(true); }

protected:
    void process(double delta) override;
};

}  // namespace qv
