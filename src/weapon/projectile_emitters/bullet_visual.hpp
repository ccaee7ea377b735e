#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

// A bullet drawn as a bright core in a soft additive glow.
class BulletVisual : public Node2D {
public:
    BulletVisual(float radius, Color core, Color glow);

    void set_colors(Color core, Color glow) {
        core_ = core;
        glow_ = glow;
    }
    void draw(Canvas& canvas) override;

private:
    float radius_;
    Color core_;
    Color glow_;
};

}  // namespace qv
