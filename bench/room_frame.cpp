// One whole frame of a boss room: physics, update and drawing to the headless recorder, with
// four players firing at the nearest enemy, the boss, 29 regular enemies and all their shots.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "content/catalog.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/recording_render_device.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/enemies.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

constexpr int ENEMIES = 30;
constexpr int PLAYERS = 4;
constexpr double FRAME = 1.0 / 60.0;

void BM_BossRoomFrame(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / "quelvaris-bench-room";
    // Cleared before the services open it, so files left by an earlier run cannot change this one.
    std::filesystem::remove_all(data);
    Services services(data);
    register_catalog(assets());
    SceneTree tree;
    services.attach(tree);
    Game& run = services.game();
    std::vector<PlayerState> records(PLAYERS);
    for (PlayerState& record : records) {
        record.set_item_ids({item_id_v<BaseHeroItem>});
        // A million hit points make it unlikely that a player falls before the run is over.
        record.max_hit_points = 1000000;
        record.hit_points = 1000000;
    }
    run.start_new_run(records);
    // Seeded after the run has started, so nothing drawn during the start shifts the sequence, and
    // before the battlefield is made.
    run.random_gen.set_state(7);
    run.state.level = 10;
    // Level and room type must be in place before the battlefield enters the tree and starts from
    // them.
    run.state.room_type = RoomType::boss;
    auto* room = tree.root().add_child(make_node<Battlefield>());
    // The regular enemies of the floor join the boss.
    const auto kinds = Enemies::floor_kinds(1);
    // Counts from 1 because the boss takes one of the 30 places. The kinds are dealt in turn, so
    // the list must not be empty; with four kinds, index 5 would take kind 1.
    for (int index = 1; index < ENEMIES; ++index) {
        auto enemy = assets().instantiate_as<Enemy>(kinds[static_cast<size_t>(index) % kinds.size()]);
        enemy->max_hit_points = 100000000;
        room->add_enemy(std::move(enemy));
    }
    // Past the boss banner's pause, the enemies in their stride.
    for (int frame = 0; frame < 240; ++frame) tree.frame(FRAME);

    RecordingRenderDevice device;
    device.set_keep_vertices(false);
    Canvas canvas(device);
    CanvasRenderer renderer;
    // One untimed draw keeps first-use work, such as preparing pictures, out of the loop.
    canvas.begin();
    renderer.draw(tree, canvas);
    for (auto _ : state) {
        for (const WeakRef<Player>& entry : room->players) {
            if (Player* player = entry.get()) {
                Node2D* target = player->get_nearest_enemy();
                // With no enemy left the players fire straight up, since y grows downwards; the
                // weapons stay busy either way.
                const Vec2 aim = target ? player->get_global_position().direction_to(target->get_global_position()) : Vec2{0, -1};
                player->get_main_weapon().shoot(FRAME, aim);
            }
        }
        tree.frame(FRAME);
        canvas.begin();
        renderer.draw(tree, canvas);
        benchmark::DoNotOptimize(device.geometry_calls());
    }
    size_t alive = 0;
    // The references are weak, so an enemy that is gone yields null and is not counted.
    for (const WeakRef<Enemy>& enemy : room->enemies) alive += enemy.get() ? 1 : 0;
    state.counters["enemies"] = static_cast<double>(alive);
    state.counters["shots"] = static_cast<double>(room->projectiles().get_child_count());
    state.counters["items_drawn"] = static_cast<double>(renderer.item_count());
    // queue_free only asks for the removal; the flush carries it out here, while the services and
    // the run are still alive.
    room->queue_free();
    tree.flush_deferred();
    std::filesystem::remove_all(data);
}

// The fight changes as it goes on, so the length is fixed: 600 frames are ten seconds of play, the
// same stretch in each run.
BENCHMARK(BM_BossRoomFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
