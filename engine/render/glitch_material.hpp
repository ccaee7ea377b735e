#pragma once

#include "engine/render/material.hpp"

namespace qv {

// A glitching picture: horizontal bands jump sideways and red and cyan copies split off, more
// as `intensity` goes from 0 to 1, changing `rate` times a second.
class GlitchMaterial : public Material {
public:
    explicit GlitchMaterial(float intensity = 1.0f) : intensity_(intensity) {}

    float get_intensity() const { return intensity_; }
    void set_intensity(float intensity) { intensity_ = intensity < 0.0f ? 0.0f : intensity; }
    void set_bands(int bands) { bands_ = bands > 0 ? bands : 1; }
    // The largest jump, as a share of the picture's width.
    void set_max_shift(float share) { max_shift_ = share; }
    void set_rate(double rate) { rate_ = rate; }

    void draw_quad(Canvas& canvas, const TexturedQuad& quad) const override;

private:
    float intensity_;
    float max_shift_ = 0.15f;
    double rate_ = 12.0;
    int bands_ = 8;
};

}  // namespace qv
