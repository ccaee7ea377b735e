/*
 * Draws into a memory surface and gives the result back as an Image or a PNG file.
 * make_software_target creates the surface, then a renderer bound to it, and passes both to the
 * target, which owns them from then on. Callers draw through device() and then read the pixels or
 * save them.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/sdl/sdl_render_device.hpp"
#include "engine/render/offscreen_target.hpp"

namespace qv {
namespace {

// SDL's software renderer drawing into a surface: no window, no video driver needed.
class SdlOffscreenTarget final : public OffscreenTarget {
public:
    SdlOffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer)
        : surface_(surface), renderer_(renderer), device_(std::make_unique<SdlRenderDevice>(renderer)) {}

    ~SdlOffscreenTarget() override {
        // The order matters: the device's textures belong to the renderer, and the renderer draws
        // into the surface.
        device_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    RenderDevice& device() override { return *device_; }

    Image read_pixels() override {
        Image image(surface_->w, surface_->h);
        // Reading through the renderer first carries out draws that SDL still has queued.
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
        return image;
    }

    bool save_png(const std::string& path) override {
        Image image = read_pixels();
        // The surface borrows the image's pixels without copying them, so `image` must outlive it;
        // freeing the surface leaves them alone.
        SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width(), image.height(), 32,
                                                               image.pitch(), SDL_PIXELFORMAT_RGBA32);
        if (!copy) return false;
        bool saved = IMG_SavePNG(copy, path.c_str()) == 0;
        SDL_FreeSurface(copy);
        return saved;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderDevice> device_;
};

}  // namespace

std::unique_ptr<OffscreenTarget> make_software_target(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlOffscreenTarget>(surface, renderer);
}

}  // namespace qv
