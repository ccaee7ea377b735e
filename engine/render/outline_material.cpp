/*
 * For a positive width, draws eight tinted silhouettes around the picture and then the picture
 * over them, so one quad becomes nine.
 */
#include "engine/render/outline_material.hpp"

#include "engine/core/math.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/texture.hpp"

namespace qv {

void OutlineMaterial::draw_quad(Canvas& canvas, const TexturedQuad& quad) const {
    if (width_ > 0.0f) {
        // The silhouette pushed out in eight directions, under the picture.
        TexturedQuad ring = quad;
        ring.texture = &quad.texture->get_variant(TextureVariant::silhouette);
        // The alphas multiply, so the outline fades together with the picture.
        ring.color = color_.with_alpha(color_.a * quad.color.a);
        for (int i = 0; i < 8; ++i) {
            // Steps of 45 degrees: a width of 2 shifts by (2, 0), then about (1.41, 1.41), and so
            // on.
            ring.dest.position = quad.dest.position + Vec2::from_angle(i * PI / 4.0) * width_;
            canvas.emit_quad(ring, canvas.get_blend_mode());
        }
    }
    canvas.emit_quad(quad, canvas.get_blend_mode());
}

}  // namespace qv
