#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/vec2.hpp"
#include "engine/physics/collision_object.hpp"
#include "engine/physics/kinematic_collision.hpp"
#include "engine/physics/physics_world.hpp"

namespace qv {

// A solid object: areas see it, sweeps stop at it. It moves itself with `move_and_collide`.
class PhysicsBody : public CollisionObject {
public:
    explicit PhysicsBody(std::string name = {}) : CollisionObject(Kind::body, std::move(name)) {}

    // Sweeps this body's shapes along `motion` (global pixels) against the bodies in its mask
    // and moves it up to the first contact, a hair short of it. A body it starts inside is
    // reported with no travel; a surface it rests on and moves away from or along is not.
    // Cheap enough to call many times per tick, from anywhere. Inline: shots call it every tick.
    std::optional<KinematicCollision> move_and_collide(Vec2 motion) {
        PhysicsWorld* physics = world();
        if (!physics) return move_outside_world(motion);
        PhysicsWorld::Sweep hit;
        Vec2 travel;
        if (!physics->move(*this, world_handle(), motion, hit, travel)) return std::nullopt;
        return collision_of(*physics, hit, motion, travel);
    }

private:
    std::optional<KinematicCollision> move_outside_world(Vec2 motion);
    static std::optional<KinematicCollision> collision_of(const PhysicsWorld& physics, const PhysicsWorld::Sweep& hit,
                                                          Vec2 motion, Vec2 travel);
};

}  // namespace qv
