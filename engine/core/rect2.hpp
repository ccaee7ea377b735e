/*
 * Box geometry built on Vec2: tests for points and other boxes, and operations that return a new
 * box. The tests assume sizes that are not negative; from_corners produces such a size from
 * corners in any order, and merge and expand pass through it.
 */
#pragma once

#include <algorithm>

#include "engine/core/vec2.hpp"

namespace qv {

// An axis-aligned box: top-left corner and size.
struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 position_, Vec2 size_) : position(position_), size(size_) {}
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}

    // Corners (5, 1) and (2, 4) give position (2, 1) and size (3, 3).
    static constexpr Rect2 from_corners(Vec2 a, Vec2 b) {
        Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
        Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
        return {lo, hi - lo};
    }

    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 get_center() const { return position + size * 0.5; }
    constexpr float get_area() const { return size.x * size.y; }
    // The right and bottom edges are excluded, so a point on the border between two adjoining
    // boxes belongs to just one of them.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    // Strict comparisons: boxes that only share an edge do not intersect.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    constexpr bool encloses(const Rect2& o) const {
        return o.position.x >= position.x && o.position.y >= position.y && o.end().x <= end().x &&
               o.end().y <= end().y;
    }
    // Moves every side by `by`, hence twice that in the size. A negative value shrinks the box,
    // and more than half its size makes the size negative.
    constexpr Rect2 grow(float by) const { return {position - Vec2{by, by}, size + Vec2{2 * by, 2 * by}}; }
    constexpr Rect2 merge(const Rect2& o) const { return from_corners(
        Vec2{std::min(position.x, o.position.x), std::min(position.y, o.position.y)},
        Vec2{std::max(end().x, o.end().x), std::max(end().y, o.end().y)}); }
    // The point joins as a box of zero size. If it becomes the new right or bottom edge,
    // has_point() is still false for it.
    constexpr Rect2 expand(Vec2 p) const { return merge(Rect2{p, Vec2{}}); }
    constexpr Vec2 clamp_point(Vec2 p) const {
        // std::clamp needs its low bound at or below the high one, so the size must not be
        // negative.
        return {std::clamp(p.x, position.x, end().x), std::clamp(p.y, position.y, end().y)};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace qv
