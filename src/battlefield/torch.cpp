/*
 * Draws a flickering torch and drives the point light that goes with it. process() only moves a
 * clock, which draw() turns into flame height and glow size. The light is a child node that
 * follows set_energy(), not the flicker.
 */
#include "battlefield/torch.hpp"

#include <cmath>
#include <vector>

#include "engine/render/canvas.hpp"
#include "engine/render/point_light.hpp"

namespace qv {

Torch::Torch() {
    set_name("Torch");
    auto light = make_node<PointLight>();
    light->set_color(Color(1.0f, 0.7f, 0.35f));
    light->set_radius(150.0f);
    light->set_position({0.0f, -14.0f});
    light_ = add_child(std::move(light));
    // Must come after add_child(), since set_energy() writes through light_; it hands the default
    // 1.2 to the light.
    set_energy(energy_);
}

void Torch::set_energy(double energy) {
    energy_ = energy;
    light_->set_energy(energy);
}

void Torch::set_show_additional_light_sprite(bool show) { show_additional_light_sprite_ = show; }

// The flame flickers.
void Torch::process(double delta) { time_ += delta; }

void Torch::draw(Canvas& canvas) {
    // The product of the sines lies within -1 to 1, so flicker stays between 0.7 and 1.
    const float flicker = static_cast<float>(0.85 + 0.15 * std::sin(time_ * 11.0) * std::sin(time_ * 5.3 + 1.0));
    if (show_additional_light_sprite_) {
        // Largest first, so the smaller, stronger rings land on top: at full flicker from radius
        // 46 with alpha 0.05 down to 19 with 0.2.
        for (int ring = 4; ring >= 1; --ring) {
            canvas.draw_circle({0, -14}, (10.0f + 9.0f * static_cast<float>(ring)) * flicker,
                               Color(1.0f, 0.55f, 0.2f, 0.05f * static_cast<float>(5 - ring)));
        }
    }
    canvas.draw_rect(Rect2(-3, -4, 6, 16), Color(0.3f, 0.22f, 0.16f));
    canvas.draw_rect(Rect2(-6, -6, 12, 4), Color(0.5f, 0.5f, 0.55f));
    const std::vector<Vec2> outer{{-6, -7}, {0, -7 - 20 * flicker}, {6, -7}, {0, -4}};
    canvas.draw_polygon(outer, Color(1.0f, 0.45f, 0.12f));
    const std::vector<Vec2> inner{{-3, -7}, {0, -7 - 11 * flicker}, {3, -7}, {0, -5}};
    canvas.draw_polygon(inner, Color(1.0f, 0.9f, 0.5f));
}

}  // namespace qv
