/*
 * Turns a local shape and its transform into a WorldShape in world coordinates, picking the
 * simplest form that fits. Input that is invalid or collapsed leaves early as `none`; circles and
 * upright rectangles get their fields directly, and other forms become points that finish_convex
 * completes with a centre and bounds. A last check of finiteness means a caller gets either finite
 * bounds and radius or `none`.
 */
#include "engine/physics/world_shape.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/shape.hpp"

namespace qv {
namespace {

// A basis this close to upright is treated as upright (rotations of whole quarter turns
// computed through sines leave crumbs).
constexpr float UPRIGHT_TOLERANCE = 1e-5f;

bool finite(const Rect2& rect) {
    return std::isfinite(rect.position.x) && std::isfinite(rect.position.y) && std::isfinite(rect.size.x) &&
           std::isfinite(rect.size.y);
}

// Expects points, count and radius to be set already, with count at least 1, since it reads
// points[0] and divides by count. The bounds enclose the bare points first and then grow by the
// radius to cover the rounding.
void finish_convex(WorldShape& shape) {
    Vec2 sum;
    Rect2 bounds{shape.points[0], Vec2{}};
    for (int i = 0; i < shape.count; ++i) {
        sum += shape.points[static_cast<size_t>(i)];
        bounds = bounds.expand(shape.points[static_cast<size_t>(i)]);
    }
    shape.center = sum / static_cast<double>(shape.count);
    shape.bounds = bounds.grow(shape.radius);
}

}  // namespace

WorldShape WorldShape::place(const Shape& shape, const Transform2D& xf) {
    WorldShape placed;
    if (!shape.is_valid()) return placed;
    float det = xf.determinant();
    // The absolute value lets mirrored transforms, whose determinant is negative, pass.
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return placed;
    float scale = std::max(xf.x.length(), xf.y.length());

    switch (shape.get_type()) {
        case ShapeType::circle:
            placed.kind = Kind::circle;
            placed.center = xf.origin;
            placed.radius = shape.get_radius() * scale;
            placed.bounds = Rect2{placed.center, Vec2{}}.grow(placed.radius);
            break;
        case ShapeType::rectangle: {
            Vec2 half = shape.get_size() * 0.5;
            float ax = std::abs(xf.x.x), ay = std::abs(xf.x.y), bx = std::abs(xf.y.x), by = std::abs(xf.y.y);
            // The tolerance is relative to the other component, so the test works at any scale:
            // with ax = 2, ay may reach 0.00002. Absolute values let half turns and mirrored axes
            // count as upright too.
            if (ay <= UPRIGHT_TOLERANCE * ax && bx <= UPRIGHT_TOLERANCE * by) {
                placed.kind = Kind::box;
                placed.half = Vec2{half.x * ax, half.y * by};
            } else if (ax <= UPRIGHT_TOLERANCE * ay && by <= UPRIGHT_TOLERANCE * bx) {
                // A quarter turn: width and height swap.
                placed.kind = Kind::box;
                // Half extents (10, 4) under a plain quarter turn have bx = ay = 1 and become (4,
                // 10).
                placed.half = Vec2{half.y * bx, half.x * ay};
            }
            // The kind is still `none` when neither test matched, and the rectangle then goes on
            // as four points.
            if (placed.kind == Kind::box) {
                placed.center = xf.origin;
                placed.bounds = Rect2{placed.center - placed.half, placed.half * 2.0};
                break;
            }
            placed.kind = Kind::convex;
            placed.count = 4;
            placed.points[0] = xf.xform(Vec2{-half.x, -half.y});
            placed.points[1] = xf.xform(Vec2{half.x, -half.y});
            placed.points[2] = xf.xform(Vec2{half.x, half.y});
            placed.points[3] = xf.xform(Vec2{-half.x, half.y});
            finish_convex(placed);
            break;
        }
        case ShapeType::capsule: {
            float radius = shape.get_radius();
            // Half the straight part: height 40 with radius 10 gives core points at y = -10 and
            // 10, while height 20 gives 0 and becomes a circle.
            float reach = shape.get_height() * 0.5f - radius;
            placed.radius = radius * scale;
            if (reach <= 0.0f) {
                placed.kind = Kind::circle;
                placed.center = xf.origin;
                placed.bounds = Rect2{placed.center, Vec2{}}.grow(placed.radius);
                break;
            }
            placed.kind = Kind::convex;
            placed.count = 2;
            placed.points[0] = xf.xform(Vec2{0.0f, -reach});
            placed.points[1] = xf.xform(Vec2{0.0f, reach});
            finish_convex(placed);
            break;
        }
        case ShapeType::segment:
        case ShapeType::polygon:
            placed.kind = Kind::convex;
            placed.count = static_cast<uint8_t>(shape.get_point_count());
            for (int i = 0; i < shape.get_point_count(); ++i) {
                placed.points[static_cast<size_t>(i)] = xf.xform(shape.get_point(i));
            }
            finish_convex(placed);
            break;
    }
    if (!finite(placed.bounds) || !std::isfinite(placed.radius)) return WorldShape{};
    return placed;
}

}  // namespace qv
