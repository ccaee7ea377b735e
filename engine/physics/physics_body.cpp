#include "engine/physics/physics_body.hpp"

namespace qv {

std::optional<KinematicCollision> PhysicsBody::move_outside_world(Vec2 motion) {
    // Outside a world nothing is in the way.
    if (!motion.is_zero()) set_global_position(get_global_position() + motion);
    return std::nullopt;
}

std::optional<KinematicCollision> PhysicsBody::collision_of(const PhysicsWorld& physics, const PhysicsWorld::Sweep& hit,
                                                            Vec2 motion, Vec2 travel) {
    // Filled in place: moving a finished report costs its weak reference a second count.
    std::optional<KinematicCollision> report(std::in_place);
    KinematicCollision& collision = *report;
    collision.collider = WeakRef<CollisionObject>(physics.node_at(hit.collider));
    collision.collider_shape = hit.collider_shape;
    collision.local_shape = hit.local_shape;
    collision.point = hit.contact.point;
    collision.normal = hit.contact.normal;
    collision.travel = travel;
    collision.remainder = motion - travel;
    collision.depth = hit.outcome == SweepOutcome::inside ? hit.contact.depth : 0.0f;
    return report;
}

}  // namespace qv
