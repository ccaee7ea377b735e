/*
 * Checks which shapes are accepted, what error text a refused polygon carries and how an accepted
 * one is tidied up. A refused shape is still an object, one that reports itself invalid, so the
 * tests ask is_valid and get_error. The last test hands such shapes to a body, which must turn
 * them down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/shape.hpp"
#include "engine/physics/static_body.hpp"

namespace qv {
namespace {

std::vector<Vec2> regular_polygon(int sides, float radius) {
    std::vector<Vec2> points;
    // Starts at (radius, 0) and steps round by equal angles, so the corners come in order and the
    // polygon is convex.
    for (int i = 0; i < sides; ++i) points.push_back(Vec2::from_angle(TAU * i / sides) * radius);
    return points;
}

TEST(ShapeTest, RefusesBadPolygonsWithAReason) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        const char* reason;
    };
    const Case cases[] = {
        {"nine vertices", regular_polygon(9, 20.0f), "at most 8"},
        {"two vertices", {{0, 0}, {10, 0}}, "at least 3"},
        {"collinear", {{0, 0}, {10, 0}, {20, 0}}, "degenerate"},
        {"repeated point", {{0, 0}, {0, 0}, {0.01f, 0.0f}}, "at least 3"},
        {"sliver", {{0, 0}, {100, 0}, {50.0f, 0.0001f}}, "degenerate"},
        {"concave", {{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}, "convex"},
        {"star", {{0, -10}, {6, 8}, {-9, -3}, {9, -3}, {-6, 8}}, "convex"},
        {"not finite", {{0, 0}, {10, 0}, {0.0f, NAN}}, "finite"},
    };
    // The star turns the same way at all five corners but goes round twice, so checking the turns
    // alone would let it pass as convex. The repeated point is reported as too few vertices
    // because only two remain once it is dropped.
    for (const Case& c : cases) {
        Shape shape = Shape::polygon(c.points);
        EXPECT_FALSE(shape.is_valid()) << c.name;
        EXPECT_NE(std::string(shape.get_error()).find(c.reason), std::string::npos) << c.name << ": " << shape.get_error();
    }
}

TEST(ShapeTest, AcceptsConvexPolygonsInEitherWindingAndDropsStraightCorners) {
    Shape octagon = Shape::polygon(regular_polygon(8, 20.0f));
    EXPECT_TRUE(octagon.is_valid());
    EXPECT_EQ(octagon.get_point_count(), 8);

    // Clockwise on screen, with a vertex in the middle of an edge.
    Shape square = Shape::polygon({{0, 0}, {0, 10}, {10, 10}, {10, 5}, {10, 0}});
    ASSERT_TRUE(square.is_valid()) << square.get_error();
    // (10, 5) lies on the straight edge from (10, 10) to (10, 0), so five points become four.
    EXPECT_EQ(square.get_point_count(), 4);
    double area = 0.0;
    // The sum is twice the signed area. The points as given add up to -200, so a positive result
    // means their order was reversed.
    for (int i = 0; i < 4; ++i) area += square.get_point(i).cross(square.get_point((i + 1) % 4));
    EXPECT_GT(area, 0.0);
}

TEST(ShapeTest, RefusesOtherBadShapes) {
    EXPECT_FALSE(Shape::circle(-1.0f).is_valid());
    EXPECT_FALSE(Shape::circle(NAN).is_valid());
    EXPECT_FALSE(Shape::rectangle({0.0f, 10.0f}).is_valid());
    EXPECT_FALSE(Shape::capsule(0.0f, 10.0f).is_valid());
    EXPECT_FALSE(Shape().is_valid());
    EXPECT_TRUE(Shape::circle(0.0f).is_valid());
    // A capsule cannot be shorter than its two round ends: height 4 with radius 5 is raised to 10.
    EXPECT_FLOAT_EQ(Shape::capsule(5.0f, 4.0f).get_height(), 10.0f);
}

TEST(ShapeTest, ABodyRefusesAnInvalidShapeAndKeepsItsOwn) {
    StaticBody body;
    EXPECT_EQ(body.add_shape(Shape::polygon(regular_polygon(9, 20.0f))), -1);
    EXPECT_EQ(body.get_shape_count(), 0);
    ASSERT_EQ(body.add_shape(Shape::circle(4.0f)), 0);
    // Replacing a shape by an invalid one changes nothing, so the circle stays at index 0.
    body.set_shape(0, Shape::rectangle({-1.0f, 1.0f}));
    EXPECT_EQ(body.get_shape(0).get_type(), ShapeType::circle);
    EXPECT_FALSE(body.get_shape(5).is_valid());
}

}  // namespace
}  // namespace qv
