/*
 * Paints a panel from its current size, back to front: translucent fill, outline, top band, then
 * the corner marks so that they cover the ends of the others.
 */
#include "menus/run_params_frame.hpp"

#include "engine/render/canvas.hpp"

namespace qv {
namespace {

const Color PANEL(0.05f, 0.05f, 0.11f, 0.82f);
const Color EDGE(0.45f, 0.6f, 1.0f, 0.75f);
const Color BAND(0.55f, 0.75f, 1.0f);
const Color CORNER(0.85f, 0.95f, 1.0f);

}  // namespace

RunParamsFrame::RunParamsFrame() { set_name("Frame"); }

void RunParamsFrame::draw(Canvas& canvas) {
    const Vec2 size = get_size();
    canvas.draw_rect(Rect2({}, size), PANEL);
    canvas.draw_rect(Rect2({}, size), EDGE, false, 3.0f);
    canvas.draw_rect(Rect2(0.0f, 0.0f, size.x, 5.0f), BAND);
    // Each diamond is centred on its corner, so it reaches 7 units sideways and 8 vertically
    // outside the control's own rectangle.
    for (const Vec2 corner : {Vec2{0.0f, 0.0f}, Vec2{size.x, 0.0f}, Vec2{0.0f, size.y}, size}) {
        canvas.draw_polygon({corner + Vec2{0.0f, -8.0f}, corner + Vec2{7.0f, 0.0f}, corner + Vec2{0.0f, 8.0f},
                             corner + Vec2{-7.0f, 0.0f}},
                            CORNER);
    }
}

}  // namespace qv
