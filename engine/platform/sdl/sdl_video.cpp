/*
 * Opens the window, chooses a renderer and presents the frames. The constructor builds window,
 * renderer, device and canvas in that order, since each needs the one before, and then registers
 * with Display. If a step fails, the later members stay null and the drawing, event and size
 * methods check for that. Reset events are passed to the device, which drops its textures.
 */
#include "engine/platform/sdl/sdl_video.hpp"

#include <cstdio>

namespace qv {

SdlVideo::SdlVideo(const WindowConfig& config) {
    // SDL reads this hint when a texture is created, so it must come first; "1" means linear
    // filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL turns its own batching off when a driver is forced; ours needs it on either way.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!window_) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = renderer_ != nullptr;
    } else {
        // A driver forced by a hint can be the software one although acceleration was asked for,
        // so the renderer itself is queried.
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (!renderer_) {
        std::fprintf(stderr, "No renderer: %s\n", SDL_GetError());
        return;
    }
    device_ = std::make_unique<SdlRenderDevice>(renderer_);
    canvas_ = std::make_unique<Canvas>(*device_);
    Display::set_backend(this);
    // The window flag has already made the window full screen; this tells Display as well.
    if (config.fullscreen) Display::set_fullscreen(true);
}

SdlVideo::~SdlVideo() {
    // Another backend may have been registered since, and it must stay.
    if (Display::get_backend() == this) Display::set_backend(nullptr);
    // The canvas refers to the device, and the device's textures must go before their renderer.
    canvas_.reset();
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlVideo::draw(SceneTree& tree) {
    if (!renderer_) return;
    Letterbox box = Display::get_letterbox();
    canvas_->begin(Color::BLACK);
    Rect2 viewport(box.offset, box.size);
    // Keeps nodes that reach past the logical screen from drawing over the letterbox bars.
    canvas_->set_clip(&viewport);
    tree_renderer_.draw(tree, *canvas_, box.transform(), Display::LOGICAL_SIZE);
    canvas_->set_clip(nullptr);
    canvas_->flush();
    SDL_RenderPresent(renderer_);
}

void SdlVideo::handle_event(const SDL_Event& event) {
    if (!device_) return;
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) device_->textures_lost();
}

void SdlVideo::apply_fullscreen(bool fullscreen) {
    // The desktop variant keeps the current screen resolution and does not switch the video mode.
    if (window_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlVideo::apply_vsync(bool vsync) {
    if (renderer_) SDL_RenderSetVSync(renderer_, vsync ? 1 : 0);
}

// Counts pixels, while window_size() counts window units: at a scale of 2, a 1280x720 window has
// an output of 2560x1440.
Vec2 SdlVideo::output_size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

Vec2 SdlVideo::window_size() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

}  // namespace qv

namespace qv {

Image SdlVideo::read_renderer() const {
    Vec2 size = output_size();
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    // Without a renderer the size is 0 by 0, and the empty image is returned without a read.
    if (!image.empty()) SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
    return image;
}

// The software renderer keeps the shown frame in the window's surface; a GPU's back buffer is
// undefined after a present, so there the picture is only good before it.
Image SdlVideo::read_output() const { return read_renderer(); }

}  // namespace qv
