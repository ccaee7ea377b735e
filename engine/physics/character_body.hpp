#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/physics/kinematic_collision.hpp"
#include "engine/physics/physics_body.hpp"

namespace qv {

// A body moved by its `velocity` that slides along what it meets (players, enemies, companions).
class CharacterBody : public PhysicsBody {
public:
    static constexpr int MAX_SLIDES = 4;

    explicit CharacterBody(std::string name = {}) : PhysicsBody(std::move(name)) {}

    // Pixels per second.
    Vec2 velocity;

    // Moves by velocity x delta, sliding along the bodies in its mask (up to MAX_SLIDES
    // contacts). The velocity loses the part that pushed into what it met. A body that starts
    // inside another is pushed out along the contact normal first. True when it met anything.
    bool move_and_slide(double delta);

    int get_slide_collision_count() const { return static_cast<int>(slide_collisions_.size()); }
    // The contacts of the last move, in the order they happened.
    const KinematicCollision& get_slide_collision(int index) const { return slide_collisions_.at(static_cast<size_t>(index)); }
    // nullptr when the last move met nothing.
    const KinematicCollision* get_last_slide_collision() const {
        return slide_collisions_.empty() ? nullptr : &slide_collisions_.back();
    }
    // How far the last move took the body.
    Vec2 get_last_motion() const { return last_motion_; }

private:
    std::vector<KinematicCollision> slide_collisions_;
    Vec2 last_motion_;
};

}  // namespace qv
