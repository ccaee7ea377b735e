#pragma once

#include <cstdint>

#include "engine/core/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"
#include "engine/render/vertex.hpp"

namespace qv {

enum class BlendMode { normal, additive };

// A device texture; 0 is none.
using TextureHandle = uint32_t;

// What drawing needs of a GPU: textures and indexed triangles. The SDL renderer is one; the
// headless recorder, which only counts and keeps what it is given, is another.
class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Unique for the life of the program, so caches keyed by it never meet a reused address.
    uint64_t serial() const { return serial_; }
    // The live device with this serial, or nullptr.
    static RenderDevice* find(uint64_t serial);
    // Changes when the device lost its textures and they must be uploaded again.
    virtual uint64_t texture_generation() const { return 0; }

    virtual Vec2 output_size() const = 0;
    // RGBA pixels, 8 bits a channel, straight alpha.
    virtual TextureHandle create_texture(int width, int height) = 0;
    virtual void update_texture(TextureHandle texture, int x, int y, int width, int height, const uint8_t* rgba,
                                int pitch_bytes) = 0;
    virtual void destroy_texture(TextureHandle texture) = 0;

    virtual void clear(const Color& color) = 0;
    // Drawing outside the rectangle (output pixels) is dropped; nullptr draws everywhere.
    virtual void set_clip(const Rect2* clip) = 0;
    virtual void draw_geometry(TextureHandle texture, BlendMode blend, const Vertex* vertices, int vertex_count,
                               const int* indices, int index_count) = 0;

    // Geometry calls since the counter was last reset.
    int geometry_calls() const { return geometry_calls_; }
    void reset_geometry_calls() { geometry_calls_ = 0; }

protected:
    void count_geometry_call() { ++geometry_calls_; }

private:
    uint64_t serial_;
    int geometry_calls_ = 0;
};

}  // namespace qv
