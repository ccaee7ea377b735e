/*
 * Implements textures and drawing for the engine on top of an SDL renderer. A texture handle is
 * its slot in `textures_` plus one, so 0 can mean "no texture", and the calls that take a handle
 * look it up through texture(). Destroyed textures leave an empty slot that create_texture fills
 * again. After a device loss all slots are emptied and the generation number rises.
 */
#include "engine/platform/sdl/sdl_render_device.hpp"

#include <cstddef>

namespace qv {

// draw_geometry casts the vertex array without converting it, so size and field offsets must match
// SDL's.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "our vertices go to SDL as they are");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the renderer still exists: destroying an SDL renderer frees its textures as well,
// and these pointers would dangle.
SdlRenderDevice::~SdlRenderDevice() {
    for (SDL_Texture* texture : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

// The slots stay but are emptied, so an old handle finds null and not a freed texture. The new
// generation lets holders of handles notice that they must create their textures again.
void SdlRenderDevice::textures_lost() {
    for (SDL_Texture*& texture : textures_) {
        if (texture) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    ++generation_;
}

Vec2 SdlRenderDevice::output_size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

SDL_Texture* SdlRenderDevice::texture(TextureHandle handle) const {
    return handle > 0 && handle <= textures_.size() ? textures_[handle - 1] : nullptr;
}

TextureHandle SdlRenderDevice::create_texture(int width, int height) {
    SDL_Texture* created =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!created) return 0;
    SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
    // With slots {A, empty, C} the new texture gets handle 2. Handles already given out keep their
    // slots, but a kept copy of a destroyed handle 2 would now mean the new texture.
    for (size_t i = 0; i < textures_.size(); ++i) {
        if (!textures_[i]) {
            textures_[i] = created;
            return static_cast<TextureHandle>(i + 1);
        }
    }
    textures_.push_back(created);
    return static_cast<TextureHandle>(textures_.size());
}

void SdlRenderDevice::update_texture(TextureHandle handle, int x, int y, int width, int height, const uint8_t* rgba,
                                     int pitch_bytes) {
    if (SDL_Texture* target = texture(handle)) {
        SDL_Rect rect{x, y, width, height};
        SDL_UpdateTexture(target, &rect, rgba, pitch_bytes);
    }
}

void SdlRenderDevice::destroy_texture(TextureHandle handle) {
    if (SDL_Texture* target = texture(handle)) {
        SDL_DestroyTexture(target);
        textures_[handle - 1] = nullptr;
    }
}

void SdlRenderDevice::clear(const Color& color) {
    VertexColor c = VertexColor::from(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::set_clip(const Rect2* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The casts drop fractions, so an edge at 10.7 becomes 10.
    SDL_Rect rect{static_cast<int>(clip->position.x), static_cast<int>(clip->position.y),
                  static_cast<int>(clip->size.x), static_cast<int>(clip->size.y)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderDevice::draw_geometry(TextureHandle handle, BlendMode blend, const Vertex* vertices, int vertex_count,
                                    const int* indices, int index_count) {
    SDL_Texture* target = texture(handle);
    // SDL stores the blend mode in the texture, so it is set before each textured draw; the last
    // draw may have left another one.
    if (target) SDL_SetTextureBlendMode(target, blend == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    count_geometry_call();
    SDL_RenderGeometry(renderer_, target, reinterpret_cast<const SDL_Vertex*>(vertices), vertex_count, indices,
                       index_count);
}

}  // namespace qv
