/*
 * Times physics ticks in a room put together by hand, where 2,200 shots turn among 50 enemies. The
 * services and the catalog come first, since the weapons are assembled from resource names; walls,
 * enemies, the player and two weapons follow. The shots come last because each is set up from one
 * of those weapons. Shots created over the event bus land in the same layer as the ones placed by
 * hand, so the final count covers both.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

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
#include "services/services.hpp"
#include "utils/handoff.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile.hpp"
#include "weapon/projectile_emitters/basic_projectile.hpp"
#include "weapon/projectile_motions/turning_motions.hpp"

namespace qv {
namespace {

// A walled 1920 x 1080 room with 50 enemies, 200 player shots and 2,000 enemy shots, each shot
// moved by a straight and a curve motion so that it circles between the bodies for ever; one
// physics tick at 60 ticks a second.
void BM_WeaponTick(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / "quelvaris-bench";
    Services services(data);
    register_catalog(assets());
    SceneTree tree;
    auto* arena = tree.root().add_child(make_node<Node2D>("Battlefield"));
    auto* layer = arena->add_child(make_node<Node2D>("Projectiles"));
    event_bus().create_projectile.connect(arena, [layer](Handoff<Node2D>& handoff) {
        // Taking the shot moves its ownership here, and an empty handoff is passed over. The add
        // is deferred because a shot may be created in the middle of a tick.
        if (auto shot = handoff.take()) layer->add_child_deferred(std::move(shot));
    });
    auto wall = [&](Rect2 rect) {
        auto body = make_node<StaticBody>("Wall");
        // The body is placed by its middle and the rectangle lies around it: the top wall, from
        // (-20, -20) and 1960 x 20, gets its centre at (960, -10).
        body->set_position(rect.get_center());
        body->add_shape(Shape::rectangle(rect.size));
        body->set_collision_mask(0);
        arena->add_child(std::move(body));
    };
    // The walls lie just outside the room. Top and bottom are 40 px wider than it, which closes
    // the corners.
    wall({-20, -20, 1960, 20});
    wall({-20, 1080, 1960, 20});
    wall({-20, 0, 20, 1080});
    wall({1920, 0, 20, 1080});
    for (int i = 0; i < 50; ++i) {
        auto enemy = make_node<Enemy>();
        enemy->add_shape(Shape::circle(18));
        enemy->set_collision_layer(layer_bit(4));
        enemy->set_collision_mask(layer_bit(1));
        // Ten to a row by whole-number division: enemy 23 is in column 3 of row 2, at (680, 510).
        enemy->set_position({200.0f + (i % 10) * 160.0f, 150.0f + (i / 10) * 180.0f});
        arena->add_child(std::move(enemy));
    }
    // The record is added before the player's handle is made, as the handle refers to it by
    // number.
    game().state.players.emplace_back();
    auto* player = arena->add_child(make_node<Player>());
    player->state = PlayerStateHandle::for_player_number(1);
    player->set_position({960, 540});

    auto make_weapon = [&](Node* owner, bool players) {
        auto weapon = make_node<ModularWeapon>();
        weapon->set_emitter_configuration("weapon/FiringConfigurations/Straight1Configuration");
        weapon->set_projectile_emitter("weapon/ProjectileEmitters/BasicEmitter");
        weapon->add_motion("weapon/ProjectileMotions/StraightMotion");
        weapon->add_motion("weapon/ProjectileMotions/CurveMotion");
        // The cast is unchecked and relies on the curve motion being the one added last; another
        // motion after it would break this line.
        static_cast<CurveMotion&>(*weapon->projectile_motions.back()).rotation_per_second = 12.0;
        // A very long range, like the huge limits given to the shots below, keeps them from
        // running out during the measurement.
        weapon->max_distance = 100000.0;
        auto* placed = owner->add_child(std::move(weapon));
        if (players) placed->player = player;
        return placed;
    };
    auto* player_weapon = make_weapon(player, true);
    auto* enemy_weapon = make_weapon(arena, false);
    enemy_weapon->set_position({960, 540});
    for (int i = 0; i < 2200; ++i) {
        ModularWeapon* weapon = i < 200 ? player_weapon : enemy_weapon;
        // Circles of about 54 px around points between the enemies.
        Vec2 centre{280.0f + (i % 9) * 160.0f, 240.0f + ((i / 9) % 5) * 180.0f};
        auto shot = make_node<BasicProjectile>();
        shot->setup(weapon, centre, Vec2::from_angle(i * 0.7), 1e9, false, 0);
        shot->max_time = 1e12;
        layer->add_child(std::move(shot));
    }
    // Carries out what the set-up put off, so the first timed tick does not pay for it.
    tree.flush_deferred();
    for (auto _ : state) tree.physics_tick(1.0 / 60.0);
    state.counters["shots"] = static_cast<double>(layer->get_child_count());
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WeaponTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
