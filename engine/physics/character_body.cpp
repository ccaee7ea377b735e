#include "engine/physics/character_body.hpp"

#include <utility>

#include "engine/physics/physics_world.hpp"

namespace qv {

bool CharacterBody::move_and_slide(double delta) {
    slide_collisions_.clear();
    Vec2 start = get_global_position();
    Vec2 intended = velocity;
    Vec2 motion = velocity * delta;
    for (int slide = 0; slide < MAX_SLIDES && !motion.is_zero(); ++slide) {
        std::optional<KinematicCollision> hit = move_and_collide(motion);
        if (!hit) break;
        Vec2 normal = hit->normal;
        if (hit->started_inside()) {
            // Out first, or the body could never leave what it was put into.
            set_global_position(get_global_position() + normal * (hit->depth + PhysicsWorld::CONTACT_MARGIN));
        }
        motion = hit->remainder.slide(normal);
        slide_collisions_.push_back(std::move(*hit));
        if (velocity.dot(normal) < 0.0f) velocity = velocity.slide(normal);
        // Never slide back against the way the body meant to go (acute corners).
        if (motion.dot(intended) <= 0.0f) break;
    }
    last_motion_ = get_global_position() - start;
    return !slide_collisions_.empty();
}

}  // namespace qv
