#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "content/catalog.hpp"
#include "engine/physics/shape.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/player_state_handle.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"
#include "utils/handoff.hpp"

namespace qv {
namespace {

constexpr int ENEMIES = 60;
constexpr int FRAMES = 600;

// Three steps: walk at the player, a charge, a walk away; fire shots on the way when asked.
class BenchEnemy : public Enemy {
public:
    explicit BenchEnemy(bool shoots) {
        max_hit_points = 1000000;
        _patterns.push_back(_move_pattern(0.8, 1.2, shoots ? EnemyPattern::Action([this] { _shoot_nearest_player(); }) : nullptr));
        _patterns.push_back(EnemyPattern(0.5, 0.7, [this] { return _get_direction_to_nearest_player(); }, [this] { _charge(); },
                                         [this] { _stop_charge(); }));
        _patterns.push_back(EnemyPattern(0.8, 1.2, [this] { return _get_direction_opposite_to_nearest_player(); },
                                         shoots ? EnemyPattern::Action([this] { _fire_angle(3, false, nullptr, {1, 0}); })
                                                : nullptr));
    }
};

// A walled 1920 x 1080 arena with one player and 60 enemies walking 3-step patterns, each hit
// every half second with poison, fire and bleeding so their stacks stay full; one frame of 1/60 s
// per iteration, 600 in all. Without shots the figure is the enemies' own work (movement, steps,
// damage over time, numbers) plus one player; with shots their weapons and shots come on top.
void run(benchmark::State& state, bool shoots) {
    auto data = std::filesystem::temp_directory_path() / "quelvaris-bench-enemies";
    Services services(data);
    register_catalog(assets());
    SceneTree tree;
    services.attach(tree);
    auto* arena = tree.root().add_child(make_node<Battlefield>(Battlefield::Start::bare));
    arena->arena_borders = Rect2(0, 0, 1920, 1080);
    Node2D* shots = &arena->projectiles();
    auto wall = [&](Rect2 rect) {
        auto body = make_node<StaticBody>("Wall");
        body->set_position(rect.get_center());
        body->add_shape(Shape::rectangle(rect.size));
        body->set_collision_layer(layer_bit(CollisionLayers::WALLS));
        body->set_collision_mask(0);
        arena->add_child(std::move(body));
    };
    wall({-20, -20, 1960, 20});
    wall({-20, 1080, 1960, 20});
    wall({-20, 0, 20, 1080});
    wall({1920, 0, 20, 1080});
    auto& players = services.game().state.players;
    players.emplace_back();
    players.back().hit_points = 1000000;
    auto* player = arena->add_child(make_node<Player>());
    player->state = PlayerStateHandle::for_player_number(1);
    player->set_position({960, 540});
    arena->players.emplace_back(player);
    std::vector<Enemy*> enemies;
    for (int i = 0; i < ENEMIES; ++i) {
        auto enemy = make_node<BenchEnemy>(shoots);
        enemy->set_position({100.0f + (i % 12) * 150.0f, 120.0f + (i / 12) * 200.0f});
        Enemy* placed = arena->add_child(std::move(enemy));
        arena->enemies.emplace_back(placed);
        enemies.push_back(placed);
    }
    tree.flush_deferred();
    int frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) {
            for (Enemy* enemy : enemies) enemy->hurt({.poison_damage = 25, .fire_damage = 35, .bleeding_damage = 20});
        }
        tree.frame(1.0 / 60.0);
        ++frame;
    }
    state.counters["shots"] = static_cast<double>(shots->get_child_count());
    state.counters["texts"] = static_cast<double>(arena->effects_above().get_child_count() +
                                                  arena->effects_below().get_child_count() +
                                                  arena->entities().get_child_count());
    arena->queue_free();
    tree.flush_deferred();
    std::filesystem::remove_all(data);
}

void BM_EnemiesFrame(benchmark::State& state) { run(state, false); }
void BM_EnemiesFrameWithShots(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_EnemiesFrame)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemiesFrameWithShots)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
