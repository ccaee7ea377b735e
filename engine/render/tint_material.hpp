#pragma once

#include "engine/render/material.hpp"

namespace qv {

// A colour multiplied into everything drawn (an enemy's companions in "#ff9453", a greyed
// preview); it travels in the vertices, so it costs nothing.
class TintMaterial : public Material {
public:
    explicit TintMaterial(const Color& tint = Color::WHITE) : tint_(tint) {}

    const Color& get_tint() const { return tint_; }
    void set_tint(const Color& tint) { tint_ = tint; }

    void draw_quad(Canvas& canvas, const TexturedQuad& quad) const override;
    Color shape_color(const Color& color) const override { return color * tint_; }

private:
    Color tint_;
};

}  // namespace qv
