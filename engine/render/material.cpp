/*
 * The base look: passes the quad on unchanged in the canvas's current blend mode.
 */
#include "engine/render/material.hpp"

#include "engine/render/canvas.hpp"

namespace qv {

void Material::draw_quad(Canvas& canvas, const TexturedQuad& quad) const { canvas.emit_quad(quad, canvas.get_blend_mode()); }

}  // namespace qv
