/*
 * Holds the screen settings in one shared state and forwards them to the window backend when there
 * is one. Coordinates go from window units to output pixels and then through the letterbox to
 * logical ones.
 */
#include "engine/render/display.hpp"

#include <algorithm>

namespace qv {
namespace {

struct DisplayState {
    DisplayBackend* backend = nullptr;
    bool fullscreen = false;
    bool integer_scaling = true;
    bool vsync = true;
};

DisplayState& state() {
    static DisplayState s;
    return s;
}

}  // namespace

bool Display::is_fullscreen() { return state().fullscreen; }

void Display::set_fullscreen(bool fullscreen) {
    // Stored even without a backend; set_backend applies it later.
    state().fullscreen = fullscreen;
    if (state().backend) state().backend->apply_fullscreen(fullscreen);
}

bool Display::is_integer_scaling() { return state().integer_scaling; }
// No backend call is needed, since get_letterbox reads the flag each time it is called.
void Display::set_integer_scaling(bool integer) { state().integer_scaling = integer; }

bool Display::is_vsync() { return state().vsync; }

void Display::set_vsync(bool vsync) {
    state().vsync = vsync;
    if (state().backend) state().backend->apply_vsync(vsync);
}

Letterbox Display::get_letterbox() {
    Vec2 output = state().backend ? state().backend->output_size() : LOGICAL_SIZE;
    return Letterbox::fit(output, LOGICAL_SIZE, state().integer_scaling);
}

Vec2 Display::window_to_logical(Vec2 window_point) {
    DisplayBackend* backend = state().backend;
    if (!backend) return window_point;
    Vec2 window = backend->window_size(), output = backend->output_size();
    // On a 960 x 540 window with 1920 x 1080 output the ratio is 2, so the point (100, 50) becomes
    // (200, 100) before the letterbox is undone. A window of zero size uses 1 to avoid dividing by
    // zero.
    Vec2 ratio = window.x > 0.0f && window.y > 0.0f ? output / window : Vec2{1.0f, 1.0f};
    return get_letterbox().to_logical(window_point * ratio);
}

Rect2 Display::get_safe_area() {
    Rect2 screen({}, LOGICAL_SIZE);
    DisplayBackend* backend = state().backend;
    if (!backend) return screen;
    Letterbox box = get_letterbox();
    Rect2 safe = backend->safe_area();
    Vec2 a = box.to_logical(safe.position), b = box.to_logical(safe.end());
    // The safe area may reach into the letterbox bars, which map outside the logical screen.
    a = screen.clamp_point(a);
    b = screen.clamp_point(b);
    return Rect2::from_corners(a, b);
}

Image Display::read_output() { return state().backend ? state().backend->read_output() : Image(); }

void Display::set_backend(DisplayBackend* backend) {
    state().backend = backend;
    if (backend) {
        backend->apply_fullscreen(state().fullscreen);
        backend->apply_vsync(state().vsync);
    }
}

DisplayBackend* Display::get_backend() { return state().backend; }

}  // namespace qv
