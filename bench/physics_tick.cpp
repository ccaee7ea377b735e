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

namespace qv {
namespace {

constexpr float ARENA_WIDTH = 1280.0f;
constexpr float ARENA_HEIGHT = 720.0f;
constexpr double TICK = 1.0 / 60.0;

// A projectile as the game moves them: one sweep per tick, bouncing so the count holds.
class Shot : public PhysicsBody {
public:
    Shot(Vec2 position, Vec2 velocity) : velocity_(velocity) {
        set_position(position);
        set_collision_layer(layer_bit(5));
        set_collision_mask(layer_bit(1) | layer_bit(4));
        add_shape(Shape::circle(4.0f));
        set_physics_process(true);
    }

protected:
    void physics_process(double delta) override {
        if (std::optional<KinematicCollision> hit = move_and_collide(velocity_ * delta)) {
            velocity_ = velocity_.bounce(hit->normal);
            // One caught inside a body stands for a spent shot and a fresh one elsewhere.
            if (hit->started_inside()) set_position(Vec2{640, 360} + velocity_ * 0.2);
        }
    }

private:
    Vec2 velocity_;
};

class Walker : public CharacterBody {
public:
    Walker(Vec2 position, Vec2 start_velocity) {
        set_position(position);
        set_collision_layer(layer_bit(4));
        set_collision_mask(layer_bit(1));
        add_shape(Shape::circle(12.0f));
        velocity = start_velocity;
        heading_ = start_velocity;
        set_physics_process(true);
    }

protected:
    void physics_process(double delta) override {
        velocity = heading_;
        if (move_and_slide(delta)) heading_ = heading_.bounce(get_last_slide_collision()->normal);
    }

private:
    Vec2 heading_;
};

void add_box(Node& root, Rect2 rect) {
    auto* wall = root.add_child(make_node<StaticBody>());
    wall->set_collision_layer(layer_bit(1));
    wall->set_collision_mask(0);
    wall->set_position(rect.get_center());
    wall->add_shape(Shape::rectangle(rect.size));
}

Vec2 random_point(Rng& rng) {
    return {rng.randf_range(60.0, ARENA_WIDTH - 60.0), rng.randf_range(60.0, ARENA_HEIGHT - 60.0)};
}

// An arena: four walls, 30 obstacles, 200 walking bodies.
void build_arena(SceneTree& tree, Rng& rng) {
    Node& root = tree.root();
    add_box(root, Rect2{-20, -20, ARENA_WIDTH + 40, 40});
    add_box(root, Rect2{-20, ARENA_HEIGHT - 20, ARENA_WIDTH + 40, 40});
    add_box(root, Rect2{-20, -20, 40, ARENA_HEIGHT + 40});
    add_box(root, Rect2{ARENA_WIDTH - 20, -20, 40, ARENA_HEIGHT + 40});
    for (int i = 0; i < 30; ++i) add_box(root, Rect2{random_point(rng), Vec2{32, 32}});
    for (int i = 0; i < 200; ++i) {
        root.add_child(make_node<Walker>(random_point(rng), Vec2::from_angle(rng.randf() * TAU) * 120.0));
    }
}

void add_shots(SceneTree& tree, Rng& rng, int count) {
    for (int i = 0; i < count; ++i) {
        tree.root().add_child(make_node<Shot>(random_point(rng), Vec2::from_angle(rng.randf() * TAU) * 650.0));
    }
}

// One physics tick: every shot sweeps once against walls and bodies, every body slides.
void BM_PhysicsTick(benchmark::State& state) {
    SceneTree tree;
    Rng rng;
    rng.set_state(7);
    build_arena(tree, rng);
    add_shots(tree, rng, static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) tree.physics_tick(TICK);
    for (auto _ : state) tree.physics_tick(TICK);
    state.counters["objects"] = static_cast<double>(tree.system<PhysicsWorld>().get_object_count());
}
BENCHMARK(BM_PhysicsTick)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The same with 200 areas (explosions, rings, hit boxes) following the bodies' overlaps.
void BM_PhysicsTickWithAreas(benchmark::State& state) {
    SceneTree tree;
    Rng rng;
    rng.set_state(7);
    build_arena(tree, rng);
    add_shots(tree, rng, static_cast<int>(state.range(0)));
    for (int i = 0; i < 200; ++i) {
        auto* area = tree.root().add_child(make_node<Area>());
        area->set_collision_layer(0);
        area->set_collision_mask(layer_bit(4));
        area->set_position(random_point(rng));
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
    rng.set_state(7);
    build_arena(tree, rng);
    add_shots(tree, rng, 5000);
    tree.physics_tick(TICK);
    PhysicsWorld& world = tree.system<PhysicsWorld>();
    std::vector<Vec2> starts, ends;
    for (int i = 0; i < 100; ++i) {
        starts.push_back(random_point(rng));
        ends.push_back(starts.back() + Vec2::from_angle(rng.randf() * TAU) * 500.0);
    }
    int hits = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < starts.size(); ++i) {
            hits += world.intersect_ray(starts[i], ends[i], layer_bit(1) | layer_bit(4)).has_value() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RayQueries)->Unit(benchmark::kMicrosecond);

// A laser: 100 short sweeps of one tracer in one tick.
void BM_LaserTrace(benchmark::State& state) {
    SceneTree tree;
    Rng rng;
    rng.set_state(7);
    build_arena(tree, rng);
    auto* tracer = tree.root().add_child(make_node<PhysicsBody>());
    tracer->set_collision_mask(layer_bit(1) | layer_bit(4));
    tracer->add_shape(Shape::circle(2.0f));
    tree.physics_tick(TICK);
    for (auto _ : state) {
        tracer->set_position({ARENA_WIDTH / 2, ARENA_HEIGHT / 2});
        Vec2 direction = Vec2::from_angle(0.3);
        for (int i = 0; i < 100; ++i) {
            if (std::optional<KinematicCollision> hit = tracer->move_and_collide(direction * 10.0)) {
                direction = direction.bounce(hit->normal);
            }
        }
    }
}
BENCHMARK(BM_LaserTrace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
