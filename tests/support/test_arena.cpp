#include "test_arena.hpp"

#include "engine/physics/shape.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"
#include "utils/handoff.hpp"

namespace qv::test {

TestArena::TestArena(Rect2 inner) {
    auto layer = make_node<Node2D>();
    layer->set_name("Projectiles");
    projectiles_ = add_child(std::move(layer));
    constexpr float T = 20.0f;
    add_wall(Rect2(inner.position.x - T, inner.position.y - T, inner.size.x + 2 * T, T));
    add_wall(Rect2(inner.position.x - T, inner.end().y, inner.size.x + 2 * T, T));
    add_wall(Rect2(inner.position.x - T, inner.position.y, T, inner.size.y));
    add_wall(Rect2(inner.end().x, inner.position.y, T, inner.size.y));
}

StaticBody* TestArena::add_wall(const Rect2& rect) {
    auto wall = make_node<StaticBody>("Wall");
    wall->set_position(rect.get_center());
    wall->add_shape(Shape::rectangle(rect.size));
    wall->set_collision_layer(layer_bit(CollisionLayers::WALLS));
    wall->set_collision_mask(0);
    return add_child(std::move(wall));
}

void TestArena::enter_tree() {
    event_bus().create_projectile.connect(this, [this](Handoff<Node2D>& handoff) {
        if (auto shot = handoff.take()) projectiles_->add_child_deferred(std::move(shot));
    });
}

TestEnemy::TestEnemy(float radius) {
    set_name("TestEnemy");
    add_shape(Shape::circle(radius));
    set_collision_layer(layer_bit(CollisionLayers::ENEMIES));
    set_collision_mask(layer_bit(CollisionLayers::WALLS));
}

}  // namespace qv::test
