/*
 * Keeps a node's shapes, layer and mask, and passes changes on to the physics world it has joined.
 * Entering the tree registers the object and leaving it unregisters it. In between, setters store
 * the new value first and then notify the world by handle, through filter_changed for layers and
 * masks or shapes_changed for shapes. With no world, values are just stored.
 */
#include "engine/physics/collision_object.hpp"

#include <utility>

#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

CollisionObject::CollisionObject(Kind kind, std::string name) : Node2D(std::move(name)), kind_(kind) {
    set_notify_transform(true);
}

CollisionObject::~CollisionObject() {
    // Only reached while registered when a subclass skipped our exit_tree: leave quietly.
    if (PhysicsWorld* physics = world_) physics->remove_object(*this, false);
}

void CollisionObject::enter_tree() {
    Node2D::enter_tree();
    if (SceneTree* tree = get_tree()) tree->system<PhysicsWorld>().add_object(*this);
}

void CollisionObject::exit_tree() {
    // Mirrors enter_tree in reverse: the object leaves the world before the base class handles the
    // exit.
    if (PhysicsWorld* physics = world_) physics->remove_object(*this, true);
    Node2D::exit_tree();
}

void CollisionObject::on_transform_changed() {
    if (PhysicsWorld* physics = world_) physics->mark_dirty(handle_);
}

void CollisionObject::defer(std::function<void()> change) {
    // With neither its own tree nor a current one there is no queue to wait in, so the change runs
    // at once instead of being lost.
    if (get_tree() || SceneTree::current()) {
        call_deferred(std::move(change));
    } else {
        change();
    }
}

void CollisionObject::filter_changed() {
    if (PhysicsWorld* physics = world_) physics->refresh_filter(handle_);
}

void CollisionObject::shapes_changed() {
    if (PhysicsWorld* physics = world_) physics->refresh_shapes(handle_);
}

void CollisionObject::set_collision_layer(uint32_t layer) {
    // An unchanged value returns early and spares the world a refresh.
    if (layer_ == layer) return;
    layer_ = layer;
    filter_changed();
}

void CollisionObject::set_collision_mask(uint32_t mask) {
    if (mask_ == mask) return;
    mask_ = mask;
    filter_changed();
}

void CollisionObject::set_collision_layer_value(int layer, bool on) {
    // Layer 3 is bit 4, so turning it on takes a value of 1 to 5 and turning it off takes 5 back
    // to 1. A layer outside 1 to 32 has bit 0, which leaves the value as it was.
    set_collision_layer(on ? layer_ | layer_bit(layer) : layer_ & ~layer_bit(layer));
}

void CollisionObject::set_collision_mask_value(int layer, bool on) {
    set_collision_mask(on ? mask_ | layer_bit(layer) : mask_ & ~layer_bit(layer));
}

void CollisionObject::set_collision_layer_deferred(uint32_t layer) {
    defer([this, layer] { set_collision_layer(layer); });
}

void CollisionObject::set_collision_mask_deferred(uint32_t mask) {
    defer([this, mask] { set_collision_mask(mask); });
}

void CollisionObject::set_collision_layer_value_deferred(int layer, bool on) {
    // Defers the single-bit change, not a finished value, so layer_ is read when the call runs.
    // Turning on layers 2 and 3 in one frame from 1 gives 3 and then 7; values computed at queue
    // time would let the second call undo the first.
    defer([this, layer, on] { set_collision_layer_value(layer, on); });
}

void CollisionObject::set_collision_mask_value_deferred(int layer, bool on) {
    defer([this, layer, on] { set_collision_mask_value(layer, on); });
}

int CollisionObject::add_shape(const Shape& shape, const Transform2D& offset) {
    if (!shape.is_valid()) return -1;
    shapes_.push_back(ShapeSlot{shape, offset, false});
    shapes_changed();
    return get_shape_count() - 1;
}

void CollisionObject::set_shape(int index, const Shape& shape) {
    if (!has_shape(index) || !shape.is_valid()) return;
    // Replaces the geometry alone; the slot keeps its offset and disabled flag.
    shapes_[static_cast<size_t>(index)].shape = shape;
    shapes_changed();
}

void CollisionObject::set_shape_offset(int index, const Transform2D& offset) {
    if (!has_shape(index)) return;
    shapes_[static_cast<size_t>(index)].offset = offset;
    shapes_changed();
}

const Shape& CollisionObject::get_shape(int index) const {
    static const Shape NONE;
    return has_shape(index) ? shapes_[static_cast<size_t>(index)].shape : NONE;
}

Transform2D CollisionObject::get_shape_offset(int index) const {
    return has_shape(index) ? shapes_[static_cast<size_t>(index)].offset : Transform2D{};
}

void CollisionObject::set_shape_disabled(int index, bool disabled) {
    // The range check must come first, since the comparison after it indexes the vector.
    if (!has_shape(index) || shapes_[static_cast<size_t>(index)].disabled == disabled) return;
    shapes_[static_cast<size_t>(index)].disabled = disabled;
    shapes_changed();
}

void CollisionObject::set_shape_disabled_deferred(int index, bool disabled) {
    // The index is checked when the call runs, so if the shapes have been cleared by then it does
    // nothing.
    defer([this, index, disabled] { set_shape_disabled(index, disabled); });
}

bool CollisionObject::is_shape_disabled(int index) const {
    return has_shape(index) && shapes_[static_cast<size_t>(index)].disabled;
}

void CollisionObject::clear_shapes() {
    if (shapes_.empty()) return;
    shapes_.clear();
    shapes_changed();
}

}  // namespace qv
