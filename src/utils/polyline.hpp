#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

// Joined segments through points relative to the node, in one colour and width.
class Polyline : public Node2D {
public:
    Color default_color = Color::WHITE;
    float width = 1.0f;

    const std::vector<Vec2>& get_points() const { return points_; }
    size_t get_point_count() const { return points_.size(); }
    void clear_points() { points_.clear(); }
    void add_point(Vec2 point) { points_.push_back(point); }

    void draw(Canvas& canvas) override;

private:
    std::vector<Vec2> points_;
};

}  // namespace qv
