/*
 * Turns ovals into point lists for the line and polygon nodes, replacing the points and colour
 * they had. Each point is taken on a circle and then flattened, and larger radii get more points.
 */
#include "utils/draw_utils.hpp"

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/vec2.hpp"
#include "utils/filled_polygon.hpp"
#include "utils/polyline.hpp"

namespace qv {

namespace {

Vec2 oval_point(double radius, double angle, double oval_factor) {
    // The angle is measured on the circle before flattening. With factor 1.2, radius 12 at a
    // quarter turn gives y 10.
    Vec2 point = Vec2(radius, 0.0).rotated(angle);
    point.y = static_cast<float>(point.y / oval_factor);
    return point;
}

}  // namespace

void DrawUtils::draw_oval(Polyline& line, double radius, const Color& color, double width, double oval_factor) {
    draw_oval_arc(line, radius, color, width, 0.0, TAU, oval_factor);
}

void DrawUtils::draw_oval_arc(Polyline& line, double radius, const Color& color, double width, double start_angle,
                              double end_angle, double oval_factor) {
    line.default_color = color;
    line.width = static_cast<float>(width);
    line.clear_points();
    double span = end_angle - start_angle;
    // A full turn gets half the radius in points: radius 40 gives 20.
    int count = static_cast<int>(radius * (span / (2.0 * TAU)));
    // An arc too short for its own count still shows its two ends.
    if (count < 2) count = 2;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last point on the end angle, so a full oval closes on its
        // first point.
        line.add_point(oval_point(radius - width / 2.0, start_angle + i * span / (count - 1), oval_factor));
    }
}

void DrawUtils::draw_filled_oval(FilledPolygon& polygon, double radius, const Color& color, double oval_factor) {
    polygon.color = color;
    int count = static_cast<int>(radius) - 1;
    std::vector<Vec2> points;
    // Dividing by count leaves out the repeated first point, as a polygon closes itself.
    for (int i = 0; i < count; ++i) points.push_back(oval_point(radius, i * TAU / count, oval_factor));
    polygon.set_polygon(std::move(points));
}

}  // namespace qv
