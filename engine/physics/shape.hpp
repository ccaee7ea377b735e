#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

enum class ShapeType { circle, rectangle, capsule, segment, polygon };

// A collision shape in pixels, around its owner's origin. Shapes are small values, checked
// once where they are made: a bad one is refused there (is_valid() is false, get_error() says
// why, and the reason is printed) and collides with nothing, so no bad geometry ever reaches
// the narrow phase.
class Shape {
public:
    static constexpr int MAX_POLYGON_VERTICES = 8;

    // An empty shape: invalid.
    Shape() = default;

    static Shape circle(float radius);
    // Centred on the origin; `size` is the full width and height.
    static Shape rectangle(Vec2 size);
    // Upright along local y; `height` is the whole length, caps included.
    static Shape capsule(float radius, float height);
    static Shape segment(Vec2 a, Vec2 b);
    // A convex polygon of 3 to 8 vertices in either winding.
    static Shape polygon(std::initializer_list<Vec2> points);
    static Shape polygon(const std::vector<Vec2>& points);
    static Shape polygon(const Vec2* points, size_t count);

    bool is_valid() const { return error_ == nullptr; }
    const char* get_error() const { return error_ ? error_ : ""; }

    ShapeType get_type() const { return type_; }
    // Circle and capsule.
    float get_radius() const { return radius_; }
    // Rectangle.
    Vec2 get_size() const { return size_; }
    // Capsule.
    float get_height() const { return size_.y; }
    // Segment ends; polygon vertices, reordered so that their signed area is positive.
    int get_point_count() const { return count_; }
    Vec2 get_point(int index) const { return points_[static_cast<size_t>(index)]; }

    // Bounds around the origin, before any transform.
    Rect2 get_local_rect() const;

private:
    static Shape refused(const char* reason);

    ShapeType type_ = ShapeType::circle;
    const char* error_ = "empty shape";
    float radius_ = 0.0f;
    Vec2 size_;
    std::array<Vec2, MAX_POLYGON_VERTICES> points_{};
    int count_ = 0;
};

}  // namespace qv
