/*
 * Times the physics world in four benchmarks, each on a scene tree filled with the same kind of
 * arena. A benchmark seeds its own generator with the shared seed, builds the arena and runs one
 * or ten ticks untimed before its loop starts. What is timed is then whole ticks, ray queries
 * against a still world, or sweeps of a single body. Positions drawn for areas and rays come from
 * the generator that was passed to the arena, so the order of the calls is part of the set-up.
 */
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/scene/scene_tree.hpp"
#include "physics_arena.hpp"
#include "physics_arena_nodes.hpp"

namespace qv {
namespace {

constexpr float ARENA_WIDTH = bench::PhysicsArena::WIDTH;
constexpr float ARENA_HEIGHT = bench::PhysicsArena::HEIGHT;
constexpr double TICK = bench::PhysicsArena::TICK;

Vec2 random_point(Rng& rng) { return bench::PhysicsArena::random_point(rng); }

// An arena: four walls, 30 obstacles, 200 walking bodies and `shots` shots.
void build_arena(SceneTree& tree, Rng& rng, int shots, bench::PhysicsArena::Counts& counts) {
    bench::place_arena(tree, bench::PhysicsArena::make(shots, rng), &counts);
}

// One physics tick: every shot sweeps once against walls and bodies, every body slides.
void BM_PhysicsTick(benchmark::State& state) {
    SceneTree tree;
    Rng rng;
    rng.set_state(bench::PhysicsArena::SEED);
    bench::PhysicsArena::Counts counts;
    build_arena(tree, rng, static_cast<int>(state.range(0)), counts);
    // Ten untimed ticks keep the first-tick work out of the measurement. The timed ticks carry on
    // from there: the arena is not rebuilt between iterations.
    for (int i = 0; i < 10; ++i) tree.physics_tick(TICK);
    for (auto _ : state) tree.physics_tick(TICK);
    // Read after the loop, so it is the count at the end of the run.
    state.counters["objects"] = static_cast<double>(tree.system<PhysicsWorld>().get_object_count());
}
// The argument is the number of shots, read through state.range(0); each of the three sizes builds
// an arena of its own.
BENCHMARK(BM_PhysicsTick)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The same with 200 areas (explosions, rings, hit boxes) following the bodies' overlaps.
void BM_PhysicsTickWithAreas(benchmark::State& state) {
    SceneTree tree;
    Rng rng;
    rng.set_state(bench::PhysicsArena::SEED);
    bench::PhysicsArena::Counts counts;
    build_arena(tree, rng, static_cast<int>(state.range(0)), counts);
    for (int i = 0; i < 200; ++i) {
        auto* area = tree.root().add_child(make_node<Area>());
        // On no layer itself, an area is not something the others can look for; it only looks for
        // layer 4.
        area->set_collision_layer(0);
        area->set_collision_mask(layer_bit(4));
        area->set_position(random_point(rng));
        // The radius is drawn after the position, so swapping the two steps would change the
        // layout for the seed.
        area->add_shape(Shape::circle(rng.randf_range(20.0, 120.0)));
    }
    for (int i = 0; i < 10; ++i) tree.physics_tick(TICK);
    for (auto _ : state) tree.physics_tick(TICK);
}
BENCHMARK(BM_PhysicsTickWithAreas)->Arg(5000)->Unit(benchmark::kMicrosecond);

// 100 rays of 500 px across the arena (line warnings, lasers' first look).
void BM_RayQueries(benchmark::State& state) {
    SceneTree tree;
    Rng rng;
    rng.set_state(bench::PhysicsArena::SEED);
    bench::PhysicsArena::Counts counts;
    build_arena(tree, rng, 5000, counts);
    // The last tick: the loop below only asks questions, so each pass meets the bodies in the same
    // places.
    tree.physics_tick(TICK);
    PhysicsWorld& world = tree.system<PhysicsWorld>();
    std::vector<Vec2> starts, ends;
    for (int i = 0; i < 100; ++i) {
        starts.push_back(random_point(rng));
        // The end lies 500 px from the start in a random direction and is not held inside the
        // arena: from x = 10, a ray pointing left ends at x = -490.
        ends.push_back(starts.back() + Vec2::from_angle(rng.randf() * TAU) * 500.0);
    }
    int hits = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < starts.size(); ++i) {
            hits += world.intersect_ray(starts[i], ends[i], layer_bit(1) | layer_bit(4)).has_value() ? 1 : 0;
        }
    }
    // Using the sum keeps the compiler from dropping the queries as dead code.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RayQueries)->Unit(benchmark::kMicrosecond);

// A laser: 100 short sweeps of one tracer in one tick.
void BM_LaserTrace(benchmark::State& state) {
    SceneTree tree;
    Rng rng;
    rng.set_state(bench::PhysicsArena::SEED);
    bench::PhysicsArena::Counts counts;
    build_arena(tree, rng, 0, counts);
    auto* tracer = tree.root().add_child(make_node<PhysicsBody>());
    tracer->set_collision_mask(layer_bit(1) | layer_bit(4));
    tracer->add_shape(Shape::circle(2.0f));
    tree.physics_tick(TICK);
    for (auto _ : state) {
        // Back to the middle with the same heading, or each iteration would trace another path
        // from where the last one ended.
        tracer->set_position({ARENA_WIDTH / 2, ARENA_HEIGHT / 2});
        Vec2 direction = Vec2::from_angle(0.3);
        for (int i = 0; i < 100; ++i) {
            // A step asks for 10 px, so the trace is at most 1,000 px long. After a hit the
            // heading is mirrored about the normal and the next step goes on from where the tracer
            // stopped; the rest of the blocked step is not made up.
            if (std::optional<KinematicCollision> hit = tracer->move_and_collide(direction * 10.0)) {
                direction = direction.bounce(hit->normal);
            }
        }
    }
}
BENCHMARK(BM_LaserTrace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
