/*
 * Fills shapes from distances to their edges: a hard-edged shape hands a bounding box and a
 * function, negative inside and positive outside, to one shared loop that blends the colour by how
 * much of a pixel the shape covers. Glows and shading run loops of their own, since they need a
 * falloff or the colour already in the image. Coordinates are relative to the origin, which is
 * added to find pixels and taken off again before measuring. The order of calls matters, as later
 * ones blend over or rescale earlier ones.
 */
#include "content/pictures/painter.hpp"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Projects the point onto the segment and clamps to its ends. A segment of no length takes t = 0,
// which avoids a division by zero and turns a capsule into a disc.
float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.length_squared();
    float t = len2 > 0.0f ? std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    return p.distance_to(a + ab * t);
}

}  // namespace

// The box is one pixel wider than the shape so the soft edge is not cut, and is clipped to the
// whole image, not to one frame of a sheet.
template <typename Distance>
void Painter::fill(const Rect2& bounds, const Color& color, Distance&& distance) {
    Rect2 box(bounds.position + origin_, bounds.size);
    int x0 = std::max(0, static_cast<int>(std::floor(box.position.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(box.position.y)) - 1);
    int x1 = std::min(image_.width(), static_cast<int>(std::ceil(box.end().x)) + 1);
    int y1 = std::min(image_.height(), static_cast<int>(std::ceil(box.end().y)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Signed distance in pixels at the pixel's centre: one pixel of smooth edge.
            float d = distance(Vec2{x + 0.5f, y + 0.5f} - origin_);
            // A distance of -0.5 gives full cover, 0 gives half and 0.5 gives none.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f) image_.blend_pixel(x, y, color.with_alpha(color.a * coverage));
        }
    }
}

void Painter::circle(Vec2 center, float radius, const Color& color) {
    fill(Rect2(center - Vec2{radius, radius}, Vec2{2 * radius, 2 * radius}), color,
         [&](Vec2 p) { return p.distance_to(center) - radius; });
}

void Painter::ring(Vec2 center, float radius, float width, const Color& color) {
    float outer = radius + width * 0.5f;
    fill(Rect2(center - Vec2{outer, outer}, Vec2{2 * outer, 2 * outer}), color,
         [&](Vec2 p) { return std::abs(p.distance_to(center) - radius) - width * 0.5f; });
}

void Painter::ellipse(Vec2 center, Vec2 radii, const Color& color) {
    // Scaling by the shorter radius only approximates the distance: with radii 13 and 3.5, one
    // pixel past the long end measures about 0.27, so that end is softer. Neither radius may be
    // zero.
    float scale = std::min(radii.x, radii.y);
    fill(Rect2(center - radii, radii * 2.0), color, [&](Vec2 p) {
        Vec2 q = (p - center) / radii;
        return (q.length() - 1.0f) * scale;
    });
}

void Painter::rounded_rect(const Rect2& rect, float radius, const Color& color) {
    Vec2 center = rect.get_center(), half = rect.size * 0.5;
    fill(rect, color, [&](Vec2 p) {
        // Folds the point into one quadrant and measures from the corner circle's centre; inside
        // the rectangle the second term below supplies the negative distance.
        Vec2 q = (p - center).abs() - half + Vec2{radius, radius};
        Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
}

void Painter::capsule(Vec2 from, Vec2 to, float width, const Color& color) {
    float r = width * 0.5f;
    fill(Rect2::from_corners(from, to).grow(r), color, [&](Vec2 p) { return segment_distance(p, from, to) - r; });
}

void Painter::polygon(const std::vector<Vec2>& points, const Color& color) {
    if (points.size() < 3) return;
    Rect2 bounds(points.front(), {});
    for (Vec2 p : points) bounds = bounds.expand(p);
    fill(bounds, color, [&](Vec2 p) {
        float nearest = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, which closes the outline.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vec2 a = points[i], b = points[j];
            nearest = std::min(nearest, segment_distance(p, a, b));
            // Even-odd crossing test. A level edge fails the first condition, so the division
            // never meets equal heights.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

void Painter::glow(Vec2 center, float radius, const Color& color) {
    Rect2 box(center - Vec2{radius, radius} + origin_, Vec2{2 * radius, 2 * radius});
    int x0 = std::max(0, static_cast<int>(box.position.x)), y0 = std::max(0, static_cast<int>(box.position.y));
    int x1 = std::min(image_.width(), static_cast<int>(std::ceil(box.end().x)));
    int y1 = std::min(image_.height(), static_cast<int>(std::ceil(box.end().y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float d = (Vec2{x + 0.5f, y + 0.5f} - origin_).distance_to(center) / radius;
            if (d >= 1.0f) continue;
            // Squared falloff: half way out, a quarter of the alpha is left.
            float a = (1.0f - d) * (1.0f - d);
            image_.blend_pixel(x, y, color.with_alpha(color.a * a));
        }
    }
}

void Painter::shade(const Rect2& area, float amount) {
    Rect2 box(area.position + origin_, area.size);
    int x0 = std::max(0, static_cast<int>(box.position.x)), y0 = std::max(0, static_cast<int>(box.position.y));
    int x1 = std::min(image_.width(), static_cast<int>(box.end().x));
    int y1 = std::min(image_.height(), static_cast<int>(box.end().y));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Color c = image_.get_pixel(x, y);
            // Empty pixels stay empty, so shading follows the silhouette drawn so far; parts drawn
            // later keep their flat colour.
            if (c.a <= 0.0f) continue;
            float t = ((x - box.position.x) / box.size.x + (y - box.position.y) / box.size.y) * 0.5f;
            // With an amount of 0.3 the factor is 1.3 at the top-left corner, 1 in the middle and
            // 0.7 at the bottom-right.
            float k = 1.0f + amount * (0.5f - t) * 2.0f;
            image_.set_pixel(x, y, Color(std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a));
        }
    }
}

}  // namespace qv
