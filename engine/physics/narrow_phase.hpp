#pragma once

#include "engine/core/vec2.hpp"
#include "engine/physics/world_shape.hpp"

namespace qv {

// What a sweep met. The normal points out of the target toward the mover (bounce with
// v - 2(v.n)n); the point lies on the target's surface.
struct SweepContact {
    float t = 1.0f;  // fraction of the motion done before stopping
    Vec2 normal;
    Vec2 point;
    float depth = 0.0f;  // how deep the mover started inside
    float gap = 0.0f;    // distance left where the mover stopped (negative inside)
};

enum class SweepOutcome { miss, hit, inside };

// Pair tests between placed shapes. Circles and upright boxes are solved in closed form; any
// pair with a convex core goes through Box2D's distance routine (b2Distance, in metres), and
// sweeps advance on it conservatively to our own contact margin. (b2ShapeCast keeps a fixed skin
// of its own and cannot honour the margin, so it is not used.) Overlapping cores get their push
// from the edge normals of both cores.
namespace narrow_phase {

// Moves `mover` along `motion` and stops `margin` pixels short of `target`. It is a contact only
// when the motion would bring the two within half the margin: a mover resting against the
// target and moving away or along it (past the seam of two tiles, say) misses. A mover that
// starts inside gets `inside` with no travel.
SweepOutcome sweep(const WorldShape& mover, Vec2 motion, const WorldShape& target, float margin,
                   SweepContact& contact);

// Touching counts.
bool overlap(const WorldShape& a, const WorldShape& b);

}  // namespace narrow_phase
}  // namespace qv
