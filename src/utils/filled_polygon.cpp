/*
 * Draws the stored points once three of them can enclose an area.
 */
#include "utils/filled_polygon.hpp"

#include "engine/render/canvas.hpp"

namespace qv {

void FilledPolygon::draw(Canvas& canvas) {
    if (points_.size() >= 3) canvas.draw_polygon(points_, color);
}

}  // namespace qv
