/*
 * Tracks the cameras placed in a tree and settles lazily which one is current. Weak references let
 * a destroyed camera drop out by itself.
 */
#include "engine/render/current_camera.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/render/camera_2d.hpp"

namespace qv {

CurrentCamera::CurrentCamera(SceneTree& tree) {
    SceneTree* owner = &tree;
    tree.system<Input>().set_screen_to_world(nullptr, [owner](Vec2 point) { return screen_to_world(*owner, point); });
}

// Keeps the current camera while it is in the tree; otherwise prunes the list and falls back to
// the earliest one placed, or null.
Camera2D* CurrentCamera::get() {
    if (Camera2D* camera = current_.get(); camera && camera->is_inside_tree()) return camera;
    std::erase_if(placed_, [](const WeakRef<Camera2D>& ref) { return !ref || !ref->is_inside_tree(); });
    current_ = placed_.empty() ? WeakRef<Camera2D>() : placed_.front();
    return current_.get();
}

void CurrentCamera::set(Camera2D* camera) { current_ = camera; }

void CurrentCamera::entered(Camera2D* camera) { placed_.push_back(camera); }

void CurrentCamera::exited(Camera2D* camera) {
    std::erase_if(placed_, [camera](const WeakRef<Camera2D>& ref) { return ref.refers_to(camera); });
    // The next get() picks a replacement.
    if (current_.refers_to(camera)) current_.reset();
}

}  // namespace qv
