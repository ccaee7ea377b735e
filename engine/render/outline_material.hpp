#pragma once

#include "engine/render/material.hpp"

namespace qv {

// A coloured outline around the picture's opaque shape, `width` pixels thick.
class OutlineMaterial : public Material {
public:
    explicit OutlineMaterial(const Color& color = Color::WHITE, float width = 2.0f) : color_(color), width_(width) {}

    const Color& get_color() const { return color_; }
    void set_color(const Color& color) { color_ = color; }
    float get_width() const { return width_; }
    void set_width(float width) { width_ = width; }

    void draw_quad(Canvas& canvas, const TexturedQuad& quad) const override;

private:
    Color color_;
    float width_;
};

}  // namespace qv
