#pragma once

#include <vector>

#include "engine/render/render_device.hpp"

namespace qv {

// The headless device: nothing reaches a screen; it keeps the calls of the current frame so that
// tests and benchmarks can read what would have been drawn.
class RecordingRenderDevice final : public RenderDevice {
public:
    struct Call {
        TextureHandle texture = 0;
        BlendMode blend = BlendMode::normal;
        int vertex_begin = 0;
        int vertex_count = 0;
        int index_count = 0;
    };

    explicit RecordingRenderDevice(Vec2 size = {1920.0f, 1080.0f}) : size_(size) {}

    Vec2 output_size() const override { return size_; }
    TextureHandle create_texture(int width, int height) override;
    void update_texture(TextureHandle, int, int, int, int, const uint8_t*, int) override { ++texture_updates_; }
    void destroy_texture(TextureHandle) override { --live_textures_; }
    void clear(const Color& color) override;
    void set_clip(const Rect2*) override {}
    void draw_geometry(TextureHandle texture, BlendMode blend, const Vertex* vertices, int vertex_count,
                       const int* indices, int index_count) override;

    // Keeps vertices too (tests); off for benchmarks, which only count.
    void set_keep_vertices(bool keep) { keep_vertices_ = keep; }
    const std::vector<Call>& calls() const { return calls_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const Color& clear_color() const { return clear_color_; }
    int live_textures() const { return live_textures_; }
    int texture_updates() const { return texture_updates_; }
    long triangle_count() const { return triangles_; }

private:
    Vec2 size_;
    std::vector<Call> calls_;
    std::vector<Vertex> vertices_;
    Color clear_color_ = Color::BLACK;
    TextureHandle next_texture_ = 0;
    int live_textures_ = 0;
    int texture_updates_ = 0;
    long triangles_ = 0;
    bool keep_vertices_ = true;
};

}  // namespace qv
