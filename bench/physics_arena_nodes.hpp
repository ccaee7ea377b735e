/*
 * Builds the benchmark arena as scene nodes, so that the engine's own physics tick moves it.
 * place_arena turns the plain numbers of a PhysicsArena into static walls, sliding walkers and
 * bouncing shots, which then move themselves in physics_process. Walkers and shots add what they
 * meet to one shared Counts, owned by the caller, which has to outlive the nodes.
 */
#pragma once

#include <optional>

#include "engine/physics/character_body.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/scene/scene_tree.hpp"
#include "physics_arena.hpp"

namespace qv::bench {

// A projectile as the game moves them: one sweep per tick, bouncing so the count holds.
class ArenaShot : public PhysicsBody {
public:
    ArenaShot(const PhysicsArena::Mover& start, PhysicsArena::Counts* counts)
        : velocity_(start.velocity), counts_(counts) {
        set_position(start.position);
        set_collision_layer(layer_bit(5));
        // Shots meet boxes (layer 1) and walkers (layer 4). No mask here names layer 5, so shots
        // pass through one another.
        set_collision_mask(layer_bit(1) | layer_bit(4));
        add_shape(Shape::circle(PhysicsArena::SHOT_RADIUS));
    }

protected:
    void physics_process(double delta) override {
        if (std::optional<KinematicCollision> hit = move_and_collide(velocity_ * delta)) {
            ++counts_->shot_hits;
            velocity_ = velocity_.bounce(hit->normal);
            if (hit->started_inside()) {
                ++counts_->respawns;
                // The velocity has already been bounced, so the shot lands 0.2 s of travel along
                // its new course: 650 * 0.2 = 130 px from RESPAWN.
                set_position(PhysicsArena::RESPAWN + velocity_ * 0.2);
            }
        }
    }

private:
    Vec2 velocity_;
    PhysicsArena::Counts* counts_;
};

// A body walking straight on and turning off what it meets.
class ArenaWalker : public CharacterBody {
public:
    ArenaWalker(const PhysicsArena::Mover& start, PhysicsArena::Counts* counts)
        : heading_(start.velocity), counts_(counts) {
        set_position(start.position);
        set_collision_layer(layer_bit(4));
        set_collision_mask(layer_bit(1));
        add_shape(Shape::circle(PhysicsArena::WALKER_RADIUS));
        velocity = start.velocity;
    }

protected:
    void physics_process(double delta) override {
        // Each tick starts from the full heading, so a speed cut by the last slide is not carried
        // over.
        velocity = heading_;
        if (move_and_slide(delta)) {
            counts_->walker_contacts += get_slide_collision_count();
            // However many contacts the slide had, the heading turns once, off the last one, as
            // PhysicsReference::walk does.
            heading_ = heading_.bounce(get_last_slide_collision()->normal);
        }
    }

private:
    Vec2 heading_;
    PhysicsArena::Counts* counts_;
};

// The arena's walls, obstacles, walkers and shots placed in `tree`, in that order.
inline void place_arena(SceneTree& tree, const PhysicsArena& arena, PhysicsArena::Counts* counts) {
    Node& root = tree.root();
    for (const Rect2& rect : arena.boxes) {
        auto* wall = root.add_child(make_node<StaticBody>());
        wall->set_collision_layer(layer_bit(1));
        wall->set_collision_mask(0);
        wall->set_position(rect.get_center());
        wall->add_shape(Shape::rectangle(rect.size));
    }
    // Keep boxes, walkers, shots in this order: the reference moves its walkers before its shots
    // and settles equal contacts by that numbering.
    for (const PhysicsArena::Mover& walker : arena.walkers) root.add_child(make_node<ArenaWalker>(walker, counts));
    for (const PhysicsArena::Mover& shot : arena.shots) root.add_child(make_node<ArenaShot>(shot, counts));
}

}  // namespace qv::bench
