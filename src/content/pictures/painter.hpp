#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"
#include "engine/render/image.hpp"

namespace qv {

// Draws clean antialiased vector shapes and soft glows into an image, for pictures made in code.
class Painter {
public:
    explicit Painter(Image& image) : image_(image) {}

    Image& image() { return image_; }
    // Moves everything drawn after it (a frame of a sheet).
    void set_origin(Vec2 origin) { origin_ = origin; }

    void circle(Vec2 center, float radius, const Color& color);
    void ring(Vec2 center, float radius, float width, const Color& color);
    void ellipse(Vec2 center, Vec2 radii, const Color& color);
    void rounded_rect(const Rect2& rect, float radius, const Color& color);
    // A thick segment with round ends.
    void capsule(Vec2 from, Vec2 to, float width, const Color& color);
    // Convex or concave.
    void polygon(const std::vector<Vec2>& points, const Color& color);
    // A soft light fading from `color` at the centre to nothing at `radius`.
    void glow(Vec2 center, float radius, const Color& color);
    // Shades the opaque part lighter at the top-left and darker at the bottom-right.
    void shade(const Rect2& area, float amount);

private:
    template <typename Distance>
    void fill(const Rect2& bounds, const Color& color, Distance&& distance);

    Image& image_;
    Vec2 origin_;
};

}  // namespace qv
