#pragma once

#include <memory>

#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"
#include "engine/render/image.hpp"

namespace qv {

class AtlasPage;
class TextureAtlas;

// Looks made from a picture's pixels when the picture is made, so drawing them costs a quad.
enum class TextureVariant { silhouette, spectral };

// A picture: a region of an atlas page.
class Texture {
public:
    Texture(std::shared_ptr<AtlasPage> page, int x, int y, int width, int height);

    int get_width() const { return width_; }
    int get_height() const { return height_; }
    Vec2 get_size() const { return {width_, height_}; }
    AtlasPage& page() const { return *page_; }
    // Position of a point of the picture (pixels) on its page (0..1).
    Vec2 uv_at(Vec2 pixel) const;
    // A copy of the picture's pixels.
    Image get_image() const;
    // A part of this picture (a frame of a sheet), sharing its pixels.
    std::shared_ptr<Texture> sub_texture(const Rect2& region) const;

    // Makes the variants now (pictures do this when they are made, never mid-fight).
    void make_variants(TextureAtlas& atlas);
    // White where the picture is opaque, for flashes and outlines.
    const Texture& get_variant(TextureVariant variant) const;

private:
    std::shared_ptr<AtlasPage> page_;
    int x_, y_, width_, height_;
    mutable std::shared_ptr<Texture> silhouette_;
    mutable std::shared_ptr<Texture> spectral_;
};

// The spectral look: pale, translucent and shifted toward the spectral blue.
Color spectral_color(const Color& color);

}  // namespace qv
