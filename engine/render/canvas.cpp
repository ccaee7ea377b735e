/*
 * Turns pictures and shapes into triangles and gathers them into batches for the render device.
 * Shapes end in emit_triangles() and pictures in emit_quad() or the material; both emitters call
 * prepare(), which flushes the pending batch when the texture or blend mode changes or the batch
 * would grow too large. Positions are transformed and colours modulated as vertices are added, so
 * later changes to either leave pending triangles alone. The last batch stays pending until
 * flush() is called, and begin() discards whatever was not flushed.
 */
#include "engine/render/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/render/atlas_page.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_atlas.hpp"
#include "engine/render/triangulate.hpp"

namespace qv {
namespace {

// Enough segments for a smooth curve at the radius drawn, within reason.
int segments_for(float radius, double turn) {
    // The count grows with the square root of the radius: a full turn at radius 100 gives 10 * 4 =
    // 40 segments, and radius 1 gives 4, raised to 8. The radius is in local units, so the canvas
    // transform's scale is not considered.
    int count = static_cast<int>(std::ceil(std::sqrt(std::max(radius, 1.0f)) * 4.0 * std::abs(turn) / TAU));
    return std::clamp(count, 8, 256);
}

// Keeps indices well inside what every renderer takes in one call.
constexpr size_t MAX_BATCH_VERTICES = 65536;

}  // namespace

Canvas::Canvas(RenderDevice& device) : device_(device), atlas_(TextureAtlas::shared()) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

// Transform, modulate, material and blend mode are not reset here; they carry over from the
// previous frame unless the caller sets them.
void Canvas::begin(const Color& clear) {
    vertices_.clear();
    indices_.clear();
    batch_texture_ = 0;
    batches_ = 0;
    device_.set_clip(nullptr);
    device_.clear(clear);
}

void Canvas::flush() {
    if (!indices_.empty()) {
        device_.draw_geometry(batch_texture_, batch_blend_, vertices_.data(), static_cast<int>(vertices_.size()),
                              indices_.data(), static_cast<int>(indices_.size()));
        ++batches_;
    }
    vertices_.clear();
    indices_.clear();
}

void Canvas::set_clip(const Rect2* clip) {
    // Pending triangles were drawn under the old clip, so they must reach the device before it
    // changes.
    flush();
    device_.set_clip(clip);
}

void Canvas::prepare(TextureHandle handle, BlendMode blend, int vertex_count) {
    // Must run before a caller takes its base index, since a flush empties the vertex list and
    // numbering restarts at 0. The limit applies between calls: a single call with more vertices
    // than the limit still goes out as one batch.
    if (!indices_.empty() &&
        (handle != batch_texture_ || blend != batch_blend_ || vertices_.size() + vertex_count > MAX_BATCH_VERTICES)) {
        flush();
    }
    batch_texture_ = handle;
    batch_blend_ = blend;
}

Color Canvas::shape_color(const Color& color) const {
    return material_ ? material_->shape_color(color) : color;
}

void Canvas::emit_triangles(const Texture* texture, const Vec2* points, const Vec2* uvs, const Color* colors,
                            int count, const int* indices, int index_count, const Color& color) {
    if (count <= 0 || index_count <= 0) return;
    const Texture& tex = texture ? *texture : atlas_.white();
    // handle_for() also uploads the page's dirty pixels, so the texture is up to date before the
    // triangles that sample it are sent.
    prepare(tex.page().handle_for(device_), blend_, count);
    int base = static_cast<int>(vertices_.size());
    // Plain shapes sample a point of the atlas's white picture, which lets them share a batch with
    // pictures on the same page.
    Vec2 white_uv = atlas_.white().uv_at({2.0f, 2.0f});
    for (int i = 0; i < count; ++i) {
        Color c = (colors ? colors[i] : color) * modulate_;
        Vec2 uv = texture && uvs ? tex.uv_at(uvs[i]) : (texture ? tex.uv_at({0.0f, 0.0f}) : white_uv);
        vertices_.push_back(Vertex{transform_.xform(points[i]), VertexColor::from(c), uv});
    }
    // Callers number vertices from 0, so indices are shifted past those already pending: with 8
    // pending, index 2 becomes 10.
    for (int i = 0; i < index_count; ++i) indices_.push_back(base + indices[i]);
}

void Canvas::emit_quad(const TexturedQuad& quad, BlendMode blend) {
    if (!quad.texture) return;
    prepare(quad.texture->page().handle_for(device_), blend, 4);
    Vec2 p = quad.dest.position, s = quad.dest.size;
    Vec2 corners[4] = {p, {p.x + s.x, p.y}, p + s, {p.x, p.y + s.y}};
    float u0 = quad.source.position.x, v0 = quad.source.position.y;
    float u1 = u0 + quad.source.size.x, v1 = v0 + quad.source.size.y;
    // Flipping swaps texture coordinates and leaves the corners in place, so the destination box
    // and the winding stay the same. A source from 16 to 32 runs from 32 to 16 when flipped.
    if (quad.flip_h) std::swap(u0, u1);
    if (quad.flip_v) std::swap(v0, v1);
    Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    VertexColor color = VertexColor::from(quad.color * modulate_);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(Vertex{transform_.xform(corners[i]), color, quad.texture->uv_at(uvs[i])});
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Canvas::draw_quad(const TexturedQuad& quad) {
    if (!quad.texture) return;
    // The material receives the canvas and the untouched quad and does the drawing itself; the
    // canvas's blend mode is passed on only when there is no material.
    if (material_) {
        material_->draw_quad(*this, quad);
    } else {
        emit_quad(quad, blend_);
    }
}

void Canvas::draw_texture(const Texture& texture, Vec2 position, const Color& color) {
    draw_texture_region(texture, Rect2(position, texture.get_size()), Rect2({}, texture.get_size()), color);
}

void Canvas::draw_texture_rect(const Texture& texture, const Rect2& dest, const Color& color) {
    draw_texture_region(texture, dest, Rect2({}, texture.get_size()), color);
}

void Canvas::draw_texture_region(const Texture& texture, const Rect2& dest, const Rect2& source, const Color& color,
                                 bool flip_h, bool flip_v) {
    draw_quad(TexturedQuad{&texture, dest, source, color, flip_h, flip_v});
}

void Canvas::draw_rect(const Rect2& rect, const Color& color, bool filled, float width) {
    if (filled) {
        Vec2 p = rect.position, s = rect.size;
        Vec2 points[4] = {p, {p.x + s.x, p.y}, p + s, {p.x, p.y + s.y}};
        static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
        emit_triangles(nullptr, points, nullptr, nullptr, 4, QUAD, 6, shape_color(color));
        return;
    }
    // Four bands inside the box's edges' centre line.
    float h = width * 0.5f;
    Vec2 a = rect.position, b = rect.end();
    draw_rect(Rect2::from_corners({a.x - h, a.y - h}, {b.x + h, a.y + h}), color);
    draw_rect(Rect2::from_corners({a.x - h, b.y - h}, {b.x + h, b.y + h}), color);
    // The side bands stop short of the top and bottom ones, so translucent corners are not blended
    // twice. For a box from (0, 0) to (10, 10) at width 2, the top band spans (-1, -1) to (11, 1)
    // and the left one (-1, 1) to (1, 9).
    draw_rect(Rect2::from_corners({a.x - h, a.y + h}, {a.x + h, b.y - h}), color);
    draw_rect(Rect2::from_corners({b.x - h, a.y + h}, {b.x + h, b.y - h}), color);
}

void Canvas::draw_ellipse(Vec2 center, Vec2 radii, const Color& color, bool filled, float width) {
    int n = segments_for(std::max(radii.x, radii.y), TAU);
    if (!filled) {
        // Local vectors rather than the scratch ones, because emit_strip() clears the scratch
        // vectors before it reads its input.
        std::vector<Vec2> left, right;
        left.reserve(n + 1);
        right.reserve(n + 1);
        // Runs to n inclusive: the last pair falls on the first and closes the ring.
        for (int i = 0; i <= n; ++i) {
            Vec2 dir = Vec2::from_angle(TAU * i / n);
            left.push_back(center + dir * Vec2{radii.x + width * 0.5f, radii.y + width * 0.5f});
            right.push_back(center + dir * Vec2{std::max(radii.x - width * 0.5f, 0.0f), std::max(radii.y - width * 0.5f, 0.0f)});
        }
        emit_strip(left, right, color, nullptr, nullptr);
        return;
    }
    scratch_points_.clear();
    scratch_indices_.clear();
    scratch_points_.push_back(center);
    for (int i = 0; i < n; ++i) {
        scratch_points_.push_back(center + Vec2::from_angle(TAU * i / n) * radii);
        // A fan around the centre at index 0. The modulo joins the last rim point to the first:
        // with n = 8, i = 7 gives the triangle 0, 8, 1.
        scratch_indices_.insert(scratch_indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    emit_triangles(nullptr, scratch_points_.data(), nullptr, nullptr, static_cast<int>(scratch_points_.size()),
                   scratch_indices_.data(), static_cast<int>(scratch_indices_.size()), shape_color(color));
}

void Canvas::draw_circle(Vec2 center, float radius, const Color& color) {
    draw_ellipse(center, {radius, radius}, color, true);
}

void Canvas::draw_arc(Vec2 center, float radius, double start_angle, double end_angle, int point_count,
                      const Color& color, float width) {
    // A point count includes both ends, so 5 points make 4 segments. A count of 1 or less lets the
    // radius and the angle decide.
    int n = point_count > 1 ? point_count - 1 : segments_for(radius, end_angle - start_angle);
    std::vector<Vec2> outer, inner;
    outer.reserve(n + 1);
    inner.reserve(n + 1);
    float half = width * 0.5f;
    for (int i = 0; i <= n; ++i) {
        Vec2 dir = Vec2::from_angle(start_angle + (end_angle - start_angle) * i / n);
        outer.push_back(center + dir * (radius + half));
        inner.push_back(center + dir * std::max(radius - half, 0.0f));
    }
    emit_strip(outer, inner, color, nullptr, nullptr);
}

void Canvas::draw_line(Vec2 from, Vec2 to, const Color& color, float width) {
    Vec2 dir = (to - from).normalized();
    // Coinciding ends give no direction to widen the line along, so nothing is drawn.
    if (dir.is_zero()) return;
    Vec2 n = Vec2{-dir.y, dir.x} * (width * 0.5f);
    Vec2 points[4] = {from + n, to + n, to - n, from - n};
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    emit_triangles(nullptr, points, nullptr, nullptr, 4, QUAD, 6, shape_color(color));
}

void Canvas::draw_polyline(const std::vector<Vec2>& points, const Color& color, float width, bool closed,
                           const Texture* texture) {
    size_t n = points.size();
    if (n < 2 || width <= 0.0f) return;
    std::vector<Vec2> left, right;
    std::vector<float> along;
    // A closed line visits its first point again at the end, so the strip meets itself and the
    // distance includes the closing segment. The modulo in `at` wraps these extra indices.
    size_t count = closed ? n + 1 : n;
    left.reserve(count);
    right.reserve(count);
    along.reserve(count);
    float half = width * 0.5f, travelled = 0.0f;
    auto at = [&](size_t i) { return points[i % n]; };
    for (size_t i = 0; i < count; ++i) {
        Vec2 p = at(i);
        bool has_prev = i > 0 || closed, has_next = i + 1 < count || closed;
        Vec2 prev = has_prev ? at(i == 0 ? n - 1 : i - 1) : p, next = has_next ? at(i + 1) : p;
        Vec2 d_in = (p - prev).normalized(), d_out = (next - p).normalized();
        // At an open end, or where neighbouring points coincide, one direction is zero and borrows
        // the other, which gives a square end there.
        if (d_in.is_zero()) d_in = d_out;
        if (d_out.is_zero()) d_out = d_in;
        Vec2 n_in{-d_in.y, d_in.x}, n_out{-d_out.y, d_out.x};
        // The miter halves the angle between the two normals and is lengthened to keep the band's
        // width through the turn: at a right angle the dot product is about 0.707 and the scale
        // about 1.41. When the line doubles back the normals cancel, and the outgoing one is used
        // instead.
        Vec2 miter = (n_in + n_out).normalized();
        if (miter.is_zero()) miter = n_out;
        // A miter too long at a sharp turn is cut back to twice the width.
        float scale = std::min(1.0f / std::max(miter.dot(n_out), 0.25f), 2.0f);
        if (i > 0) travelled += p.distance_to(at(i - 1));
        left.push_back(p + miter * (half * scale));
        right.push_back(p - miter * (half * scale));
        along.push_back(travelled);
    }
    if (texture && travelled > 0.0f) {
        // Distances become fractions of the whole: points at 0, 30 and 40 give 0, 0.75 and 1. The
        // test above keeps a line of zero length from dividing by zero.
        for (float& value : along) value /= travelled;
        emit_strip(left, right, color, texture, &along);
    } else {
        emit_strip(left, right, color, nullptr, nullptr);
    }
}

void Canvas::emit_strip(const std::vector<Vec2>& left, const std::vector<Vec2>& right, const Color& color,
                        const Texture* texture, const std::vector<float>* along) {
    // Left and right points are paired by index, and a strip needs at least two pairs. A texture
    // requires `along` to hold a value for each pair.
    size_t n = std::min(left.size(), right.size());
    if (n < 2) return;
    scratch_points_.clear();
    scratch_indices_.clear();
    std::vector<Vec2> uvs;
    if (texture) uvs.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        scratch_points_.push_back(left[i]);
        scratch_points_.push_back(right[i]);
        if (texture) {
            // The picture's width runs along the strip and its height across it, from the left
            // side to the right.
            float u = (*along)[i] * texture->get_width();
            uvs.push_back({u, 0.0f});
            uvs.push_back({u, static_cast<float>(texture->get_height())});
        }
        if (i + 1 < n) {
            // Each pair takes two vertices, left on even indices and right on odd ones. Segment 1
            // has k = 2 and gives the triangles 2, 4, 3 and 3, 4, 5.
            int k = static_cast<int>(2 * i);
            scratch_indices_.insert(scratch_indices_.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
        }
    }
    emit_triangles(texture, scratch_points_.data(), texture ? uvs.data() : nullptr, nullptr,
                   static_cast<int>(scratch_points_.size()), scratch_indices_.data(),
                   static_cast<int>(scratch_indices_.size()), shape_color(color));
}

void Canvas::draw_polygon(const std::vector<Vec2>& points, const Color& color) {
    // Triangulates at each call; a shape that keeps its points can find the triangles once and use
    // the other overload.
    draw_polygon(points, triangulate(points), color);
}

// The indices refer to positions in `points`, three per triangle, so they must be found again if
// points are added, removed or reordered. An empty list draws nothing.
void Canvas::draw_polygon(const std::vector<Vec2>& points, const std::vector<int>& triangles, const Color& color) {
    emit_triangles(nullptr, points.data(), nullptr, nullptr, static_cast<int>(points.size()), triangles.data(),
                   static_cast<int>(triangles.size()), shape_color(color));
}

}  // namespace qv
