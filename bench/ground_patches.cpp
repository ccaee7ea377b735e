#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/catalog.hpp"
#include "effects/flame_trail.hpp"
#include "engine/physics/shape.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"

namespace qv {
namespace {

// 300 flame patches of a player laid in a band across a room where 50 enemies stand, some in
// the fire; 600 frames of 1/60 s, each with its physics tick. The figure is the cost of one frame;
// the live cap keeps 250 of the 300 burning.
void BM_FlameTrailTicks(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / "quelvaris-bench-patches";
    Services services(data);
    register_catalog(assets());
    SceneTree tree;
    auto* arena = tree.root().add_child(make_node<Node2D>("Battlefield"));
    game().state.players.emplace_back();
    auto* player = arena->add_child(make_node<Player>());
    player->state = PlayerStateHandle::for_player_number(1);
    player->set_position({960, 60});
    for (int i = 0; i < 50; ++i) {
        auto enemy = make_node<Enemy>();
        enemy->add_shape(Shape::circle(14));
        enemy->set_collision_layer(layer_bit(CollisionLayers::ENEMIES));
        enemy->set_collision_mask(0);
        enemy->max_hit_points = 1 << 30;
        enemy->hit_points = 1 << 30;
        enemy->set_position({120.0f + (i % 25) * 70.0f, 500.0f + (i / 25) * 40.0f});
        arena->add_child(std::move(enemy));
    }
    // A band 1500 px long, two rows deep: a dash or two of trail.
    for (int i = 0; i < 300; ++i) {
        auto patch = make_node<FlameTrail>();
        patch->player = player;
        patch->duration = 1e9;
        patch->set_position({100.0f + (i % 150) * 10.0f, 505.0f + (i / 150) * 30.0f});
        arena->add_child(std::move(patch));
    }
    tree.flush_deferred();
    for (auto _ : state) {
        tree.physics_tick(1.0 / 60.0);
        tree.process_frame(1.0 / 60.0);
        tree.flush_deferred();
    }
    state.counters["patches"] = static_cast<double>(tree.system<FlameTrail::Registry>().live_count());
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_FlameTrailTicks)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace qv
