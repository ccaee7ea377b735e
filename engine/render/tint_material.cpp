/*
 * Multiplies the tint into a copy of the quad's colour and emits that copy once.
 */
#include "engine/render/tint_material.hpp"

#include "engine/render/canvas.hpp"

namespace qv {

void TintMaterial::draw_quad(Canvas& canvas, const TexturedQuad& quad) const {
    TexturedQuad tinted = quad;
    tinted.color = quad.color * tint_;
    canvas.emit_quad(tinted, canvas.get_blend_mode());
}

}  // namespace qv
