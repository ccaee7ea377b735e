/*
 * Reports cameras to their tree's CurrentCamera system as they enter and leave, and builds the
 * world-to-screen transform from the current one. screen_to_world() inverts that same transform at
 * the logical screen size.
 */
#include "engine/render/camera_2d.hpp"

#include "engine/render/current_camera.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

void Camera2D::enter_tree() {
    Node2D::enter_tree();
    get_tree()->system<CurrentCamera>().entered(this);
    // A request made outside a tree waits in this flag. Leaving the tree does not clear it, so a
    // camera that enters again asks to be current again.
    if (current_requested_) get_tree()->system<CurrentCamera>().set(this);
}

void Camera2D::exit_tree() {
    get_tree()->system<CurrentCamera>().exited(this);
    Node2D::exit_tree();
}

void Camera2D::make_current() {
    current_requested_ = true;
    if (SceneTree* tree = get_tree()) tree->system<CurrentCamera>().set(this);
}

bool Camera2D::is_current() const {
    SceneTree* tree = get_tree();
    return tree && tree->system<CurrentCamera>().get() == this;
}

Camera2D* Camera2D::get_current(SceneTree& tree) { return tree.system<CurrentCamera>().get(); }

// On a 1280 by 720 screen, unrotated, at zoom 2 and centred on (100, 50), the world point (110,
// 50) becomes (10, 0), then (20, 0), then (660, 360).
Transform2D Camera2D::get_canvas_transform(Vec2 screen_size) const {
    // Screen centre, then the roll about it, then the zoom, then the world moved under the centre.
    Transform2D to_center = Transform2D::translation(screen_size * 0.5);
    Transform2D roll = Transform2D::make(-get_global_rotation(), {}, zoom_);
    return to_center * roll * Transform2D::translation(-get_screen_center());
}

Transform2D world_canvas_transform(SceneTree& tree, Vec2 screen_size) {
    Camera2D* camera = Camera2D::get_current(tree);
    return camera ? camera->get_canvas_transform(screen_size) : Transform2D();
}

Vec2 screen_to_world(SceneTree& tree, Vec2 screen_point) {
    return world_canvas_transform(tree, Display::LOGICAL_SIZE).affine_inverse().xform(screen_point);
}

}  // namespace qv
