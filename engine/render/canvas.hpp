#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_device.hpp"

namespace qv {

class Texture;
class TextureAtlas;

// Where items draw. Drawing is in the item's local coordinates (the tree pushes the transform);
// runs of triangles with one texture and blend mode go to the device in one call, and colour and
// alpha travel in the vertices so they never split a run.
class Canvas {
public:
    explicit Canvas(RenderDevice& device);

    RenderDevice& device() { return device_; }

    // Starts a frame: clears the output.
    void begin(const Color& clear = Color::BLACK);
    // Sends what is pending.
    void flush();

    const Transform2D& get_transform() const { return transform_; }
    void set_transform(const Transform2D& transform) { transform_ = transform; }
    // The transform of the layer being drawn (screen or world through the camera), for items
    // that draw in layer coordinates (particles that left their emitter).
    const Transform2D& get_layer_transform() const { return layer_transform_; }
    void set_layer_transform(const Transform2D& transform) { layer_transform_ = transform; }
    // Multiplies every colour drawn.
    const Color& get_modulate() const { return modulate_; }
    void set_modulate(const Color& color) { modulate_ = color; }
    const Material* get_material() const { return material_; }
    void set_material(const Material* material) { material_ = material; }
    BlendMode get_blend_mode() const { return blend_; }
    void set_blend_mode(BlendMode blend) { blend_ = blend; }
    // Seconds of the drawn world, for animated looks.
    double get_time() const { return time_; }
    void set_time(double seconds) { time_ = seconds; }
    // Output pixels outside the box are not drawn; nullptr lifts the clip.
    void set_clip(const Rect2* clip);

    // Pictures.
    void draw_texture(const Texture& texture, Vec2 position, const Color& color = Color::WHITE);
    void draw_texture_rect(const Texture& texture, const Rect2& dest, const Color& color = Color::WHITE);
    void draw_texture_region(const Texture& texture, const Rect2& dest, const Rect2& source,
                             const Color& color = Color::WHITE, bool flip_h = false, bool flip_v = false);
    void draw_quad(const TexturedQuad& quad);

    // Shapes.
    void draw_rect(const Rect2& rect, const Color& color, bool filled = true, float width = 1.0f);
    void draw_circle(Vec2 center, float radius, const Color& color);
    void draw_ellipse(Vec2 center, Vec2 radii, const Color& color, bool filled = true, float width = 1.0f);
    // An arc of a circle as a strip of the given width; a full turn is a ring.
    void draw_arc(Vec2 center, float radius, double start_angle, double end_angle, int point_count,
                  const Color& color, float width = 1.0f);
    void draw_line(Vec2 from, Vec2 to, const Color& color, float width = 1.0f);
    // Joined segments; with a texture, it is stretched along the line (beams).
    void draw_polyline(const std::vector<Vec2>& points, const Color& color, float width = 1.0f, bool closed = false,
                       const Texture* texture = nullptr);
    // Convex or concave, without holes.
    void draw_polygon(const std::vector<Vec2>& points, const Color& color);
    // With triangles found beforehand (see triangulate()).
    void draw_polygon(const std::vector<Vec2>& points, const std::vector<int>& triangles, const Color& color);

    // The raw form: triangles in local coordinates, `uvs` in the picture's pixels (nullptr for
    // plain colour), one colour each or one for all. Nothing of the material is applied.
    void emit_triangles(const Texture* texture, const Vec2* points, const Vec2* uvs, const Color* colors, int count,
                        const int* indices, int index_count, const Color& color = Color::WHITE);
    // One picture quad as it is, with the given blend mode.
    void emit_quad(const TexturedQuad& quad, BlendMode blend);

    // Device calls and triangles of the current frame.
    int batch_count() const { return batches_; }

private:
    void prepare(TextureHandle handle, BlendMode blend, int vertex_count);
    Color shape_color(const Color& color) const;
    void emit_strip(const std::vector<Vec2>& left, const std::vector<Vec2>& right, const Color& color,
                    const Texture* texture, const std::vector<float>* along);

    RenderDevice& device_;
    TextureAtlas& atlas_;
    Transform2D transform_;
    Transform2D layer_transform_;
    Color modulate_ = Color::WHITE;
    const Material* material_ = nullptr;
    BlendMode blend_ = BlendMode::normal;
    double time_ = 0.0;

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    TextureHandle batch_texture_ = 0;
    BlendMode batch_blend_ = BlendMode::normal;
    int batches_ = 0;
    std::vector<Vec2> scratch_points_;
    std::vector<int> scratch_indices_;
};

}  // namespace qv
