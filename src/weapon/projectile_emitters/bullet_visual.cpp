/*
 * Draws a bullet as a faint glow with a solid core over it.
 */
#include "weapon/projectile_emitters/bullet_visual.hpp"

#include "engine/render/canvas.hpp"

namespace qv {

BulletVisual::BulletVisual(float radius, Color core, Color glow) : radius_(radius), core_(core), glow_(glow) {
    set_name("Sprite");
}

void BulletVisual::draw(Canvas& canvas) {
    BlendMode previous = canvas.get_blend_mode();
    canvas.set_blend_mode(BlendMode::additive);
    canvas.draw_circle({0, 0}, radius_ * 2.0f, glow_.with_alpha(glow_.a * 0.35f));
    // Restored before the core, so neither it nor later drawing turns additive. Radius 6 gives a
    // glow of 12 and a core of 7.8 by 6.
    canvas.set_blend_mode(previous);
    canvas.draw_ellipse({0, 0}, {radius_ * 1.3f, radius_}, core_);
}

}  // namespace qv
