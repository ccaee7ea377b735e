/*
 * Fades a picture to white by drawing its silhouette over it: at flash 0 only the picture is
 * emitted, at 1 only the silhouette, and in between both, in that order.
 */
#include "engine/render/white_flash_material.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/texture.hpp"

namespace qv {

void WhiteFlashMaterial::draw_quad(Canvas& canvas, const TexturedQuad& quad) const {
    if (flash_ < 1.0f) canvas.emit_quad(quad, canvas.get_blend_mode());
    if (flash_ <= 0.0f) return;
    // The white silhouette over the picture, as opaque as the flash.
    TexturedQuad white = quad;
    white.texture = &quad.texture->get_variant(TextureVariant::silhouette);
    white.color = Color::WHITE.with_alpha(quad.color.a * flash_);
    canvas.emit_quad(white, canvas.get_blend_mode());
}

// Shapes need no second quad; their colour is blended directly and keeps its alpha.
Color WhiteFlashMaterial::shape_color(const Color& color) const {
    return color.lerp(Color::WHITE.with_alpha(color.a), flash_);
}

}  // namespace qv
