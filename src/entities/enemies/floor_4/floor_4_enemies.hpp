#pragma once

#include "entities/enemies/enemy.hpp"

namespace qv {

// The regular enemies of floor 4: settings and steps of each kind.

// Shambles after the nearest player, shooting at the end of each step.
class DwarfZombieEnemy final : public Enemy {
public:
    DwarfZombieEnemy();
};

// Paces either side of the centre, shooting, behind two shields.
class GoblinShamanEnemy final : public Enemy {
public:
    GoblinShamanEnemy();

protected:
    void _on_placement() override;
};

// Hunts the nearest player and throws a fan of three upward.
class GhoulEnemy final : public Enemy {
public:
    GhoulEnemy();
};

// Backs off shooting, closes in shooting, then charges.
class ImpEnemy final : public Enemy {
public:
    ImpEnemy();
};

}  // namespace qv
