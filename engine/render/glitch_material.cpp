/*
 * Draws two tinted silhouettes split apart, then the picture as horizontal bands, some of them
 * shifted. The randomness is a hash of the tick and band, so the picture holds still within a
 * tick.
 */
#include "engine/render/glitch_material.hpp"

#include <cmath>
#include <cstdint>

#include "engine/render/canvas.hpp"
#include "engine/render/dissolve_material.hpp"
#include "engine/render/texture.hpp"

namespace qv {

void GlitchMaterial::draw_quad(Canvas& canvas, const TexturedQuad& quad) const {
    if (intensity_ <= 0.0f) {
        canvas.emit_quad(quad, canvas.get_blend_mode());
        return;
    }
    // At the default rate of 12 and 60 frames a second, the tick advances every 5 frames.
    auto tick = static_cast<int>(std::floor(canvas.get_time() * rate_));
    float shift = quad.dest.size.x * max_shift_ * intensity_;
    // Colour copies first, so the picture stays readable on top.
    const Texture& silhouette = quad.texture->get_variant(TextureVariant::silhouette);
    // The hash is spread over -1 to 1, so the copies part by up to half of shift either way.
    float split = shift * 0.5f * (DissolveMaterial::cell_threshold(tick, 7) * 2.0f - 1.0f);
    BlendMode blend = canvas.get_blend_mode();
    canvas.set_blend_mode(BlendMode::additive);
    TexturedQuad copy = quad;
    copy.texture = &silhouette;
    copy.dest.position.x -= split;
    copy.color = Color(1.0f, 0.1f, 0.2f, 0.45f * std::min(intensity_, 1.0f) * quad.color.a);
    canvas.emit_quad(copy, BlendMode::additive);
    copy.dest.position.x = quad.dest.position.x + split;
    copy.color = Color(0.1f, 0.9f, 1.0f, 0.45f * std::min(intensity_, 1.0f) * quad.color.a);
    canvas.emit_quad(copy, BlendMode::additive);
    canvas.set_blend_mode(blend);

    Vec2 src_band{quad.source.size.x, quad.source.size.y / bands_};
    Vec2 dst_band{quad.dest.size.x, quad.dest.size.y / bands_};
    for (int band = 0; band < bands_; ++band) {
        // With shift 30, a roll of 0.7 moves the band by -15, 0.8 leaves it in place and 0.9 moves
        // it by +15.
        float roll = DissolveMaterial::cell_threshold(band, tick);
        // Only some bands jump on a given tick.
        float offset = roll > 0.6f ? shift * ((roll - 0.6f) / 0.4f * 2.0f - 1.0f) : 0.0f;
        // Flipped vertically, the top band shows the last source band, so the strips still join
        // up.
        int source_band = quad.flip_v ? bands_ - 1 - band : band;
        TexturedQuad strip = quad;
        strip.source = Rect2(quad.source.position + Vec2{0.0f, src_band.y * source_band}, src_band);
        strip.dest = Rect2(quad.dest.position + Vec2{offset, dst_band.y * band}, dst_band);
        canvas.emit_quad(strip, blend);
    }
}

}  // namespace qv
