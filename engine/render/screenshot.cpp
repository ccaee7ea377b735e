/*
 * Draws a scene tree into an offscreen software target and returns the pixels or writes them as a
 * PNG. Both entry points go through one helper, and a target that could not be made comes back as
 * a default `Image` or as false.
 */
#include "engine/render/screenshot.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/offscreen_target.hpp"

namespace qv {
namespace {

std::unique_ptr<OffscreenTarget> draw_offscreen(SceneTree& tree, Vec2 size) {
    // Fractions of `size` are cut off: 640.9 gives 640 pixels.
    auto target = make_software_target(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!target) return nullptr;
    Canvas canvas(target->device());
    CanvasRenderer renderer;
    Letterbox box = Letterbox::fit(size, Display::LOGICAL_SIZE, false);
    canvas.begin(Color::BLACK);
    renderer.draw(tree, canvas, box.transform(), Display::LOGICAL_SIZE);
    return target;
}

}  // namespace

Image render_tree(SceneTree& tree, Vec2 size) {
    auto target = draw_offscreen(tree, size);
    return target ? target->read_pixels() : Image();
}

bool save_screenshot(SceneTree& tree, const std::string& path, Vec2 size) {
    auto target = draw_offscreen(tree, size);
    return target && target->save_png(path);
}

}  // namespace qv
