#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.hpp"

namespace qv {

// Pixels in memory: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
class Image {
public:
    Image() = default;
    Image(int width, int height, const Color& fill = Color::TRANSPARENT);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* data() { return pixels_.data(); }
    int pitch() const { return width_ * 4; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Color get_pixel(int x, int y) const;
    void set_pixel(int x, int y, const Color& color);
    // Source-over blend of a colour with alpha onto the pixel.
    void blend_pixel(int x, int y, const Color& color);
    void fill(const Color& color);
    // Copies `source` with its top-left corner at (x, y), clipped to this image.
    void blit(const Image& source, int x, int y);
    Image crop(int x, int y, int width, int height) const;
    Image flipped_horizontally() const;

    // Every pixel through a function of its colour.
    template <typename F>
    Image mapped(F&& map) const {
        Image out(width_, height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) out.set_pixel(x, y, map(get_pixel(x, y)));
        }
        return out;
    }

    // Pixels with an alpha above the threshold.
    int count_opaque(float threshold = 0.0f) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace qv
