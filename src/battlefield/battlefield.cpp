#include "battlefield/battlefield.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/rng.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"

namespace qv {

void Battlefield::enter_tree() {
    Node2D::enter_tree();
    event_bus().add_enemy_attraction_point.connect(this, &Battlefield::_on_add_enemy_attraction_point);
    event_bus().remove_enemy_attraction_point.connect(this, &Battlefield::_on_remove_enemy_attraction_point);
}

void Battlefield::_on_remove_enemy_attraction_point(Vec2 point) {
    auto found = std::find(enemy_attraction_points.begin(), enemy_attraction_points.end(), point);
    if (found != enemy_attraction_points.end()) enemy_attraction_points.erase(found);
}

Vec2 Battlefield::get_random_position(bool allow_player_pos, bool allow_enemy_pos) const {
    std::vector<Vec2> avoided;
    if (!allow_player_pos) {
        for (const WeakRef<Player>& player : players) {
            if (Player* body = player.get()) avoided.push_back(body->get_global_position());
        }
    }
    if (!allow_enemy_pos) {
        for (const WeakRef<Enemy>& enemy : enemies) {
            if (Enemy* body = enemy.get()) avoided.push_back(body->get_global_position());
        }
    }
    Rng& rng = global_rng();
    const Vec2 low = arena_borders.position + Vec2{RANDOM_POSITION_MARGIN, RANDOM_POSITION_MARGIN};
    const Vec2 high = arena_borders.end() - Vec2{RANDOM_POSITION_MARGIN, RANDOM_POSITION_MARGIN};
    Vec2 point;
    for (int draw = 0; draw < MAX_RANDOM_DRAWS; ++draw) {
        point = {static_cast<float>(rng.randf_range(low.x, high.x)), static_cast<float>(rng.randf_range(low.y, high.y))};
        bool free = !point.is_zero();
        for (Vec2 body : avoided) {
            free = free && point.distance_squared_to(body) >= RANDOM_POSITION_CLEARANCE * RANDOM_POSITION_CLEARANCE;
        }
        if (free) break;
    }
    return point;
}

Vec2 Battlefield::get_enemy_attraction(Vec2 position) const {
    if (enemy_attraction_points.empty()) return {};
    Vec2 sum;
    for (Vec2 point : enemy_attraction_points) {
        const double distance = position.distance_squared_to(point);
        sum += position.direction_to(point) *
               (ENEMY_ATTRACTION_STRENGTH * (1.0 - std::min(1.0, distance / (ATTRACTION_RANGE * ATTRACTION_RANGE))));
    }
    return sum.limit_length(static_cast<float>(ENEMY_ATTRACTION_CAP));
}

void Battlefield::add_enemy(std::unique_ptr<Enemy> enemy, bool with_spawn_animation) {
    if (!enemy) return;
    enemies.emplace_back(enemy.get());
    Enemy* added = enemy.get();
    add_child_deferred(std::move(enemy));
    if (with_spawn_animation) {
        WeakRef<Enemy> arriving(added);
        call_deferred([arriving] {
            if (Enemy* placed = arriving.get()) placed->play_appear_animation();
        });
    }
}

}  // namespace qv
