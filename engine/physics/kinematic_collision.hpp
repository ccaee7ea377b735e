#pragma once

#include "engine/core/vec2.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class CollisionObject;

// The first contact of a swept move. The normal points out of the collider toward the mover
// (a bounce is v - 2(v.n)n); `point` lies on the collider's surface.
struct KinematicCollision {
    WeakRef<CollisionObject> collider;
    int collider_shape = -1;
    int local_shape = -1;
    Vec2 point;
    Vec2 normal;
    // The part of the motion done, and the part left.
    Vec2 travel;
    Vec2 remainder;
    // Above 0 when the move started inside the collider (and so did not move).
    float depth = 0.0f;

    CollisionObject* get_collider() const { return collider.get(); }
    bool started_inside() const { return depth > 0.0f; }
};

}  // namespace qv
