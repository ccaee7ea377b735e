#pragma once

#include "engine/render/material.hpp"

namespace qv {

// The spectral look of ghosts and their shots: pale, translucent, recoloured toward the
// spectral blue; drawn from a variant of the picture made with it.
class SpectralMaterial : public Material {
public:
    void draw_quad(Canvas& canvas, const TexturedQuad& quad) const override;
    Color shape_color(const Color& color) const override;
};

}  // namespace qv
