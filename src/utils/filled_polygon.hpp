#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

// A filled shape through points relative to the node, in one colour.
class FilledPolygon : public Node2D {
public:
    Color color = Color::WHITE;

    const std::vector<Vec2>& get_polygon() const { return points_; }
    void set_polygon(std::vector<Vec2> points) { points_ = std::move(points); }

    void draw(Canvas& canvas) override;

private:
    std::vector<Vec2> points_;
};

}  // namespace qv
