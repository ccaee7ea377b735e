#pragma once

#include "entities/enemies/enemy.hpp"

namespace qv {

// The regular enemies of floor 3: settings and steps of each kind.

// Walks up, then a burst of ten shots, aimed again for each.
class BubblemancerEnemy final : public Enemy {
public:
    BubblemancerEnemy();
};

// Wanders, then stands still to cast.
class ElvenWizardessEnemy final : public Enemy {
public:
    ElvenWizardessEnemy();
};

// A small flitting dragon: darts about the arena and breathes a spark at the nearest player.
class FaerieDragonEnemy final : public Enemy {
public:
    FaerieDragonEnemy();
};

// Holds the middle of the arena and looses a spread of arrows upward.
class OrcHunterEnemy final : public Enemy {
public:
    OrcHunterEnemy();
};

// Drifts about trailing ink puddles and throws fans of three at the nearest player.
class InkbenderEnemy final : public Enemy {
public:
    InkbenderEnemy();

protected:
    void _on_placement() override;
};

}  // namespace qv
