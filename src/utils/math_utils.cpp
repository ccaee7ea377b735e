/*
 * Converts layer numbers to bits and compares angles across the point where a full turn starts
 * again at 0. The arc test first brings its angles into one turn, while closest_angle takes them
 * as given.
 */
#include "utils/math_utils.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace qv {

int MathUtils::mask_to_bin(int mask) {
    if (mask < 1 || mask > 32) return 0;
    // The shift is unsigned so that layer 32 can reach the top bit.
    return static_cast<int>(1u << (mask - 1));
}

double MathUtils::positive_angle(double angle) {
    // fmod keeps the sign of the angle: -PI/2 stays negative and becomes 3*PI/2 below.
    double wrapped = std::fmod(angle, TAU);
    if (wrapped < 0.0) wrapped += TAU;
    // A tiny negative angle rounds up to a full turn, which is 0 on the circle.
    if (wrapped >= TAU) wrapped = 0.0;
    return wrapped;
}

bool MathUtils::is_between_angles(double angle, double first_angle, double second_angle) {
    double a = positive_angle(angle);
    double first = positive_angle(first_angle);
    double second = positive_angle(second_angle);
    if (first > second) return a >= first || a <= second;
    return a >= first && a <= second;
}

double MathUtils::closest_angle(double angle, double reference_angle) {
    // Angle 3.0 with reference -3.0 gives about -3.28, which is only 0.28 away instead of 6.
    double other = angle < 0.0 ? angle + TAU : angle - TAU;
    double own_distance = std::abs(angle - reference_angle);
    double other_distance = std::abs(other - reference_angle);
    if (own_distance < other_distance) return angle;
    if (other_distance < own_distance) return other;
    return angle < 0.0 && reference_angle < 0.0 ? angle : other;
}

}  // namespace qv
