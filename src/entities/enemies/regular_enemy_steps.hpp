#pragma once

#include <vector>

#include "engine/core/vec2.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/enemies/enemy_pattern.hpp"

namespace qv::regular_steps {

// The words the regular enemies' step tables are written in. Each binds to its enemy, which owns
// the steps, so the enemy outlives every call.

inline EnemyPattern::Direction chase(Enemy& enemy) {
    return [&enemy] { return enemy._get_direction_to_nearest_player(); };
}
inline EnemyPattern::Direction flee(Enemy& enemy) {
    return [&enemy] { return enemy._get_direction_opposite_to_nearest_player(); };
}
inline EnemyPattern::Direction wander(Enemy& enemy) {
    return [&enemy] { return enemy._get_direction_to_aleatory_position(); };
}
inline EnemyPattern::Direction centre(Enemy& enemy, Vec2 adjustment = {}) {
    return [&enemy, adjustment] { return enemy._get_direction_to_center(adjustment); };
}
inline EnemyPattern::Direction stand(Enemy& enemy) {
    return [&enemy] { return enemy._dont_move(); };
}

inline EnemyPattern::Action shoot(Enemy& enemy) {
    return [&enemy] { enemy._shoot_nearest_player(); };
}
inline EnemyPattern::Action teleport(Enemy& enemy) {
    return [&enemy] { enemy._teleport_aleatory(); };
}
inline EnemyPattern::Action charge(Enemy& enemy) {
    return [&enemy] { enemy._charge(); };
}
inline EnemyPattern::Action stop(Enemy& enemy) {
    return [&enemy] { enemy._stop_charge(); };
}
// A fan aimed at the nearest player once, as it starts.
inline EnemyPattern::Action aimed_fan(Enemy& enemy, int number, bool reverse_at_middle = false) {
    return [&enemy, number, reverse_at_middle] {
        enemy._fire_angle(number, reverse_at_middle, nullptr, enemy._get_direction_to_nearest_player());
    };
}
// A fan around straight up.
inline EnemyPattern::Action upward_fan(Enemy& enemy, int number, bool reverse_at_middle = false) {
    return [&enemy, number, reverse_at_middle] { enemy._fire_angle(number, reverse_at_middle, nullptr, {0, -1}); };
}

// The same step `times` times in a row.
inline void repeat(std::vector<EnemyPattern>& steps, const EnemyPattern& step, int times) {
    for (int i = 0; i < times; ++i) steps.push_back(step);
}

}  // namespace qv::regular_steps
