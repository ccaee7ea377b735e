#pragma once

#include "entities/enemies/enemy.hpp"

namespace qv {

// The regular enemies of floor 1: settings and steps of each kind.

// A poisonous blob: creeps after the nearest player, spits once a step and leaves puddles.
class SlimeEnemy final : public Enemy {
public:
    SlimeEnemy();

protected:
    void _on_placement() override;
};

// A blood-red spider that keeps its distance, then stops to spit.
class BloodsilkEnemy final : public Enemy {
public:
    BloodsilkEnemy();
};

// A slow walking mushroom that shoots spores as it comes.
class FungalMonsterEnemy final : public Enemy {
public:
    FungalMonsterEnemy();
};

// Roams the arena and stings with a fan of three aimed as the fan starts.
class ScorpionEnemy final : public Enemy {
public:
    ScorpionEnemy();
};

}  // namespace qv
