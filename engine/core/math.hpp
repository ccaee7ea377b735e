/*
 * Small numeric helpers for blending, stepping, wrapping and comparing values, with angles in
 * radians. The angle functions build on each other: lerp_angle takes its turn from
 * angle_difference, which relies on wrap_angle to choose the short way round.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace qv {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double TAU = 2.0 * PI;

template <typename T>
constexpr T lerp(T from, T to, double weight) {
    // The cast truncates for integer types: lerp(0, 3, 0.5) is 1.
    return static_cast<T>(from + (to - from) * weight);
}

// Returns `to` itself once it is within one step, so repeated calls end on it exactly instead of
// swinging around it.
constexpr double move_toward(double from, double to, double step) {
    if (to - from > step) return from + step;
    if (from - to > step) return from - step;
    return to;
}

template <typename T>
constexpr int sign(T value) {
    return (T(0) < value) - (value < T(0));
}

// Wraps an angle into [-PI, PI).
inline double wrap_angle(double angle) {
    double wrapped = std::fmod(angle + PI, TAU);
    // fmod keeps the sign of its first operand, so negative results are lifted by one turn: -1.5
    // PI becomes -0.5 PI, then 1.5 PI, and returns as 0.5 PI.
    if (wrapped < 0.0) wrapped += TAU;
    return wrapped - PI;
}

// Shortest signed turn from one angle to another.
inline double angle_difference(double from, double to) {
    return wrap_angle(to - from);
}

inline double lerp_angle(double from, double to, double weight) {
    return from + angle_difference(from, to) * weight;
}

// Wraps into [min, max).
inline double wrapf(double value, double min, double max) {
    double range = max - min;
    if (range == 0.0) return min;
    double wrapped = std::fmod(value - min, range);
    if (wrapped < 0.0) wrapped += range;
    return min + wrapped;
}

// Unlike %, gives a result in 0..modulus-1 for negative values, posmod(-1, 5) being 4; the modulus
// must be positive.
inline int posmod(int value, int modulus) {
    int result = value % modulus;
    return result < 0 ? result + modulus : result;
}

constexpr double deg_to_rad(double degrees) { return degrees * PI / 180.0; }
constexpr double rad_to_deg(double radians) { return radians * 180.0 / PI; }

inline bool is_equal_approx(double a, double b, double tolerance = 1e-5) {
    // The tolerance is absolute up to magnitude 1 and relative above it: around 1000 the default
    // allows a difference of 0.01.
    return std::abs(a - b) <= tolerance * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

inline bool is_zero_approx(double value) { return std::abs(value) < 1e-5; }

// Decibels of a linear amplitude; 0 gives a level well below hearing.
inline double linear_to_db(double linear) {
    return linear > 0.0 ? 20.0 * std::log10(linear) : -200.0;
}

inline double db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace qv
