#pragma once

#include "engine/render/material.hpp"

namespace qv {

// A picture that crumbles away as `amount` goes from 0 (whole) to 1 (gone): it is drawn as
// small cells, each vanishing at its own threshold, with a bright edge at the crumbling front.
class DissolveMaterial : public Material {
public:
    explicit DissolveMaterial(float amount = 0.0f) : amount_(amount) {}

    float get_amount() const { return amount_; }
    void set_amount(float amount) { amount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }
    // Side of a cell in the picture's pixels.
    void set_cell_size(float size) { cell_size_ = size > 1.0f ? size : 1.0f; }
    void set_edge_color(const Color& color) { edge_color_ = color; }
    void set_edge_width(float width) { edge_width_ = width; }

    void draw_quad(Canvas& canvas, const TexturedQuad& quad) const override;
    Color shape_color(const Color& color) const override { return color.with_alpha(color.a * (1.0f - amount_)); }

    // The threshold of a cell, evenly spread in [0, 1).
    static float cell_threshold(int x, int y);

private:
    float amount_;
    float cell_size_ = 4.0f;
    float edge_width_ = 0.08f;
    Color edge_color_{1.0f, 0.85f, 0.5f, 1.0f};
};

}  // namespace qv
