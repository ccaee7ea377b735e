/*
 * Draws a quad from the spectral variant of its picture, leaving its other fields and the blend
 * mode alone; `quad.texture` must not be null.
 */
#include "engine/render/spectral_material.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/texture.hpp"

namespace qv {

void SpectralMaterial::draw_quad(Canvas& canvas, const TexturedQuad& quad) const {
    TexturedQuad ghost = quad;
    ghost.texture = &quad.texture->get_variant(TextureVariant::spectral);
    canvas.emit_quad(ghost, canvas.get_blend_mode());
}

Color SpectralMaterial::shape_color(const Color& color) const { return spectral_color(color); }

}  // namespace qv
