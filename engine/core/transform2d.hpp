/*
 * Maps points between a local space and its parent with two basis columns and an origin. make
 * builds the columns from rotation and scale, xform applies them, operator* chains transforms, and
 * affine_inverse leads back.
 */
#pragma once

#include <cmath>

#include "engine/core/vec2.hpp"

namespace qv {

// A 2D affine transform: columns x and y, and the origin.
struct Transform2D {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin;

    constexpr Transform2D() = default;
    constexpr Transform2D(Vec2 x_, Vec2 y_, Vec2 origin_) : x(x_), y(y_), origin(origin_) {}

    static Transform2D make(double rotation, Vec2 position, Vec2 scale = {1.0f, 1.0f}) {
        double c = std::cos(rotation), s = std::sin(rotation);
        return {Vec2{c * scale.x, s * scale.x}, Vec2{-s * scale.y, c * scale.y}, position};
    }
    static Transform2D translation(Vec2 offset) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, offset}; }

    constexpr Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Vec2 xform(Vec2 v) const { return basis_xform(v) + origin; }
    // The right-hand transform acts first: (a * b).xform(v) equals a.xform(b.xform(v)), up to
    // rounding.
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
    }
    constexpr float determinant() const { return x.x * y.y - x.y * y.x; }
    Transform2D affine_inverse() const {
        float det = determinant();
        // A flattened basis has no inverse; a factor of 0 then sends every point to the zero
        // vector instead of dividing by zero.
        float inv = det != 0.0f ? 1.0f / det : 0.0f;
        Transform2D t{{y.y * inv, -x.y * inv}, {-y.x * inv, x.x * inv}, {}};
        // Needs the inverted columns set above. With scale 2 and origin (10, 0) the new origin is
        // (-5, 0), so (14, 0) maps back to (2, 0).
        t.origin = -t.basis_xform(origin);
        return t;
    }
    Vec2 xform_inv(Vec2 v) const { return affine_inverse().xform(v); }
    float get_rotation() const { return std::atan2(x.y, x.x); }
    Vec2 get_scale() const {
        // A mirrored basis is reported as a negative y scale, whichever axis was flipped; a flip
        // in x reads as a half turn with y negative.
        float sign_y = determinant() < 0.0f ? -1.0f : 1.0f;
        return {x.length(), y.length() * sign_y};
    }
    constexpr bool operator==(const Transform2D&) const = default;
};

}  // namespace qv
