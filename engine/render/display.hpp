#pragma once

#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"
#include "engine/render/image.hpp"
#include "engine/render/letterbox.hpp"

namespace qv {

// What a platform's window does when the game asks.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    virtual void apply_fullscreen(bool fullscreen) = 0;
    virtual void apply_vsync(bool vsync) = 0;
    // Output pixels of the window's drawable area (larger than its size on high-DPI screens).
    virtual Vec2 output_size() const = 0;
    // The window's size in the units of its events.
    virtual Vec2 window_size() const = 0;
    // The part of the output not covered by notches or system bars, in output pixels.
    virtual Rect2 safe_area() const { return {{}, output_size()}; }
    // The last frame drawn, as output pixels.
    virtual Image read_output() const { return {}; }
};

// The game's screen: a logical 1920 x 1080, letterboxed into the window.
class Display {
public:
    static constexpr Vec2 LOGICAL_SIZE{1920.0f, 1080.0f};

    static bool is_fullscreen();
    static void set_fullscreen(bool fullscreen);
    // Whole-number scaling where it fits (the default), or any scale.
    static bool is_integer_scaling();
    static void set_integer_scaling(bool integer);
    static bool is_vsync();
    static void set_vsync(bool vsync);

    static Letterbox get_letterbox();
    // A point of a window event in logical coordinates.
    static Vec2 window_to_logical(Vec2 window_point);
    // The safe area in logical coordinates, within the logical screen.
    static Rect2 get_safe_area();
    // The last frame shown in the window (empty when headless).
    static Image read_output();

    // The window in use; nullptr (headless) keeps the settings and a logical-size output.
    static void set_backend(DisplayBackend* backend);
    static DisplayBackend* get_backend();
};

}  // namespace qv
