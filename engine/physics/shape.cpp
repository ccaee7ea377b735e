/*
 * Builds collision shapes through factories that check their input and return either a finished
 * shape or an invalid one carrying a reason. A default Shape starts out invalid, so each factory
 * clears error_ only after its checks have passed. Polygons take the longest path: close vertices
 * are welded, straight ones dropped and convexity tested before the rest is stored.
 * get_local_rect() reads back whichever fields the type has filled.
 */
#include "engine/physics/shape.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/math.hpp"

namespace qv {
namespace {

// Vertices closer than this are one vertex.
constexpr float WELD_DISTANCE = 0.05f;
// Below this a polygon has no inside worth testing.
constexpr float MIN_POLYGON_AREA = 0.01f;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// Stores the pointer, not a copy of the text, so `reason` must outlive the shape and its copies;
// the callers here pass string literals.
Shape Shape::refused(const char* reason) {
    std::fprintf(stderr, "physics: shape refused: %s\n", reason);
    Shape shape;
    shape.error_ = reason;
    return shape;
}

Shape Shape::circle(float radius) {
    // NaN compares false with everything, so the range test alone would let it through. A radius
    // of 0 is accepted.
    if (!std::isfinite(radius) || radius < 0.0f) return refused("a circle needs a finite radius of 0 or more");
    Shape shape;
    shape.type_ = ShapeType::circle;
    shape.error_ = nullptr;
    shape.radius_ = radius;
    return shape;
}

Shape Shape::rectangle(Vec2 size) {
    if (!finite(size) || size.x <= 0.0f || size.y <= 0.0f) return refused("a rectangle needs a finite size above 0");
    Shape shape;
    shape.type_ = ShapeType::rectangle;
    shape.error_ = nullptr;
    shape.size_ = size;
    return shape;
}

Shape Shape::capsule(float radius, float height) {
    if (!std::isfinite(radius) || !std::isfinite(height) || radius <= 0.0f || height < 0.0f) {
        return refused("a capsule needs a finite radius above 0 and a height of 0 or more");
    }
    Shape shape;
    shape.type_ = ShapeType::capsule;
    shape.error_ = nullptr;
    shape.radius_ = radius;
    // A capsule shorter than its caps is a circle.
    shape.size_ = Vec2{2.0f * radius, std::max(height, 2.0f * radius)};
    // Radius 10 with height 12 is kept as size (20, 20), so get_height() then answers 20.
    return shape;
}

Shape Shape::segment(Vec2 a, Vec2 b) {
    if (!finite(a) || !finite(b)) return refused("a segment needs finite ends");
    Shape shape;
    shape.type_ = ShapeType::segment;
    shape.error_ = nullptr;
    shape.points_[0] = a;
    shape.points_[1] = b;
    shape.count_ = 2;
    return shape;
}

Shape Shape::polygon(std::initializer_list<Vec2> points) { return polygon(points.begin(), points.size()); }

Shape Shape::polygon(const std::vector<Vec2>& points) { return polygon(points.data(), points.size()); }

Shape Shape::polygon(const Vec2* points, size_t count) {
    // Counted before welding, so nine points are refused even if two coincide; this also keeps the
    // writes to `welded` in bounds.
    if (count > static_cast<size_t>(MAX_POLYGON_VERTICES)) {
        std::fprintf(stderr, "physics: a polygon of %zu vertices\n", count);
        return refused("a polygon has at most 8 vertices");
    }
    if (count < 3) return refused("a polygon needs at least 3 vertices");
    std::array<Vec2, MAX_POLYGON_VERTICES> welded{};
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!finite(points[i])) return refused("a polygon needs finite vertices");
        // Measured from the last vertex kept, not the last one given, so a run of tiny steps
        // cannot vanish whole: of x = 0, 0.03 and 0.06 only the middle one goes.
        if (n > 0 && welded[n - 1].distance_to(points[i]) < WELD_DISTANCE) continue;
        welded[n++] = points[i];
    }
    // The outline closes on itself, so a last vertex that repeats the first is a duplicate too.
    if (n > 1 && welded[n - 1].distance_to(welded[0]) < WELD_DISTANCE) --n;
    if (n < 3) return refused("a polygon needs at least 3 distinct vertices");

    // Drop vertices on a straight line, then every turn must go the same way.
    std::array<Vec2, MAX_POLYGON_VERTICES> hull{};
    size_t m = 0;
    double area = 0.0;
    // The cross products add up to twice the signed area: a 10 x 10 square sums to 200 or -200,
    // halved below.
    for (size_t i = 0; i < n; ++i) area += static_cast<double>(welded[i].cross(welded[(i + 1) % n]));
    area *= 0.5;
    if (std::abs(area) < MIN_POLYGON_AREA) return refused("a polygon with no area (degenerate hull)");
    float winding = area > 0.0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = welded[(i + n - 1) % n];
        Vec2 here = welded[i];
        Vec2 next = welded[(i + 1) % n];
        Vec2 in = here - prev;
        Vec2 out = next - here;
        float turn = in.cross(out) * winding;
        float scale = in.length() * out.length();
        // Turn over scale is the sine of the corner's angle, so the tolerance does not depend on
        // the polygon's size.
        if (turn <= 1e-6f * scale) {
            if (turn < -1e-6f * scale) return refused("a polygon must be convex");
            continue;
        }
        hull[m++] = here;
    }
    if (m < 3) return refused("a polygon with no area (degenerate hull)");
    // A star or a twice-wound outline turns the same way at every corner but not once in all.
    double turned = 0.0;
    for (size_t i = 0; i < m; ++i) {
        Vec2 in = hull[i] - hull[(i + m - 1) % m];
        Vec2 out = hull[(i + 1) % m] - hull[i];
        turned += std::atan2(static_cast<double>(in.cross(out)), static_cast<double>(in.dot(out)));
    }
    // A square's four turns of 90 degrees make one full turn and pass; a pentagram's five of 144
    // make two and are refused.
    if (std::abs(std::abs(turned) - TAU) > 1e-3) return refused("a polygon must be convex");

    Shape shape;
    shape.type_ = ShapeType::polygon;
    shape.error_ = nullptr;
    shape.count_ = static_cast<int>(m);
    // A negative winding is stored back to front, which makes the signed area positive as
    // get_point() promises.
    for (size_t i = 0; i < m; ++i) shape.points_[i] = winding > 0.0f ? hull[i] : hull[m - 1 - i];
    return shape;
}

Rect2 Shape::get_local_rect() const {
    if (!is_valid()) return {};
    switch (type_) {
        case ShapeType::circle: return Rect2{-radius_, -radius_, 2.0f * radius_, 2.0f * radius_};
        case ShapeType::rectangle:
        case ShapeType::capsule: return Rect2{size_ * -0.5, size_};
        case ShapeType::segment:
        case ShapeType::polygon: {
            // Starts on the first point, so bounds lying away from the origin do not stretch to
            // include it.
            Rect2 rect{points_[0], Vec2{}};
            for (int i = 1; i < count_; ++i) rect = rect.expand(points_[static_cast<size_t>(i)]);
            return rect;
        }
    }
    return {};
}

}  // namespace qv
