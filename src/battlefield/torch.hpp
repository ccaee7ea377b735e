#pragma once

#include "engine/scene/node2d.hpp"

namespace qv {

class PointLight;

// A wall torch: a flame picture with a point light and an extra glow.
class Torch : public Node2D {
public:
    Torch();

    double get_energy() const { return energy_; }
    void set_energy(double energy);
    bool is_showing_additional_light_sprite() const { return show_additional_light_sprite_; }
    void set_show_additional_light_sprite(bool show);
    PointLight& light() const { return *light_; }

    void process(double delta) override;
    void draw(Canvas& canvas) override;

private:
    PointLight* light_ = nullptr;
    double energy_ = 1.2;
    bool show_additional_light_sprite_ = true;
    double time_ = 0.0;
};

}  // namespace qv
