#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/vec2.hpp"
#include "engine/physics/collision_object.hpp"
#include "engine/physics/kinematic_collision.hpp"

namespace qv {

// A solid object: areas see it, sweeps stop at it. It moves itself with `move_and_collide`.
class PhysicsBody : public CollisionObject {
public:
    explicit PhysicsBody(std::string name = {}) : CollisionObject(Kind::body, std::move(name)) {}

    // Sweeps this body's shapes along `motion` (global pixels) against the bodies in its mask
    // and moves it up to the first contact, a hair short of it. A body it starts inside is
    // reported with no travel; a surface it rests on and moves away from or along is not.
    // Cheap enough to call many times per tick, from anywhere.
    std::optional<KinematicCollision> move_and_collide(Vec2 motion);
};

}  // namespace qv
