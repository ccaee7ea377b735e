/*
 * Runs the desktop platform on SDL: it owns video, input and audio, and pumps the event queue.
 * Each polled event goes to the window first and then to the registered sinks, through which
 * SdlInput hears it. If SDL cannot start, the three parts stay null and the first poll reports
 * that the program should end.
 */
#include <SDL.h>

#include <cstdio>
#include <vector>

#include "engine/platform/platform_backend.hpp"
#include "engine/platform/sdl/sdl_audio.hpp"
#include "engine/platform/sdl/sdl_event_sink.hpp"
#include "engine/platform/sdl/sdl_input.hpp"
#include "engine/platform/sdl/sdl_video.hpp"

namespace qv {
namespace {

// Sinks are never removed, so one that captures an object must check for itself that the object
// still lives.
std::vector<SdlEventSink>& sinks() {
    static std::vector<SdlEventSink> list;
    return list;
}

// The desktop platform: one window, its renderer and SDL's event queue.
class SdlBackend final : public PlatformBackend {
public:
    explicit SdlBackend(const WindowConfig& config) {
        // Must be set before SdlInput starts the controller subsystem; it lets pads report while
        // the window lacks focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
            return;
        }
        video_ = std::make_unique<SdlVideo>(config);
        input_ = std::make_unique<SdlInput>();
        input_->listen_to_event_pump();
        audio_ = std::make_unique<SdlAudio>();
    }

    ~SdlBackend() override {
        // The parts go before SDL_Quit because their destructors still call SDL.
        audio_.reset();
        input_.reset();
        video_.reset();
        SDL_Quit();
    }

    bool poll_events(SceneTree& tree) override {
        bool keep_running = video_ && video_->is_open();
        SDL_Event event;
        // The queue is drained even after a quit event, so the sinks hear the remaining events
        // too.
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) keep_running = false;
            if (video_) video_->handle_event(event);
            dispatch_sdl_event(event, tree);
        }
        return keep_running;
    }

    void present(SceneTree& tree) override {
        if (video_) video_->draw(tree);
    }

    double seconds() const override {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }

private:
    std::unique_ptr<SdlVideo> video_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlAudio> audio_;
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
