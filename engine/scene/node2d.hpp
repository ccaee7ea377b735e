#pragma once

#include "engine/core/transform2d.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/canvas_item.hpp"

namespace qv {

// A drawing node with a position, rotation and scale relative to its parent Node2D.
class Node2D : public CanvasItem {
public:
    using CanvasItem::CanvasItem;

    Vec2 get_position() const { return position_; }
    void set_position(Vec2 position) {
        position_ = position;
        local_.origin = position;
        transform_changed();
    }
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians) {
        rotation_ = radians;
        update_basis();
    }
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 scale) {
        scale_ = scale;
        update_basis();
    }
    void translate(Vec2 offset) { set_position(position_ + offset); }
    void rotate(double radians) { set_rotation(rotation_ + radians); }

    const Transform2D& get_transform() const { return local_; }
    const Transform2D& get_global_transform() const;
    Vec2 get_global_position() const { return get_global_transform().origin; }
    void set_global_position(Vec2 position);
    double get_global_rotation() const { return get_global_transform().get_rotation(); }
    void set_global_rotation(double radians);
    Vec2 to_global(Vec2 local) const { return get_global_transform().xform(local); }
    Vec2 to_local(Vec2 global) const { return get_global_transform().affine_inverse().xform(global); }
    void look_at(Vec2 global_point);

    Node2D* as_node2d() override { return this; }

protected:
    // Sent when this node's global transform may have changed (set_notify_transform first).
    virtual void on_transform_changed() {}
    void set_notify_transform(bool notify) { notify_transform_ = notify; }
    // Moves the node to `position` in global pixels and returns its global transform, with no
    // change notice to itself (its children are marked as usual): for an owner that places it
    // and knows of the move already.
    const Transform2D& place_globally(Vec2 position) {
        // The common case, inline (a shot): nothing above or below to follow, only the origin moves.
        if (!parent_2d_ && !global_dirty_ && get_children().empty()) {
            position_ = position;
            local_.origin = position;
            global_.origin = position;
            return global_;
        }
        return place_globally_in_tree(position);
    }
    // Final: the cached 2D parent must follow every change.
    void parent_changed() final;

private:
    void transform_changed() { mark_global_dirty(); }
    // The local matrix is kept, so moving a node costs no sine or cosine.
    void update_basis() {
        local_ = Transform2D::make(rotation_, position_, scale_);
        transform_changed();
    }
    void mark_global_dirty();
    Node2D* parent_2d() const { return parent_2d_; }
    const Transform2D& place_globally_in_tree(Vec2 position);

    // What a move reads and writes comes first, close together.
    mutable bool global_dirty_ = true;
    bool notify_transform_ = false;
    // The parent when it is a Node2D, kept so that moves ask no virtual question.
    Node2D* parent_2d_ = nullptr;
    Vec2 position_;
    Transform2D local_;
    mutable Transform2D global_;
    Vec2 scale_{1.0f, 1.0f};
    double rotation_ = 0.0;
};

}  // namespace qv
