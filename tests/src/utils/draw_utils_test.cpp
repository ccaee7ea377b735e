/*
 * Checks the points that DrawUtils writes into polylines and filled polygons for ovals and arcs:
 * their count, their distance from the centre and their ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.hpp"
#include "utils/draw_utils.hpp"
#include "utils/filled_polygon.hpp"
#include "utils/polyline.hpp"

namespace qv {
namespace {

// Distance from the origin once the oval's squash is undone.
double unsquashed_length(Vec2 point, double oval_factor) { return std::hypot(point.x, point.y * oval_factor); }

TEST(DrawUtils, DroneRangeMarkOutlineAndFill) {
    Polyline outline;
    DrawUtils::draw_oval(outline, 80, Color::BLUE, 1, 1.2);
    ASSERT_EQ(outline.get_point_count(), 40u);
    EXPECT_EQ(outline.default_color, Color::BLUE);
    EXPECT_FLOAT_EQ(outline.width, 1.0f);
    // The line is centred half its width inside the radius, 80 - 1/2 = 79.5, which puts its outer
    // edge at 80.
    for (Vec2 point : outline.get_points()) EXPECT_NEAR(unsquashed_length(point, 1.2), 79.5, 1e-3);
    EXPECT_TRUE(outline.get_points().front().is_equal_approx(Vec2(79.5, 0)));
    EXPECT_TRUE(outline.get_points().back().is_equal_approx(outline.get_points().front())) << "the outline closes";
    // 40 points with the last repeating the first make 39 steps, so point 10 lies at 10/39 of a
    // turn, where y is about 66.2.
    EXPECT_NEAR(outline.get_points()[10].y, -79.5 / 1.2 * std::sin(-10 * TAU / 39), 1e-3) << "y squashed";

    DrawUtils::draw_oval(outline, 80, Color::RED, 1, 1.2);
    EXPECT_EQ(outline.get_point_count(), 40u) << "points are replaced, not added";

    FilledPolygon fill;
    DrawUtils::draw_filled_oval(fill, 80, Color::GREEN, 1.2);
    ASSERT_EQ(fill.get_polygon().size(), 79u);
    EXPECT_EQ(fill.color, Color::GREEN);
    for (Vec2 point : fill.get_polygon()) EXPECT_NEAR(unsquashed_length(point, 1.2), 80.0, 1e-3);
    EXPECT_FALSE(fill.get_polygon().back().is_equal_approx(fill.get_polygon().front())) << "no repeated point";
}

TEST(DrawUtils, ArcEndsLieOnItsAngles) {
    Polyline arc;
    DrawUtils::draw_oval_arc(arc, 100, Color::WHITE, 4, PI / 4, PI / 2, 1.0);
    // 78.54 / 12.57 = 6.25, cut down to 6. The radius is 100 - 4/2 = 98.
    ASSERT_EQ(arc.get_point_count(), 6u) << "int(100 * (PI/4) / (4 PI))";
    EXPECT_TRUE(arc.get_points().front().is_equal_approx(Vec2::from_angle(PI / 4) * 98.0));
    EXPECT_TRUE(arc.get_points().back().is_equal_approx(Vec2::from_angle(PI / 2) * 98.0));

    DrawUtils::draw_oval_arc(arc, 10, Color::WHITE, 2, 0.0, PI / 2, 1.0);
    ASSERT_EQ(arc.get_point_count(), 2u) << "too short for its count: its two ends";
    // At PI/2 x is 0 and y is 10 - 2/2 = 9.
    EXPECT_TRUE(arc.get_points().back().is_equal_approx(Vec2(0, 9)));
}

}  // namespace
}  // namespace qv
