#include "engine/physics/physics_body.hpp"

#include "engine/physics/physics_world.hpp"

namespace qv {

std::optional<KinematicCollision> PhysicsBody::move_and_collide(Vec2 motion) {
    PhysicsWorld::Sweep hit;
    PhysicsWorld* physics = world();
    bool collided = physics && physics->sweep(world_handle(), motion, hit);
    Vec2 travel = collided ? motion * hit.contact.t : motion;
    if (!travel.is_zero()) {
        if (physics) {
            physics->move_by(world_handle(), travel);
        } else {
            set_global_position(get_global_position() + travel);
        }
    }
    if (!collided) return std::nullopt;
    KinematicCollision collision;
    collision.collider = WeakRef<CollisionObject>(physics->node_at(hit.collider));
    collision.collider_shape = hit.collider_shape;
    collision.local_shape = hit.local_shape;
    collision.point = hit.contact.point;
    collision.normal = hit.contact.normal;
    collision.travel = travel;
    collision.remainder = motion - travel;
    collision.depth = hit.outcome == SweepOutcome::inside ? hit.contact.depth : 0.0f;
    return collision;
}

}  // namespace qv
