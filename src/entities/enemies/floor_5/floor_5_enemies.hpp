#pragma once

#include "entities/enemies/enemy.hpp"

namespace qv {

// The regular enemies of floor 5: settings and steps of each kind.

// Presses on, a shot after a long stride and another after a short one.
class LizardfolkWarriorEnemy final : public Enemy {
public:
    LizardfolkWarriorEnemy();
};

// Runs at the nearest player, vanishes to somewhere else and shoots as it lands.
class RatfolkRogueEnemy final : public Enemy {
public:
    RatfolkRogueEnemy();
};

// Skitters about the arena, spitting at the end of each run.
class SpiderEnemy final : public Enemy {
public:
    SpiderEnemy();
};

// Flies off, then a burst of eight shots while still fleeing.
class WingedKoboldEnemy final : public Enemy {
public:
    WingedKoboldEnemy();
};

// Keeps away and casts a cone of four that turns back at its middle.
class OrcWarlockEnemy final : public Enemy {
public:
    OrcWarlockEnemy();
};

}  // namespace qv
