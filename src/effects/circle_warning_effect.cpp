/*
 * Draws a filled disc and a surrounding ring about the node's origin, with a radius fixed at
 * construction.
 */
#include "effects/circle_warning_effect.hpp"

#include "engine/core/math.hpp"
#include "engine/render/canvas.hpp"

namespace qv {

CircleWarningEffect::CircleWarningEffect(Enemy* enemy, double radius) : WarningEffect(enemy), _radius(radius) {
    set_name("CircleWarningEffect");
    duration = 1.3;
}

void CircleWarningEffect::draw(Canvas& canvas) {
    const float radius = static_cast<float>(_radius);
    // The disc stops 5 units short of the ring's radius: 60 for the default of 65.
    canvas.draw_circle({}, radius - 5.0f, warning_color(0.2f, 0.1f));
    canvas.draw_arc({}, radius, 0.0, TAU, static_cast<int>(_radius), warning_color(0.4f, 0.2f), 4.0f);
}

}  // namespace qv
