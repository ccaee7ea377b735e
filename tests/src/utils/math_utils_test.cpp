/*
 * Checks the bit mask and angle helpers against values worked out by hand, with integer and yes/no
 * results turned into doubles so that one table and one comparison serve them all.
 */
#include <gtest/gtest.h>

#include "engine/core/math.hpp"
#include "utils/math_utils.hpp"

namespace qv {
namespace {

TEST(MathUtils, WorkedValues) {
    struct Case {
        const char* what;
        double actual;
        double expected;
    };
    // Layer n maps to bit n - 1, so layer 5 gives 16. An arc whose start exceeds its finish runs
    // through 0. The closest angle may leave the usual range: 3.0 is 6 away from -3.0, but 3.0 -
    // TAU, about -3.28, is only 0.28 away. The tiny negative is compared inside the table, because
    // the tolerance of 1e-12 could not tell a value just below a turn from a full one.
    const Case cases[] = {
        {"layer 1", double(MathUtils::mask_to_bin(1)), 1},
        {"layer 4", double(MathUtils::mask_to_bin(4)), 8},
        {"layer 5", double(MathUtils::mask_to_bin(5)), 16},
        {"layer 6", double(MathUtils::mask_to_bin(6)), 32},
        {"layer 0 has no bit", double(MathUtils::mask_to_bin(0)), 0},
        {"-PI/2 is 3PI/2", MathUtils::positive_angle(-PI / 2), 3 * PI / 2},
        {"a full turn is 0", MathUtils::positive_angle(TAU), 0},
        {"-5PI/2 is 3PI/2", MathUtils::positive_angle(-5 * PI / 2), 3 * PI / 2},
        {"tiny negative stays below a turn", double(MathUtils::positive_angle(-1e-18) < TAU), 1},
        {"0.1 on the wrapping arc 3PI/2..PI/4", double(MathUtils::is_between_angles(0.1, 3 * PI / 2, PI / 4)), 1},
        {"PI off the wrapping arc 3PI/2..PI/4", double(MathUtils::is_between_angles(PI, 3 * PI / 2, PI / 4)), 0},
        {"start end included", double(MathUtils::is_between_angles(PI / 4, PI / 4, PI / 2)), 1},
        {"finish end included", double(MathUtils::is_between_angles(PI / 2, PI / 4, PI / 2)), 1},
        {"angles normalised first", double(MathUtils::is_between_angles(-PI / 3, -PI / 2, 0)), 1},
        {"3.0 against -3.0", MathUtils::closest_angle(3.0, -3.0), 3.0 - TAU},
        {"tie: PI against 0", MathUtils::closest_angle(PI, 0), -PI},
        {"tie: -PI against 0", MathUtils::closest_angle(-PI, 0), PI},
        {"-PI against -0.1", MathUtils::closest_angle(-PI, -0.1), -PI},
        {"tie, both negative: the angle itself", MathUtils::closest_angle(-PI, -1e-300), -PI},
        {"already nearest", MathUtils::closest_angle(0.5, 0.4), 0.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-12) << c.what;
}

}  // namespace
}  // namespace qv
