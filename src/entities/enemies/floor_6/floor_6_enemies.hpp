#pragma once

#include "entities/enemies/enemy.hpp"

namespace qv {

// The regular enemies of floor 6: settings and steps of each kind.

// Stalks the arena and hurls fire at the nearest player.
class DemonEnemy final : public Enemy {
public:
    DemonEnemy();
};

// Keeps its distance, blinks elsewhere, then stands to cast.
class WarlockEnemy final : public Enemy {
public:
    WarlockEnemy();
};

// Holds the middle of the arena and throws a fan of three upward that turns back.
class GargoyleEnemy final : public Enemy {
public:
    GargoyleEnemy();
};

// Glides after the nearest player and shoots at the end of each long approach.
class SuccubusEnemy final : public Enemy {
public:
    SuccubusEnemy();
};

// Rushes the nearest player, shooting, then charges.
class FireElementalEnemy final : public Enemy {
public:
    FireElementalEnemy();
};

}  // namespace qv
