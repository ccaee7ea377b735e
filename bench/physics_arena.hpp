#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/vec2.hpp"

namespace qv::bench {

// The physics benchmarks' arena as plain numbers, so the engine's scene and the plain-array
// reference are built from the very same draws.
struct PhysicsArena {
    static constexpr float WIDTH = 1280.0f;
    static constexpr float HEIGHT = 720.0f;
    static constexpr double TICK = 1.0 / 60.0;
    static constexpr float SHOT_RADIUS = 4.0f;
    static constexpr float WALKER_RADIUS = 12.0f;
    static constexpr float SHOT_SPEED = 650.0f;
    static constexpr float WALKER_SPEED = 120.0f;
    // Where a shot caught inside a body comes back (a spent shot and a fresh one).
    static constexpr Vec2 RESPAWN{640.0f, 360.0f};

    struct Mover {
        Vec2 position;
        Vec2 velocity;
    };

    // What a tick did, told by both sides so they can be checked against each other.
    struct Counts {
        int shot_hits = 0;
        int respawns = 0;
        int walker_contacts = 0;
        bool operator==(const Counts&) const = default;
    };

    // Four walls, then the obstacles: the order they join the world.
    std::vector<Rect2> boxes;
    std::vector<Mover> walkers;
    std::vector<Mover> shots;

    static Vec2 random_point(Rng& rng) {
        return {rng.randf_range(60.0, WIDTH - 60.0), rng.randf_range(60.0, HEIGHT - 60.0)};
    }

    // Four walls, 30 obstacles, 200 walking bodies and `shot_count` shots, drawn from `rng`.
    static PhysicsArena make(int shot_count, Rng& rng) {
        PhysicsArena arena;
        arena.boxes = {Rect2{-20, -20, WIDTH + 40, 40}, Rect2{-20, HEIGHT - 20, WIDTH + 40, 40},
                       Rect2{-20, -20, 40, HEIGHT + 40}, Rect2{WIDTH - 20, -20, 40, HEIGHT + 40}};
        for (int i = 0; i < 30; ++i) arena.boxes.push_back(Rect2{random_point(rng), Vec2{32, 32}});
        for (int i = 0; i < 200; ++i) {
            Vec2 at = random_point(rng);
            arena.walkers.push_back({at, Vec2::from_angle(rng.randf() * TAU) * WALKER_SPEED});
        }
        for (int i = 0; i < shot_count; ++i) {
            Vec2 at = random_point(rng);
            arena.shots.push_back({at, Vec2::from_angle(rng.randf() * TAU) * SHOT_SPEED});
        }
        return arena;
    }

    static PhysicsArena make(int shot_count) {
        Rng rng;
        rng.set_state(SEED);
        return make(shot_count, rng);
    }

    static constexpr uint64_t SEED = 7;
};

}  // namespace qv::bench
