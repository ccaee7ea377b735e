/*
 * The two-component float vector behind the geometry code, passed and returned by value.
 * Arithmetic is per component, and lengths, angles and directions are derived from it on demand;
 * nothing is cached. Because y grows downward, positive angles turn clockwise on screen. Functions
 * that divide by a length handle the zero vector explicitly.
 */
#pragma once

#include <cmath>
#include <type_traits>

namespace qv {

// A point or direction in pixels, y growing downward.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    // Any mix of numbers: {24, 26 + bob} reads as it should.
    template <typename X, typename Y,
              typename = std::enable_if_t<std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>>>
    constexpr Vec2(X x_, Y y_) : x(static_cast<float>(x_)), y(static_cast<float>(y_)) {}

    static Vec2 from_angle(double angle) {
        return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2 operator*(double s) const { return {static_cast<float>(x * s), static_cast<float>(y * s)}; }
    constexpr Vec2 operator/(double s) const { return {static_cast<float>(x / s), static_cast<float>(y / s)}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(double s) { *this = *this * s; return *this; }
    constexpr Vec2& operator/=(double s) { *this = *this / s; return *this; }
    // Exact comparison; use is_equal_approx() for computed values.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when `o` lies clockwise from this vector on screen: (1, 0) cross (0, 1) is 1.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    constexpr float length_squared() const { return x * x + y * y; }
    float length() const { return std::sqrt(length_squared()); }
    float angle() const { return std::atan2(y, x); }
    // Signed turn from this direction to `o`, within -PI..PI; neither vector needs unit length.
    float angle_to(Vec2 o) const { return std::atan2(cross(o), dot(o)); }
    float angle_to_point(Vec2 p) const { return (p - *this).angle(); }
    float distance_to(Vec2 o) const { return (o - *this).length(); }
    // Avoids the square root; compare it with a squared radius.
    constexpr float distance_squared_to(Vec2 o) const { return (o - *this).length_squared(); }
    constexpr bool is_zero() const { return x == 0.0f && y == 0.0f; }

    // The zero vector stays zero.
    Vec2 normalized() const {
        float len = length();
        return len > 0.0f ? Vec2{x / len, y / len} : Vec2{};
    }
    Vec2 direction_to(Vec2 o) const { return (o - *this).normalized(); }
    Vec2 rotated(double angle) const {
        double c = std::cos(angle), s = std::sin(angle);
        return {x * c - y * s, x * s + y * c};
    }
    // A quarter turn counterclockwise on screen: (1, 0) becomes (0, -1).
    constexpr Vec2 orthogonal() const { return {y, -x}; }
    Vec2 limit_length(float max_length) const {
        float len = length();
        // Only shortens: (6, 8) limited to 5 is scaled by 0.5 to (3, 4), while shorter vectors
        // come back unchanged.
        return len > max_length && len > 0.0f ? *this * (max_length / len) : *this;
    }
    // The weight is not clamped, so values outside 0..1 go past the ends.
    constexpr Vec2 lerp(Vec2 to, double weight) const { return *this + (to - *this) * weight; }
    Vec2 move_toward(Vec2 to, float delta) const {
        Vec2 diff = to - *this;
        float len = diff.length();
        // Returns the target itself when it is within delta, so movement ends exactly there; the
        // length test also prevents a division by zero. From (0, 0) towards (6, 8) with delta 5
        // the result is (3, 4).
        return len <= delta || len == 0.0f ? to : *this + diff / len * delta;
    }
    // Mirror across a surface with the given unit normal: v - 2(v.n)n.
    constexpr Vec2 bounce(Vec2 n) const { return *this - n * (2.0f * dot(n)); }
    // Component along a surface with the given unit normal.
    constexpr Vec2 slide(Vec2 n) const { return *this - n * dot(n); }
    Vec2 abs() const { return {std::abs(x), std::abs(y)}; }
    Vec2 round() const { return {std::round(x), std::round(y)}; }
    Vec2 floor() const { return {std::floor(x), std::floor(y)}; }
    // The tolerance is absolute and applies to each axis separately; it does not grow with the
    // coordinates.
    bool is_equal_approx(Vec2 o, float tolerance = 1e-4f) const {
        return std::abs(x - o.x) <= tolerance && std::abs(y - o.y) <= tolerance;
    }
};

constexpr Vec2 operator*(double s, Vec2 v) { return v * s; }

}  // namespace qv
