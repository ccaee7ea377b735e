#pragma once

#include "entities/enemies/enemy.hpp"

namespace qv {

// The regular enemies of floor 2: settings and steps of each kind.

// Trots after the nearest player, then charges at it.
class GoblinBoarRiderEnemy final : public Enemy {
public:
    GoblinBoarRiderEnemy();
};

// A hopping pumpkin that spits a seed at the end of each hop.
class PumpkinEnemy final : public Enemy {
public:
    PumpkinEnemy();
};

// Wanders and casts a bolt at the nearest player.
class FishfolkShamanEnemy final : public Enemy {
public:
    FishfolkShamanEnemy();
};

// Darts away, then stands to shoot.
class FoxEnemy final : public Enemy {
public:
    FoxEnemy();
};

}  // namespace qv
