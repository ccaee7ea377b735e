/*
 * Builds a battlefield from four walls and an effects layer, and takes over new effects before the
 * base class can.
 */
#include "test_arena.hpp"

#include "engine/physics/shape.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"
#include "utils/handoff.hpp"

namespace qv::test {

TestArena::TestArena(Rect2 inner) : Battlefield(Start::bare) {
    arena_borders = inner;
    spawn_area = inner;
    effects_ = add_child(make_node<Node2D>("Effects"));
    constexpr float T = 20.0f;
    // The horizontal walls are 2 * T longer and close the corners: the default room gets 1040 x 20
    // above and below, and 20 x 800 at the sides.
    add_wall(Rect2(inner.position.x - T, inner.position.y - T, inner.size.x + 2 * T, T));
    add_wall(Rect2(inner.position.x - T, inner.end().y, inner.size.x + 2 * T, T));
    add_wall(Rect2(inner.position.x - T, inner.position.y, T, inner.size.y));
    add_wall(Rect2(inner.end().x, inner.position.y, T, inner.size.y));
}

StaticBody* TestArena::add_wall(const Rect2& rect) {
    auto wall = make_node<StaticBody>("Wall");
    // The body sits at the centre because the rectangle shape is given by size alone.
    wall->set_position(rect.get_center());
    wall->add_shape(Shape::rectangle(rect.size));
    wall->set_collision_layer(layer_bit(CollisionLayers::WALLS));
    // An empty mask: the wall looks for nothing itself and is found through its layer.
    wall->set_collision_mask(0);
    return add_child(std::move(wall));
}

void TestArena::enter_tree() {
    // Effects gather in one layer here, ahead of the battlefield's own two.
    event_bus().create_effect.connect(this, [this](Handoff<Node2D>& handoff, Vec2 position, bool, bool) {
        if (auto effect = handoff.take()) {
            effect->set_position(position);
            effects_->add_child_deferred(std::move(effect));
        }
    });
    // Must follow the connect above, so that this handler is ahead in taking the effect out of the
    // handoff.
    Battlefield::enter_tree();
}

TestEnemy::TestEnemy(float radius) {
    set_name("TestEnemy");
    set_shape(0, Shape::circle(radius));
    set_shape_offset(0, {});
}

}  // namespace qv::test
