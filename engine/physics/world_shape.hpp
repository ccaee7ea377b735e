#pragma once

#include <array>
#include <cstdint>

#include "engine/core/rect2.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

class Shape;

// A shape placed in the world, in the form the narrow phase tests: a circle or an upright box
// (the closed-form paths), or a convex core of 1 to 8 points with a rounding radius (polygons,
// turned boxes, capsules, segments).
struct WorldShape {
    enum class Kind : uint8_t { none, circle, box, convex };

    static constexpr int MAX_POINTS = 8;

    // `transform` takes shape coordinates to world pixels; round shapes take the larger scale
    // of a stretched transform. A collapsed transform or a shape that is not valid gives
    // `none`, which touches nothing.
    static WorldShape place(const Shape& shape, const Transform2D& transform);

    bool is_none() const { return kind == Kind::none; }

    // What sweeps of circles and boxes read comes first, in one cache line.
    Kind kind = Kind::none;
    uint8_t count = 0;
    float radius = 0.0f;
    // Circle and box centre; for a convex core, the mean of its points.
    Vec2 center;
    // Box half extents.
    Vec2 half;
    Rect2 bounds;
    std::array<Vec2, MAX_POINTS> points{};
};

}  // namespace qv
