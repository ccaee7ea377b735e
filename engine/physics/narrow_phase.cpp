#include "engine/physics/narrow_phase.hpp"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::narrow_phase {
namespace {

using Kind = WorldShape::Kind;

// Box2D's tolerances assume metres; our world is in pixels.
constexpr float PIXELS_PER_METRE = 32.0f;
// Deeper than this is inside; shallower is touching.
constexpr float PENETRATION_TOLERANCE = 0.01f;
// A gap this close to the margin counts as resting on the surface.
constexpr float TOUCH_TOLERANCE = 0.01f;
// A move that closes a resting gap by less than this is moving along the surface.
constexpr float APPROACH_EPSILON = 1e-4f;
// Advancement stops once the gap is this close to the margin.
constexpr float CONVERGENCE = 0.005f;
constexpr int MAX_ADVANCE_STEPS = 32;
// Cores nearer than this overlap (pixels).
constexpr float CORE_CONTACT = 1e-4f;
// A move is a contact only if it would come this far into the margin.
constexpr float DEEP_FRACTION = 0.5f;

float sign_of(float value) { return value < 0.0f ? -1.0f : 1.0f; }

bool is_round_or_box(const WorldShape& shape) { return shape.kind == Kind::circle || shape.kind == Kind::box; }

Vec2 half_of(const WorldShape& shape) { return shape.kind == Kind::box ? shape.half : Vec2{}; }

Vec2 fallback_normal(Vec2 motion) {
    Vec2 back = (-motion).normalized();
    return back.is_zero() ? Vec2{0.0f, -1.0f} : back;
}

// --- Closed forms: any pair of circles and upright boxes is a point against a rounded box
// (the Minkowski sum) with half extents `h` and rounding `r`, centred on the target. ---

struct Gap {
    float gap;
    Vec2 normal;
};

Gap point_to_rounded_box(Vec2 d, Vec2 h, float r, Vec2 motion) {
    Vec2 q{std::clamp(d.x, -h.x, h.x), std::clamp(d.y, -h.y, h.y)};
    Vec2 diff = d - q;
    float dist = diff.length();
    if (dist > 0.0f) return {dist - r, diff / dist};
    if (h.x <= 0.0f && h.y <= 0.0f) return {-r, fallback_normal(motion)};
    float room_x = h.x - std::abs(d.x);
    float room_y = h.y - std::abs(d.y);
    if (room_x < room_y) return {-(room_x + r), Vec2{sign_of(d.x), 0.0f}};
    return {-(room_y + r), Vec2{0.0f, sign_of(d.y)}};
}

// First t in [0, 1] where d + t m reaches the rounded box; false when it never does.
// `at_corner` tells whether it came in over a rounded corner.
bool ray_to_rounded_box(Vec2 d, Vec2 m, Vec2 h, float r, double& t_out, bool* at_corner = nullptr) {
    double t_enter = -std::numeric_limits<double>::infinity();
    double t_exit = std::numeric_limits<double>::infinity();
    const double dv[2] = {d.x, d.y};
    const double mv[2] = {m.x, m.y};
    const double hv[2] = {static_cast<double>(h.x) + r, static_cast<double>(h.y) + r};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(mv[axis]) < 1e-12) {
            if (std::abs(dv[axis]) > hv[axis]) return false;
            continue;
        }
        double t1 = (-hv[axis] - dv[axis]) / mv[axis];
        double t2 = (hv[axis] - dv[axis]) / mv[axis];
        if (t1 > t2) std::swap(t1, t2);
        t_enter = std::max(t_enter, t1);
        t_exit = std::min(t_exit, t2);
    }
    if (t_enter > t_exit || t_exit < 0.0 || t_enter > 1.0) return false;
    double t = std::max(t_enter, 0.0);
    double px = dv[0] + t * mv[0];
    double py = dv[1] + t * mv[1];
    bool corner = std::abs(px) > h.x && std::abs(py) > h.y;
    if (at_corner) *at_corner = corner;
    if (corner) {
        // Entered beside a corner: the rounded corner decides.
        double cx = px < 0.0 ? -h.x : h.x;
        double cy = py < 0.0 ? -h.y : h.y;
        double ox = dv[0] - cx, oy = dv[1] - cy;
        double a = mv[0] * mv[0] + mv[1] * mv[1];
        double b = 2.0 * (ox * mv[0] + oy * mv[1]);
        double c = ox * ox + oy * oy - static_cast<double>(r) * r;
        double disc = b * b - 4.0 * a * c;
        if (a <= 0.0 || disc < 0.0) return false;
        t = std::max((-b - std::sqrt(disc)) / (2.0 * a), 0.0);
        if (t > 1.0) return false;
    }
    t_out = t;
    return true;
}

// A point on the target's surface facing the mover at its stopping place.
Vec2 closed_form_point(const WorldShape& mover, Vec2 mover_center, const WorldShape& target, Vec2 normal) {
    if (target.kind == Kind::circle) return target.center + normal * target.radius;
    Vec2 lo = target.center - target.half;
    Vec2 hi = target.center + target.half;
    Vec2 extent = half_of(mover);
    auto pick = [](float centre, float reach, float low, float high) {
        float a = std::max(centre - reach, low);
        float b = std::min(centre + reach, high);
        return a <= b ? 0.5f * (a + b) : std::clamp(centre, low, high);
    };
    Vec2 point{pick(mover_center.x, extent.x, lo.x, hi.x), pick(mover_center.y, extent.y, lo.y, hi.y)};
    if (std::abs(normal.x) > 0.9f) point.x = normal.x > 0.0f ? hi.x : lo.x;
    if (std::abs(normal.y) > 0.9f) point.y = normal.y > 0.0f ? hi.y : lo.y;
    return point;
}

SweepOutcome closed_form_sweep(const WorldShape& mover, Vec2 motion, const WorldShape& target, float margin,
                               SweepContact& contact) {
    Vec2 h = half_of(mover) + half_of(target);
    float r = (mover.kind == Kind::circle ? mover.radius : 0.0f) + (target.kind == Kind::circle ? target.radius : 0.0f);
    Vec2 d = mover.center - target.center;
    float deep = margin * DEEP_FRACTION;
    Gap start = point_to_rounded_box(d, h, r, motion);
    if (start.gap < -PENETRATION_TOLERANCE) {
        contact = {0.0f, start.normal, closed_form_point(mover, mover.center, target, start.normal), -start.gap,
                   start.gap};
        return SweepOutcome::inside;
    }
    double t = 0.0;
    if (start.gap <= margin + TOUCH_TOLERANCE) {
        if (motion.dot(start.normal) >= -APPROACH_EPSILON) return SweepOutcome::miss;
        double deep_t = 0.0;
        if (start.gap > deep && !ray_to_rounded_box(d, motion, h, r + deep, deep_t)) return SweepOutcome::miss;
        contact = {0.0f, start.normal, closed_form_point(mover, mover.center, target, start.normal), 0.0f, start.gap};
        return SweepOutcome::hit;
    }
    bool at_corner = false;
    if (!ray_to_rounded_box(d, motion, h, r + margin, t, &at_corner)) return SweepOutcome::miss;
    Vec2 at = d + motion * t;
    Vec2 q{std::clamp(at.x, -h.x, h.x), std::clamp(at.y, -h.y, h.y)};
    Vec2 normal = (at - q).normalized();
    if (normal.is_zero()) normal = fallback_normal(motion);
    if (deep > 0.0f) {
        // Past the entry the gap shrinks no faster than along the entry normal (exactly so on
        // a face): too little closing left is a graze, not a contact.
        double closing = -static_cast<double>(motion.dot(normal)) * (1.0 - t);
        if (closing < margin - deep) return SweepOutcome::miss;
        double deep_t = 0.0;
        if (at_corner && !ray_to_rounded_box(d, motion, h, r + deep, deep_t)) return SweepOutcome::miss;
    }
    Vec2 center = mover.center + motion * t;
    contact = {static_cast<float>(t), normal, closed_form_point(mover, center, target, normal), 0.0f, margin};
    return SweepOutcome::hit;
}

// --- Convex cores through Box2D. ---

// A shape's core as a Box2D vertex cloud in metres, relative to `origin` (kept near the pair
// so large world coordinates lose no precision).
struct Core {
    b2Vec2 vertices[WorldShape::MAX_POINTS];
    Vec2 pixels[WorldShape::MAX_POINTS];
    int count = 0;
    float radius = 0.0f;  // pixels
    b2DistanceProxy proxy;

    Core(const WorldShape& shape, Vec2 origin) {
        switch (shape.kind) {
            case Kind::circle:
                pixels[0] = shape.center;
                count = 1;
                radius = shape.radius;
                break;
            case Kind::box:
                pixels[0] = shape.center + Vec2{-shape.half.x, -shape.half.y};
                pixels[1] = shape.center + Vec2{shape.half.x, -shape.half.y};
                pixels[2] = shape.center + Vec2{shape.half.x, shape.half.y};
                pixels[3] = shape.center + Vec2{-shape.half.x, shape.half.y};
                count = 4;
                break;
            case Kind::convex:
                count = shape.count;
                radius = shape.radius;
                for (int i = 0; i < count; ++i) pixels[i] = shape.points[static_cast<size_t>(i)];
                break;
            case Kind::none: break;
        }
        for (int i = 0; i < count; ++i) {
            Vec2 local = (pixels[i] - origin) / PIXELS_PER_METRE;
            vertices[i].Set(local.x, local.y);
        }
        proxy.m_vertices = vertices;
        proxy.m_count = count;
        proxy.m_radius = radius / PIXELS_PER_METRE;
    }
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;
};

struct CoreDistance {
    float distance;  // between the cores, pixels
    Vec2 point_a;    // world pixels
    Vec2 point_b;
};

CoreDistance core_distance(const Core& a, Vec2 a_offset, const Core& b, Vec2 origin, b2SimplexCache& cache) {
    b2DistanceInput input;
    input.proxyA = a.proxy;
    input.proxyB = b.proxy;
    input.transformA.Set(b2Vec2(a_offset.x / PIXELS_PER_METRE, a_offset.y / PIXELS_PER_METRE), 0.0f);
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    Vec2 pa{output.pointA.x * PIXELS_PER_METRE, output.pointA.y * PIXELS_PER_METRE};
    Vec2 pb{output.pointB.x * PIXELS_PER_METRE, output.pointB.y * PIXELS_PER_METRE};
    return {output.distance * PIXELS_PER_METRE, pa + origin, pb + origin};
}

// Interval of a core along a unit axis.
void project(const Vec2* points, int count, Vec2 axis, Vec2 offset, float& lo, float& hi) {
    lo = std::numeric_limits<float>::infinity();
    hi = -lo;
    for (int i = 0; i < count; ++i) {
        float p = (points[i] + offset).dot(axis);
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
}

// Overlapping cores: the least push (along an edge normal of either core) that separates them.
Gap penetration(const Core& a, Vec2 a_offset, const Core& b, Vec2 motion) {
    Gap best{std::numeric_limits<float>::infinity(), fallback_normal(motion)};
    auto try_core_axes = [&](const Core& core) {
        if (core.count < 2) return;
        int edges = core.count == 2 ? 1 : core.count;
        for (int i = 0; i < edges; ++i) {
            Vec2 edge = core.pixels[(i + 1) % core.count] - core.pixels[i];
            Vec2 axis = edge.orthogonal().normalized();
            if (axis.is_zero()) continue;
            float a_lo, a_hi, b_lo, b_hi;
            project(a.pixels, a.count, axis, a_offset, a_lo, a_hi);
            project(b.pixels, b.count, axis, Vec2{}, b_lo, b_hi);
            a_lo -= a.radius;
            a_hi += a.radius;
            b_lo -= b.radius;
            b_hi += b.radius;
            float push_plus = b_hi - a_lo;
            float push_minus = a_hi - b_lo;
            float push = std::min(push_plus, push_minus);
            if (push < best.gap) best = {push, push_plus < push_minus ? axis : -axis};
        }
    };
    try_core_axes(a);
    try_core_axes(b);
    if (!std::isfinite(best.gap)) return {-(a.radius + b.radius), fallback_normal(motion)};
    return {-best.gap, best.normal};
}

Vec2 deepest_point(const Core& core, Vec2 offset, Vec2 direction) {
    int best = 0;
    for (int i = 1; i < core.count; ++i) {
        if (core.pixels[i].dot(direction) > core.pixels[best].dot(direction)) best = i;
    }
    return core.pixels[best] + offset + direction * core.radius;
}

struct Advance {
    float t;
    float gap;
    Vec2 normal;
    Vec2 point;
};

// Distance, normal and surface point of the pair with the mover moved by `offset`.
Advance measure(const Core& a, const Core& b, Vec2 offset, Vec2 origin, Vec2 motion, b2SimplexCache& cache) {
    CoreDistance found = core_distance(a, offset, b, origin, cache);
    if (found.distance <= CORE_CONTACT) {
        Gap pushed = penetration(a, offset, b, motion);
        return {0.0f, pushed.gap, pushed.normal, deepest_point(a, offset, -pushed.normal)};
    }
    Vec2 normal = (found.point_a - found.point_b) / found.distance;
    return {0.0f, found.distance - a.radius - b.radius, normal, found.point_b + normal * b.radius};
}

// Conservative advancement from where `state` stands until the gap is down to `target`: the
// separating plane can close no faster than the motion's part along its normal, so no step
// overshoots.
bool advance(const Core& a, const Core& b, Vec2 motion, Vec2 origin, float target, Advance& state,
             b2SimplexCache& cache) {
    for (int step = 0; step < MAX_ADVANCE_STEPS; ++step) {
        if (state.gap <= target + CONVERGENCE) return true;
        float approach = -motion.dot(state.normal);
        if (approach <= APPROACH_EPSILON) return false;
        float t = state.t + (state.gap - target) / approach;
        if (t > 1.0f) return false;
        state = measure(a, b, motion * t, origin, motion, cache);
        state.t = t;
    }
    return true;
}

SweepOutcome core_sweep(const WorldShape& mover, Vec2 motion, const WorldShape& target, float margin,
                        SweepContact& contact) {
    Vec2 origin = mover.center;
    Core a(mover, origin);
    Core b(target, origin);
    if (a.count == 0 || b.count == 0) return SweepOutcome::miss;
    b2SimplexCache cache;
    cache.count = 0;
    Advance state = measure(a, b, Vec2{}, origin, motion, cache);
    if (state.gap < -PENETRATION_TOLERANCE) {
        contact = {0.0f, state.normal, state.point, -state.gap, state.gap};
        return SweepOutcome::inside;
    }
    if (state.gap <= margin + TOUCH_TOLERANCE) {
        if (motion.dot(state.normal) >= -APPROACH_EPSILON) return SweepOutcome::miss;
    } else if (!advance(a, b, motion, origin, margin, state, cache)) {
        return SweepOutcome::miss;
    }
    Advance stop = state;
    float deep = margin * DEEP_FRACTION;
    if (deep > 0.0f && !advance(a, b, motion, origin, deep, state, cache)) return SweepOutcome::miss;
    contact = {stop.t, stop.normal, stop.point, 0.0f, stop.gap};
    return SweepOutcome::hit;
}

}  // namespace

SweepOutcome sweep(const WorldShape& mover, Vec2 motion, const WorldShape& target, float margin,
                   SweepContact& contact) {
    if (mover.is_none() || target.is_none()) return SweepOutcome::miss;
    if (is_round_or_box(mover) && is_round_or_box(target)) return closed_form_sweep(mover, motion, target, margin, contact);
    return core_sweep(mover, motion, target, margin, contact);
}

bool overlap(const WorldShape& a, const WorldShape& b) {
    if (a.is_none() || b.is_none()) return false;
    if (!a.bounds.grow(0.001f).intersects(b.bounds)) return false;
    if (is_round_or_box(a) && is_round_or_box(b)) {
        float r = (a.kind == Kind::circle ? a.radius : 0.0f) + (b.kind == Kind::circle ? b.radius : 0.0f);
        return point_to_rounded_box(a.center - b.center, half_of(a) + half_of(b), r, Vec2{}).gap <= 0.0f;
    }
    Vec2 origin = a.center;
    Core ca(a, origin);
    Core cb(b, origin);
    if (ca.count == 0 || cb.count == 0) return false;
    b2SimplexCache cache;
    cache.count = 0;
    CoreDistance found = core_distance(ca, Vec2{}, cb, origin, cache);
    return found.distance - ca.radius - cb.radius <= 0.0f;
}

}  // namespace qv::narrow_phase
