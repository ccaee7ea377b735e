#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/transform2d.hpp"
#include "engine/core/vec2.hpp"
#include "engine/physics/shape.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class PhysicsWorld;

// Collision layer n (1 to 32) as its bit; 0 for anything else.
constexpr uint32_t layer_bit(int layer) { return layer >= 1 && layer <= 32 ? 1u << (layer - 1) : 0u; }

// A node that takes part in collisions: it sits on the layers of `collision_layer` and sees the
// layers of `collision_mask`. It joins its tree's PhysicsWorld when placed and leaves it when it
// leaves the tree; its shapes follow its global transform, also when an ancestor moves it.
// Setters act on the world at once (sweeps and queries see them); what they change in area
// overlaps is reported with the next physics tick. The `_deferred` setters run with the
// frame's other deferred calls, in the order they were made.
class CollisionObject : public Node2D {
public:
    ~CollisionObject() override;

    uint32_t get_collision_layer() const { return layer_; }
    void set_collision_layer(uint32_t layer);
    uint32_t get_collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t mask);
    bool get_collision_layer_value(int layer) const { return (layer_ & layer_bit(layer)) != 0; }
    void set_collision_layer_value(int layer, bool on);
    bool get_collision_mask_value(int layer) const { return (mask_ & layer_bit(layer)) != 0; }
    void set_collision_mask_value(int layer, bool on);

    void set_collision_layer_deferred(uint32_t layer);
    void set_collision_mask_deferred(uint32_t mask);
    void set_collision_layer_value_deferred(int layer, bool on);
    void set_collision_mask_value_deferred(int layer, bool on);

    // Shapes placed at an offset from this node's origin. Returns the new index, or -1 when the
    // shape was refused.
    int add_shape(const Shape& shape, const Transform2D& offset = {});
    int add_shape(const Shape& shape, Vec2 offset) { return add_shape(shape, Transform2D::translation(offset)); }
    // A refused shape leaves the old one in place.
    void set_shape(int index, const Shape& shape);
    void set_shape_offset(int index, const Transform2D& offset);
    int get_shape_count() const { return static_cast<int>(shapes_.size()); }
    // An empty (invalid) shape for an index out of range.
    const Shape& get_shape(int index) const;
    Transform2D get_shape_offset(int index) const;
    void set_shape_disabled(int index, bool disabled);
    void set_shape_disabled_deferred(int index, bool disabled);
    bool is_shape_disabled(int index) const;
    void clear_shapes();

    bool is_area() const { return kind_ == Kind::area; }
    // Placed in a tree and known to its world.
    bool is_in_world() const { return world_ != nullptr; }

protected:
    enum class Kind { body, area };

    CollisionObject(Kind kind, std::string name);

    // Subclasses that override these call them first.
    void enter_tree() override;
    void exit_tree() override;
    // Final: a move by the body's own sweep sends no notice (the world places it right away).
    void on_transform_changed() final;

    PhysicsWorld* world() const { return world_; }
    uint32_t world_handle() const { return handle_; }
    // Runs `change` with the frame's deferred calls (at once when no tree exists to defer to).
    void defer(std::function<void()> change);
    // Tells the world that layers, mask or detection flags changed.
    void filter_changed();

private:
    friend class PhysicsWorld;

    struct ShapeSlot {
        Shape shape;
        Transform2D offset;
        bool disabled = false;
    };

    bool has_shape(int index) const { return index >= 0 && index < get_shape_count(); }
    void shapes_changed();

    std::vector<ShapeSlot> shapes_;
    uint32_t layer_ = 1;
    uint32_t mask_ = 1;
    Kind kind_;
    // Read by every move, so last, next to what a subclass reads as it moves (a shot's velocity).
    uint32_t handle_ = 0;
    // Plain: the world clears it when the object leaves and when the world itself goes.
    PhysicsWorld* world_ = nullptr;
};

}  // namespace qv
