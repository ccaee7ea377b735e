/*
 * Translates SDL's raw events into calls on the tree's Input, and serves Input in return as the
 * backend for rumble, pointer visibility and touch screen queries. Events arrive through a sink
 * registered by listen_to_event_pump; positions are converted to logical coordinates on the way.
 * Opened pads are kept in controllers_ under their joystick instance id, the key by which events,
 * rumble and removal find them.
 */
#include "engine/platform/sdl/sdl_input.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/input/input.hpp"
#include "engine/platform/sdl/sdl_event_sink.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {
namespace {

// Our codes are SDL's numbers, so translation is a cast.
static_assert(static_cast<int>(Key::a) == SDL_SCANCODE_A && static_cast<int>(Key::z) == SDL_SCANCODE_Z);
static_assert(static_cast<int>(Key::num_0) == SDL_SCANCODE_0 && static_cast<int>(Key::f12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(Key::up) == SDL_SCANCODE_UP && static_cast<int>(Key::kp_enter) == SDL_SCANCODE_KP_ENTER);
static_assert(static_cast<int>(Key::right_alt) == SDL_SCANCODE_RALT);
static_assert(static_cast<int>(JoyButton::dpad_right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(JoyButton::touchpad) == SDL_CONTROLLER_BUTTON_TOUCHPAD);
// Equal counts let the range checks in handle_event accept each button and axis that SDL defines.
static_assert(JOY_BUTTON_COUNT == SDL_CONTROLLER_BUTTON_MAX && JOY_AXIS_COUNT == SDL_CONTROLLER_AXIS_MAX);
static_assert(static_cast<int>(JoyAxis::trigger_right) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so the result is
// clamped there, while 32767 gives exactly 1.
float axis_value(Sint16 value) { return std::max(-1.0f, static_cast<float>(value) / 32767.0f); }

MouseButton mouse_button(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::left;
        case SDL_BUTTON_MIDDLE: return MouseButton::middle;
        case SDL_BUTTON_RIGHT: return MouseButton::right;
        case SDL_BUTTON_X1: return MouseButton::extra_1;
        case SDL_BUTTON_X2: return MouseButton::extra_2;
        default: return MouseButton::none;
    }
}

// SDL reports fingers as fractions of the window, so they are scaled to window size first: (0.5,
// 0.5) in a 1280 by 720 window is (640, 360) before the mapping to logical coordinates. Without a
// display the fraction is applied to the logical size directly.
Vec2 touch_to_logical(float x, float y) {
    DisplayBackend* display = Display::get_backend();
    if (!display) return Vec2{x, y} * Display::LOGICAL_SIZE;
    return Display::window_to_logical(Vec2{x, y} * display->window_size());
}

}  // namespace

SdlInput::SdlInput() {
    // Touches must not pose as the mouse, or the pointer would keep coming back on phones.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure here costs only the pads: keyboard, mouse and touch events still reach
    // handle_event. The flag keeps the destructor from quitting a subsystem that never started.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "No pads: %s\n", SDL_GetError());
        return;
    }
    subsystem_started_ = true;
}

SdlInput::~SdlInput() {
    end_life();
    // Pads are closed while their subsystem is still running.
    for (const Controller& entry : controllers_) SDL_GameControllerClose(entry.controller);
    if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::listen_to_event_pump() {
    // The sink list may outlive this object. The lambda therefore shares ownership of the token
    // and reads its alive flag before it touches `this`.
    std::shared_ptr<LifeToken> life = life_token();
    add_sdl_event_sink([this, life](const SDL_Event& event, SceneTree& tree) {
        if (life->alive) handle_event(event, tree);
    });
}

void SdlInput::handle_event(const SDL_Event& event, SceneTree& tree) {
    Input& input = tree.system<Input>();
    // Registers this object on the first event a tree's Input receives, and again for another tree
    // whose Input has a different backend.
    if (input.backend() != this) input.set_backend(this);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes name physical key positions, so a binding stays in the same place on each
            // keyboard layout.
            input.handle_key(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN,
                             event.key.repeat != 0);
            break;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Vec2 at = Display::window_to_logical(Vec2{event.motion.x, event.motion.y});
            // The previous position is mapped as well, and the difference taken afterwards, so the
            // motion is in logical units and a fixed offset in the mapping cancels out.
            Vec2 before = Display::window_to_logical(
                Vec2{event.motion.x - event.motion.xrel, event.motion.y - event.motion.yrel});
            input.handle_mouse_motion(at, at - before);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            input.handle_mouse_button(mouse_button(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                      Display::window_to_logical(Vec2{event.button.x, event.button.y}));
            break;
        // `which` means different things in these two events: a device index when a pad is added,
        // an instance id when it is removed.
        case SDL_CONTROLLERDEVICEADDED: open_controller(event.cdevice.which, tree); break;
        case SDL_CONTROLLERDEVICEREMOVED: close_controller(event.cdevice.which, tree); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The check comes before the cast, so a number outside our enum is dropped.
            if (event.cbutton.button < JOY_BUTTON_COUNT) {
                input.handle_pad_button(event.cbutton.which, static_cast<JoyButton>(event.cbutton.button),
                                        event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis < JOY_AXIS_COUNT) {
                input.handle_pad_axis(event.caxis.which, static_cast<JoyAxis>(event.caxis.axis),
                                      axis_value(event.caxis.value));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            input.handle_touch(event.tfinger.fingerId, event.type == SDL_FINGERDOWN,
                               touch_to_logical(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION: {
            Vec2 at = touch_to_logical(event.tfinger.x, event.tfinger.y);
            // dx and dy are window fractions like x and y, so the earlier point takes the same
            // path as the current one.
            Vec2 before = touch_to_logical(event.tfinger.x - event.tfinger.dx, event.tfinger.y - event.tfinger.dy);
            input.handle_drag(event.tfinger.fingerId, at, at - before);
            break;
        }
        default: break;
    }
}

void SdlInput::open_controller(int device_index, SceneTree& tree) {
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (!controller) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // A pad can be announced more than once. Closing gives back only the extra reference, and
    // Input hears of no second connection.
    if (find(id)) {
        SDL_GameControllerClose(controller);  // already ours: SDL counts the second open
        return;
    }
    controllers_.push_back(Controller{id, controller});
    const char* name = SDL_GameControllerName(controller);
    // SDL may have no name for a pad; the empty string stands in for the null pointer.
    tree.system<Input>().handle_pad_connected(id, name ? name : "");
}

void SdlInput::close_controller(SDL_JoystickID id, SceneTree& tree) {
    // Input is told before the lookup, so the report goes out even for a pad that is not in
    // controllers_.
    tree.system<Input>().handle_pad_disconnected(id);
    auto it = std::find_if(controllers_.begin(), controllers_.end(),
                           [id](const Controller& entry) { return entry.id == id; });
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->controller);
    controllers_.erase(it);
}

SDL_GameController* SdlInput::find(SDL_JoystickID id) const {
    for (const Controller& entry : controllers_) {
        if (entry.id == id) return entry.controller;
    }
    return nullptr;
}

void SdlInput::set_pointer_visible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlInput::vibrate_pad(int64_t pad_id, float weak, float strong, double seconds) {
    SDL_GameController* controller = find(static_cast<SDL_JoystickID>(pad_id));
    // A pad that is unknown or already unplugged is ignored.
    if (!controller) return;
    // Maps 0 to 1 onto SDL's 16-bit range, clamping first so the cast cannot overflow: 0.5 becomes
    // 32767 and 1.5 becomes 65535.
    auto magnitude = [](float value) { return static_cast<Uint16>(std::clamp(value, 0.0f, 1.0f) * 0xFFFF); };
    // 1.5 seconds become 1500 ms. The cap stays below the largest Uint32, about 4.29e9, because
    // converting a larger double would be undefined; zero or less passes SDL_HAPTIC_INFINITY
    // instead.
    Uint32 ms = seconds > 0.0 ? static_cast<Uint32>(std::min(seconds * 1000.0, 4.0e9)) : SDL_HAPTIC_INFINITY;
    // SDL's low-frequency motor is the strong one.
    SDL_GameControllerRumble(controller, magnitude(strong), magnitude(weak), ms);
}

// Asked afresh on each call, so a touch device that SDL registers later is noticed.
bool SdlInput::has_touchscreen() const { return SDL_GetNumTouchDevices() > 0; }

}  // namespace qv
