#pragma once

#include "engine/core/transform2d.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

class SceneTree;

// The view of the world: its global position is at the centre of the screen, turned by its
// global rotation about that centre, magnified by `zoom` (2 shows things twice as large) and
// moved by `offset` (world pixels, for shakes).
class Camera2D : public Node2D {
public:
    using Node2D::Node2D;

    Vec2 get_zoom() const { return zoom_; }
    void set_zoom(Vec2 zoom) { zoom_ = zoom; }
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }

    // The world is seen through this camera from now on (or from its placement).
    void make_current();
    bool is_current() const;
    // The current camera of a tree: the one last made current, else the first that entered.
    static Camera2D* get_current(SceneTree& tree);

    // From world to screen coordinates for a screen of this size.
    Transform2D get_canvas_transform(Vec2 screen_size) const;
    // The point of the world at the centre of the screen.
    Vec2 get_screen_center() const { return get_global_position() + offset_; }

protected:
    void enter_tree() override;
    void exit_tree() override;

private:
    Vec2 zoom_{1.0f, 1.0f};
    bool current_requested_ = false;
    Vec2 offset_;
};

// The world's transform of a tree: its current camera's, or none.
Transform2D world_canvas_transform(SceneTree& tree, Vec2 screen_size);
// A point of the logical screen (a pointer) in the world of a tree, through its current camera.
Vec2 screen_to_world(SceneTree& tree, Vec2 screen_point);

}  // namespace qv
