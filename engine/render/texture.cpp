/*
 * Maps a picture to its rectangle on an atlas page, cuts frames out of it and derives recoloured
 * variants. A cut shares the page and copies no pixels, while a variant is a new picture written
 * into an atlas. Each variant is made once and kept by its texture, either ahead of time through
 * make_variants or at the first get_variant.
 */
#include "engine/render/texture.hpp"

#include <algorithm>

#include "engine/render/atlas_page.hpp"
#include "engine/render/texture_atlas.hpp"

namespace qv {

namespace {
constexpr Color SPECTRAL_BLUE{0.05f, 0.24f, 0.75f, 1.0f};
constexpr Color SPECTRAL_PALE{0.78f, 0.88f, 1.0f, 1.0f};
constexpr float SPECTRAL_ALPHA = 0.6f;
}  // namespace

// The weights add up to 1, so black gives SPECTRAL_BLUE, white gives SPECTRAL_PALE, and an opaque
// pixel ends at alpha 0.6.
Color spectral_color(const Color& color) {
    float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return SPECTRAL_BLUE.lerp(SPECTRAL_PALE, light).with_alpha(color.a * SPECTRAL_ALPHA);
}

Texture::Texture(std::shared_ptr<AtlasPage> page, int x, int y, int width, int height)
    : page_(std::move(page)), x_(x), y_(y), width_(width), height_(height) {}

Vec2 Texture::uv_at(Vec2 pixel) const {
    return {(x_ + pixel.x) / static_cast<float>(page_->width()), (y_ + pixel.y) / static_cast<float>(page_->height())};
}

Image Texture::get_image() const { return page_->pixels().crop(x_, y_, width_, height_); }

std::shared_ptr<Texture> Texture::sub_texture(const Rect2& region) const {
    int x = std::clamp(static_cast<int>(region.position.x), 0, width_);
    int y = std::clamp(static_cast<int>(region.position.y), 0, height_);
    // The size is limited to what remains after the position: with width_ 100, x 90 and 20 asked
    // for, w is 10.
    int w = std::clamp(static_cast<int>(region.size.x), 0, width_ - x);
    int h = std::clamp(static_cast<int>(region.size.y), 0, height_ - y);
    auto part = std::make_shared<Texture>(page_, x_ + x, y_ + y, w, h);
    // Variants made already are cut the same way, so a frame flashes like its sheet.
    if (silhouette_) part->silhouette_ = silhouette_->sub_texture(region);
    if (spectral_) part->spectral_ = spectral_->sub_texture(region);
    return part;
}

void Texture::make_variants(TextureAtlas& atlas) {
    Image image = get_image();
    if (!silhouette_) silhouette_ = atlas.add(image.mapped([](const Color& c) { return Color::WHITE.with_alpha(c.a); }));
    if (!spectral_) spectral_ = atlas.add(image.mapped(spectral_color));
}

const Texture& Texture::get_variant(TextureVariant variant) const {
    // The first request can write to the shared atlas; the returned reference is owned by this
    // texture.
    if (!silhouette_ || !spectral_) const_cast<Texture*>(this)->make_variants(TextureAtlas::shared());
    return variant == TextureVariant::silhouette ? *silhouette_ : *spectral_;
}

}  // namespace qv
