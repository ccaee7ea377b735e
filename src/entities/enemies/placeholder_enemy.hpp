#pragma once

#include "entities/enemies/enemy.hpp"

namespace qv {

// Stands in for a kind that is not built yet so that its rooms can be fought: it walks at the
// nearest player and nothing more. A boss's stand-in has the boss's hit points and a banner name.
// It is named after the kind it stands for.
class PlaceholderEnemy final : public Enemy {
public:
    static constexpr const char* BOSS_NAME = "PLACEHOLDER_BOSS";
    // Bosses have hit points; a regular kind keeps the default.
    static constexpr int REGULAR = 0;

    explicit PlaceholderEnemy(int boss_hit_points = REGULAR);
};

}  // namespace qv
