#pragma once

namespace qv {

// Collision-layer bits and angle arithmetic; angles in radians.
class MathUtils {
public:
    // The bit of collision layer number `mask` (layer 1 -> 1, layer 4 -> 8); 0 outside 1..32.
    static int mask_to_bin(int mask);
    // The angle brought into [0, 2*PI).
    static double positive_angle(double angle);
    // Whether `angle` lies on the arc from `first_angle` to `second_angle`, ends included; the
    // arc wraps through 0 when the first angle is the larger one.
    static bool is_between_angles(double angle, double first_angle, double second_angle);
    // Of `angle` and its other notation (one turn away), the one nearer to `reference_angle`.
    static double closest_angle(double angle, double reference_angle);
};

}  // namespace qv
