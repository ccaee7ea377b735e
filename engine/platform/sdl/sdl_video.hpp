#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/platform_backend.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/display.hpp"
#include "engine/platform/sdl/sdl_render_device.hpp"

namespace qv {

class SceneTree;

// The window and its renderer: the GPU where there is one, SDL's software renderer otherwise;
// the logical screen letterboxed into the drawable area, which high-DPI screens make larger
// than the window.
class SdlVideo final : public DisplayBackend {
public:
    explicit SdlVideo(const WindowConfig& config);
    ~SdlVideo() override;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool is_open() const { return renderer_ != nullptr; }
    bool is_software() const { return software_; }
    SDL_Window* window() const { return window_; }
    SdlRenderDevice& device() { return *device_; }

    // Draws the tree and shows the frame.
    void draw(SceneTree& tree);
    // Reacts to resets of the render device.
    void handle_event(const SDL_Event& event);

    void apply_fullscreen(bool fullscreen) override;
    void apply_vsync(bool vsync) override;
    Vec2 output_size() const override;
    Vec2 window_size() const override;
    Image read_output() const override;

private:
    Image read_renderer() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<Canvas> canvas_;
    CanvasRenderer tree_renderer_;
    bool software_ = false;
};

}  // namespace qv
