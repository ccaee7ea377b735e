#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/render_device.hpp"

namespace qv {

// Drawing through an SDL renderer (GPU or software); the renderer is not owned.
class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    SDL_Renderer* renderer() const { return renderer_; }
    uint64_t texture_generation() const override { return generation_; }
    // After SDL reported lost render targets or a device reset.
    void textures_lost();

    Vec2 output_size() const override;
    TextureHandle create_texture(int width, int height) override;
    void update_texture(TextureHandle texture, int x, int y, int width, int height, const uint8_t* rgba,
                        int pitch_bytes) override;
    void destroy_texture(TextureHandle texture) override;
    void clear(const Color& color) override;
    void set_clip(const Rect2* clip) override;
    void draw_geometry(TextureHandle texture, BlendMode blend, const Vertex* vertices, int vertex_count,
                       const int* indices, int index_count) override;

private:
    SDL_Texture* texture(TextureHandle handle) const;

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    uint64_t generation_ = 1;
};

}  // namespace qv
