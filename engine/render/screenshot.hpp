#pragma once

#include <string>

#include "engine/core/vec2.hpp"
#include "engine/render/display.hpp"
#include "engine/render/image.hpp"

namespace qv {

class SceneTree;

// The tree drawn by the software renderer at the logical resolution (or scaled to `size`).
Image render_tree(SceneTree& tree, Vec2 size = Display::LOGICAL_SIZE);
// The same, written as a PNG file; false when it could not be written.
bool save_screenshot(SceneTree& tree, const std::string& path, Vec2 size = Display::LOGICAL_SIZE);

}  // namespace qv
