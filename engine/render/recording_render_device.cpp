/*
 * Writes down each draw call, with its triangles if wanted, until the next `clear()` starts a new
 * frame.
 */
#include "engine/render/recording_render_device.hpp"

namespace qv {

TextureHandle RecordingRenderDevice::create_texture(int, int) {
    ++live_textures_;
    // Counts up before returning, so the first handle is 1 and 0 stays free for none.
    return ++next_texture_;
}

void RecordingRenderDevice::clear(const Color& color) {
    clear_color_ = color;
    calls_.clear();
    vertices_.clear();
    triangles_ = 0;
}

void RecordingRenderDevice::draw_geometry(TextureHandle texture, BlendMode blend, const Vertex* vertices,
                                          int vertex_count, const int* indices, int index_count) {
    count_geometry_call();
    Call call{texture, blend, static_cast<int>(vertices_.size()), vertex_count, index_count};
    calls_.push_back(call);
    triangles_ += index_count / 3;
    if (!keep_vertices_) return;
    // Unrolled through the indices, so a test reads plain triangles.
    for (int i = 0; i < index_count; ++i) vertices_.push_back(vertices[indices[i]]);
    // A quad of 4 vertices and 6 indices is stored as 6 vertices, so the recorded count must
    // follow.
    calls_.back().vertex_count = index_count;
}

}  // namespace qv
