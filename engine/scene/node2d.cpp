#include "engine/scene/node2d.hpp"

namespace qv {

void Node2D::parent_changed() {
    Node* parent = get_parent();
    parent_2d_ = parent ? parent->as_node2d() : nullptr;
    mark_global_dirty();
}

const Transform2D& Node2D::get_global_transform() const {
    if (global_dirty_) {
        Node2D* parent = parent_2d();
        global_ = parent ? parent->get_global_transform() * get_transform() : get_transform();
        global_dirty_ = false;
    }
    return global_;
}

void Node2D::set_global_position(Vec2 position) {
    Node2D* parent = parent_2d();
    set_position(parent ? parent->to_local(position) : position);
}

const Transform2D& Node2D::place_globally_in_tree(Vec2 position) {
    if (Node2D* parent = parent_2d()) {
        bool notify = notify_transform_;
        notify_transform_ = false;
        set_position(parent->to_local(position));
        notify_transform_ = notify;
        return get_global_transform();
    }
    // Without a 2D parent the global transform is the local one: set here, not marked and
    // recomputed (a body moving itself does this every tick).
    bool was_current = !global_dirty_;
    position_ = position;
    local_.origin = position;
    global_ = local_;
    global_dirty_ = false;
    if (was_current) {
        for (const auto& child : get_children()) {
            if (Node2D* child_2d = child->as_node2d()) child_2d->mark_global_dirty();
        }
    }
    return global_;
}

void Node2D::set_global_rotation(double radians) {
    Node2D* parent = parent_2d();
    set_rotation(parent ? radians - parent->get_global_rotation() : radians);
}

void Node2D::look_at(Vec2 global_point) {
    set_global_rotation((global_point - get_global_position()).angle());
}

void Node2D::mark_global_dirty() {
    // Already dirty means the subtree was marked and told since the last read; whoever reads
    // the transform next sees this change too.
    if (global_dirty_) return;
    global_dirty_ = true;
    if (notify_transform_) on_transform_changed();
    for (const auto& child : get_children()) {
        if (Node2D* child_2d = child->as_node2d()) child_2d->mark_global_dirty();
    }
}

}  // namespace qv
