#pragma once

#include "engine/render/material.hpp"

namespace qv {

// The hit flash: the picture turns toward white as `flash` goes from 0 to 1.
class WhiteFlashMaterial : public Material {
public:
    explicit WhiteFlashMaterial(float flash = 0.0f) : flash_(flash) {}

    float get_flash() const { return flash_; }
    void set_flash(float flash) { flash_ = flash < 0.0f ? 0.0f : (flash > 1.0f ? 1.0f : flash); }

    void draw_quad(Canvas& canvas, const TexturedQuad& quad) const override;
    Color shape_color(const Color& color) const override;

private:
    float flash_;
};

}  // namespace qv
