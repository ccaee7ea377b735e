/*
 * Helpers that place a still wall, or a shot that moves itself each physics tick and keeps a list
 * of its hits for the test to read.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/rect2.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/physics/collision_object.hpp"
#include "engine/physics/physics_body.hpp"
#include "engine/physics/shape.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/scene/node.hpp"

namespace qv::test {

// An upright wall on layer 1.
inline StaticBody* add_wall(Node& parent, const Rect2& rect, uint32_t layer = layer_bit(1)) {
    auto* wall = parent.add_child(make_node<StaticBody>("Wall"));
    wall->set_collision_layer(layer);
    wall->set_collision_mask(0);
    wall->set_position(rect.get_center());
    // Rect2{200, -50, 20, 100} gives a centre of (210, 0), so the wall's faces stand at x 200 and
    // 220, just where the rect had them.
    wall->add_shape(Shape::rectangle(rect.size));
    return wall;
}

// A projectile: a small circle that sweeps by its velocity each physics tick and bounces.
class TestShot : public PhysicsBody {
public:
    TestShot(Vec2 position, Vec2 velocity, float radius = 4.0f) : velocity(velocity) {
        set_physics_process(true);
        set_position(position);
        set_collision_layer(layer_bit(5));
        set_collision_mask(layer_bit(1) | layer_bit(4));
        add_shape(Shape::circle(radius));
    }
    Vec2 velocity;
    bool bounce = false;
    std::vector<KinematicCollision> hits;

protected:
    void physics_process(double delta) override {
        std::optional<KinematicCollision> hit = move_and_collide(velocity * delta);
        if (!hit) return;
        hits.push_back(*hit);
        if (bounce) {
            velocity = velocity.bounce(hit->normal);
        } else {
            // Without bounce the first hit stops the shot for good: later ticks still run, but
            // sweep by a zero motion.
            velocity = {};
        }
    }
};

}  // namespace qv::test
