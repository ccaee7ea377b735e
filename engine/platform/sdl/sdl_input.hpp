#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/input_backend.hpp"
#include "engine/scene/lifetime.hpp"

namespace qv {

class SceneTree;

// Turns SDL's keyboard, mouse, game-controller and touch events into the tree's `Input`, and
// serves its pointer, rumble and touch-screen questions. Pads go through SDL's game-controller
// layer, so its built-in mapping database names their buttons.
class SdlInput final : public InputBackend, public Lifetime {
public:
    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Hears the event pump from now on (for as long as this object lives).
    void listen_to_event_pump();
    void handle_event(const SDL_Event& event, SceneTree& tree);

    void set_pointer_visible(bool visible) override;
    void vibrate_pad(int64_t pad_id, float weak, float strong, double seconds) override;
    bool has_touchscreen() const override;

private:
    struct Controller {
        SDL_JoystickID id;
        SDL_GameController* controller;
    };

    void open_controller(int device_index, SceneTree& tree);
    void close_controller(SDL_JoystickID id, SceneTree& tree);
    SDL_GameController* find(SDL_JoystickID id) const;

    std::vector<Controller> controllers_;
    bool subsystem_started_ = false;
};

}  // namespace qv
