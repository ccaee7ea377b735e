#pragma once

#include "engine/core/color.hpp"

namespace qv {

class FilledPolygon;
class Polyline;

// Outlines and fills of ovals: circles whose y is divided by an oval factor (1.2 shows a circle
// lying on the ground). Points are relative to the drawing node; angles in radians.
class DrawUtils {
public:
    static void draw_oval(Polyline& line, double radius, const Color& color, double width, double oval_factor);
    // The outer edge of the stroke lies on the radius; the first point on the start angle, the
    // last on the end angle.
    static void draw_oval_arc(Polyline& line, double radius, const Color& color, double width, double start_angle,
                              double end_angle, double oval_factor);
    static void draw_filled_oval(FilledPolygon& polygon, double radius, const Color& color, double oval_factor = 1.0);
};

}  // namespace qv
