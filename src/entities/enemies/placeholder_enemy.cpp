/*
 * Picks a boss or a regular look and stats by the sign of one number, then gives both the same
 * walk.
 */
#include "entities/enemies/placeholder_enemy.hpp"

namespace qv {

PlaceholderEnemy::PlaceholderEnemy(int boss_hit_points) {
    if (boss_hit_points > 0) {
        boss_name = BOSS_NAME;
        max_hit_points = boss_hit_points;
        speed = 70;
        set_look("golem", 4);
    } else {
        speed = 60;
        set_look("ghost", 4);
    }
    // Shared by both branches.
    _patterns.push_back(_move_pattern(1.0, 1.0));
}

}  // namespace qv
