/*
 * Stores and edits pixels in one byte array, four bytes to a pixel. Single-pixel access is
 * bounds-checked and blit clips, so coordinates outside the image are ignored or read as
 * transparent. Bulk work copies bytes directly.
 */
#include "engine/render/image.hpp"

#include <algorithm>

#include "engine/render/vertex.hpp"

namespace qv {

// The buffer is sized from the clamped members, which are initialised first; a negative size gives
// an empty image.
Image::Image(int width, int height, const Color& fill_color)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_ * 4) {
    // The pixels start cleared: a transparent image (an atlas page) needs no fill.
    VertexColor c = VertexColor::from(fill_color);
    if (c.r != 0 || c.g != 0 || c.b != 0 || c.a != 0) fill(fill_color);
}

Color Image::get_pixel(int x, int y) const {
    if (!contains(x, y)) return Color::TRANSPARENT;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::rgba8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, const Color& color) {
    if (!contains(x, y)) return;
    VertexColor c = VertexColor::from(color);
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::blend_pixel(int x, int y, const Color& color) {
    if (!contains(x, y) || color.a <= 0.0f) return;
    Color dst = get_pixel(x, y);
    float a = std::min(color.a, 1.0f);
    // Colours are weighted by alpha and divided by the result's alpha, since they are stored
    // unmultiplied. White at 0.5 over black at 0.5 gives alpha 0.75 and channels of about 0.67.
    float out_a = a + dst.a * (1.0f - a);
    if (out_a <= 0.0f) return;
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / out_a; };
    set_pixel(x, y, Color(mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), out_a));
}

void Image::fill(const Color& color) {
    if (pixels_.empty()) return;
    VertexColor c = VertexColor::from(color);
    // Four equal bytes, as in opaque white, allow a plain byte fill.
    if (c.r == c.g && c.g == c.b && c.b == c.a) {
        std::fill(pixels_.begin(), pixels_.end(), c.r);
        return;
    }
    // One pixel, then ever larger copies of what is already filled.
    pixels_[0] = c.r;
    pixels_[1] = c.g;
    pixels_[2] = c.b;
    pixels_[3] = c.a;
    // For 5 pixels (20 bytes) the copies are 4, 8 and then the last 4 bytes. The count never
    // exceeds what is done, so the ranges do not overlap.
    for (size_t done = 4; done < pixels_.size(); done *= 2) {
        size_t count = std::min(done, pixels_.size() - done);
        std::copy_n(pixels_.begin(), count, pixels_.begin() + static_cast<std::ptrdiff_t>(done));
    }
}

void Image::blit(const Image& source, int x, int y) {
    // The bounds are in source coordinates. A source 8 wide placed at x -2 on an image 5 wide
    // copies source columns 2 to 6. An empty range returns before any pixel address is formed.
    int x0 = std::max(0, -x), y0 = std::max(0, -y);
    int x1 = std::min(source.width_, width_ - x), y1 = std::min(source.height_, height_ - y);
    if (x1 <= x0 || y1 <= y0) return;
    if (x0 == 0 && x == 0 && x1 == width_ && source.width_ == width_) {
        // Whole rows on both sides: one copy.
        const uint8_t* from = &source.pixels_[static_cast<size_t>(y0) * source.width_ * 4];
        uint8_t* to = &pixels_[static_cast<size_t>(y0 + y) * width_ * 4];
        std::copy_n(from, static_cast<size_t>(y1 - y0) * width_ * 4, to);
        return;
    }
    for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* from = &source.pixels_[(static_cast<size_t>(sy) * source.width_ + x0) * 4];
        uint8_t* to = &pixels_[(static_cast<size_t>(sy + y) * width_ + x0 + x) * 4];
        std::copy(from, from + (x1 - x0) * 4, to);
    }
}

Image Image::crop(int x, int y, int width, int height) const {
    Image out(width, height);
    // The negative offset brings (x, y) to the corner; whatever lies outside the source stays
    // transparent.
    out.blit(*this, -x, -y);
    return out;
}

Image Image::flipped_horizontally() const {
    Image out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const uint8_t* from = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
            std::copy(from, from + 4, &out.pixels_[(static_cast<size_t>(y) * width_ + (width_ - 1 - x)) * 4]);
        }
    }
    return out;
}

int Image::count_opaque(float threshold) const {
    int count = 0;
    // The limit is truncated: 0.5 becomes 127, so an alpha of 128 counts.
    auto limit = static_cast<int>(threshold * 255.0f);
    for (size_t i = 3; i < pixels_.size(); i += 4) count += pixels_[i] > limit ? 1 : 0;
    return count;
}

}  // namespace qv
