#include <SDL.h>

#include <cstdio>
#include <vector>

#include "engine/platform/platform_backend.hpp"
#include "engine/platform/sdl/sdl_event_sink.hpp"

namespace qv {
namespace {

std::vector<SdlEventSink>& sinks() {
    static std::vector<SdlEventSink> list;
    return list;
}

// The desktop platform: one window, its renderer and SDL's event queue.
class SdlBackend final : public PlatformBackend {
public:
    explicit SdlBackend(const WindowConfig& config) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
            return;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                   config.height, flags);
        if (!window_) {
            std::fprintf(stderr, "No window: %s\n", SDL_GetError());
            return;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }

    ~SdlBackend() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool poll_events(SceneTree& tree) override {
        bool keep_running = window_ != nullptr;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) keep_running = false;
            dispatch_sdl_event(event, tree);
        }
        return keep_running;
    }

    void present(SceneTree&) override {
        if (!renderer_) return;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }

    double seconds() const override {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

void add_sdl_event_sink(SdlEventSink sink) { sinks().push_back(std::move(sink)); }

void dispatch_sdl_event(const SDL_Event& event, SceneTree& tree) {
    for (auto& sink : sinks()) sink(event, tree);
}

std::unique_ptr<PlatformBackend> make_sdl_backend(const WindowConfig& config) {
    return std::make_unique<SdlBackend>(config);
}

}  // namespace qv
