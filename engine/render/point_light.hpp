#pragma once

#include <memory>

#include "engine/core/color.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

class Texture;

// A radial glow added onto what its layer drew before it: colour times energy, falling off to
// nothing at `radius` times `texture_scale`. Unshaded items draw after it and stay as they are.
class PointLight : public Node2D {
public:
    PointLight();

    const Color& get_color() const { return color_; }
    void set_color(const Color& color) { color_ = color; }
    double get_energy() const { return energy_; }
    void set_energy(double energy) { energy_ = energy < 0.0 ? 0.0 : energy; }
    double get_texture_scale() const { return texture_scale_; }
    void set_texture_scale(double scale) { texture_scale_ = scale; }
    float get_radius() const { return radius_; }
    void set_radius(float radius) { radius_ = radius; }
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    // The glow's shape; a soft radial falloff when none is given.
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    bool is_glow() const override { return true; }
    void draw(Canvas& canvas) override;

    static const std::shared_ptr<Texture>& default_texture();

private:
    std::shared_ptr<Texture> texture_;
    Color color_ = Color::WHITE;
    double energy_ = 1.0;
    double texture_scale_ = 1.0;
    float radius_ = 128.0f;
    bool enabled_ = true;
};

}  // namespace qv
