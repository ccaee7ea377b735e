#pragma once

#include "engine/core/vec2.hpp"

namespace qv {

class CollisionObject;

// Answers of the world's queries. The collider is valid when the answer is given (nothing is
// freed before the end of the frame); keep a WeakRef to hold on to it longer.

struct RayHit {
    CollisionObject* collider = nullptr;
    int shape = -1;
    Vec2 point;
    Vec2 normal;
};

struct QueryHit {
    CollisionObject* collider = nullptr;
    int shape = -1;
};

}  // namespace qv
