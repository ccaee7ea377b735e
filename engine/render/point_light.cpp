/*
 * Draws a glow centred on the node as one or more passes of the same texture, with the energy
 * carried by their alpha. The fallback texture is built on first use and shared by the lights that
 * have none of their own.
 */
#include "engine/render/point_light.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_atlas.hpp"

namespace qv {

PointLight::PointLight() = default;

const std::shared_ptr<Texture>& PointLight::default_texture() {
    static std::shared_ptr<Texture> glow = [] {
        constexpr int SIZE = 128;
        Image image(SIZE, SIZE);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                float d = Vec2(x + 0.5f - SIZE / 2.0f, y + 0.5f - SIZE / 2.0f).length() / (SIZE / 2.0f);
                float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // Squaring makes the glow fade quickly: halfway out the alpha is 0.25, and it
                // reaches 0 at the rim.
                image.set_pixel(x, y, Color::WHITE.with_alpha(a * a));
            }
        }
        return TextureAtlas::shared().add(image);
    }();
    return glow;
}

void PointLight::draw(Canvas& canvas) {
    if (!enabled_ || energy_ <= 0.0) return;
    const Texture& texture = texture_ ? *texture_ : *default_texture();
    float r = radius_ * static_cast<float>(texture_scale_);
    Rect2 dest({-r, -r}, {2 * r, 2 * r});
    // An energy above 1 adds the glow again, as light adds up.
    double remaining = energy_;
    // Energy 2.5 draws passes of 1, 1 and 0.5; the small threshold stops a rounding remainder from
    // costing an extra pass.
    while (remaining > 1e-6) {
        double pass = std::min(remaining, 1.0);
        canvas.draw_texture_rect(texture, dest, color_.with_alpha(color_.a * static_cast<float>(pass)));
        remaining -= pass;
    }
}

}  // namespace qv
