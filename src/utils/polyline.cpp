/*
 * Draws the stored points once there are two to join.
 */
#include "utils/polyline.hpp"

#include "engine/render/canvas.hpp"

namespace qv {

void Polyline::draw(Canvas& canvas) {
    if (points_.size() >= 2) canvas.draw_polyline(points_, default_color, width);
}

}  // namespace qv
