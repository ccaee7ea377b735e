/*
 * Defines the bullet family mostly as data: each class passes its own static LOOK to
 * BasicProjectile, which does the work. Fields left out keep BulletLook's defaults, such as facing
 * the direction, taking the enemy look and a radius of 6. Designated initializers must follow the
 * order in which BulletLook declares its fields. BasicProjectile keeps a reference to the LOOK, so
 * it has to stay static.
 */
#pragma once

#include "weapon/projectile_emitters/basic_projectile.hpp"

namespace qv {

// The bullets of the emitter family besides the basic and energy-ball ones: each is the basic
// bullet with its own look, turning and ending.

class BoneProjectile final : public BasicProjectile {
public:
    // With enemy_look off, an enemy's bone looks like a player's and has_enemy_look() stays false.
    // The spin is about 1.9 turns a second.
    static constexpr BulletLook LOOK{.name = "BoneProjectile", .picture = "bone_projectile", .enemy_look = false,
                                     .faces_direction = false, .spin = 12.0, .radius = 7.0f};
    BoneProjectile() : BasicProjectile(LOOK) {}
};

class BoomerangProjectile final : public BasicProjectile {
public:
    // There is no enemy picture, so an enemy's boomerang keeps this one and is told apart by tint
    // and drawing order.
    static constexpr BulletLook LOOK{.name = "BoomerangProjectile", .picture = "boomerang_projectile",
                                     .enemy_tint = "#ff3427", .faces_direction = false, .spin = 14.0, .radius = 8.0f};
    BoomerangProjectile() : BasicProjectile(LOOK) {}
};

class BubbleProjectile final : public BasicProjectile {
public:
    // Bursts on a miss just as on a hit.
    static constexpr BulletLook LOOK{.name = "BubbleProjectile", .picture = "bubble_projectile",
                                     .enemy_tint = "#ff3427", .misses_animate = true, .radius = 7.0f};
    BubbleProjectile() : BasicProjectile(LOOK) {}
};

// Tinted as an enemy's only in runs where someone plays the banker, whose coins they echo.
class CoinProjectile final : public BasicProjectile {
public:
    // Being round on screen at a random angle, it neither turns to its flight nor spins, and it
    // shrinks on hits and misses alike.
    static constexpr BulletLook LOOK{.name = "CoinProjectile", .picture = "coin_projectile", .enemy_tint = "#ff9453",
                                     .faces_direction = false, .random_start_angle = true,
                                     .end = BulletLook::End::shrink};
    CoinProjectile() : BasicProjectile(LOOK) {}

protected:
    // Asked once as the bullet is placed; a no drops only the tint, and the raised drawing order
    // remains.
    bool _takes_enemy_tint() const override;
};

// Drops a flame trail on the ground at every physics tick of its flight.
class FireArrowProjectile final : public BasicProjectile {
public:
    static constexpr const char* FLAME_TRAIL_PATH = "effects/FlameTrail";
    static constexpr double TRAIL_INTERVAL = 0.016;
    // It has neither enemy picture nor tint, so an enemy's arrow differs only in being drawn
    // higher.
    static constexpr BulletLook LOOK{.name = "FireArrowProjectile", .picture = "fire_arrow_projectile", .radius = 5.0f};
    FireArrowProjectile() : BasicProjectile(LOOK) {}

protected:
    void physics_process(double delta) override;

private:
    // Flight time in seconds since the last trail; it goes back to zero without carrying the
    // excess over.
    double trail_delta_ = 0.0;
};

class NailProjectile final : public BasicProjectile {
public:
    // Shrinks at its end and looks the same whoever fires it.
    static constexpr BulletLook LOOK{.name = "NailProjectile", .picture = "nail_projectile", .enemy_look = false,
                                     .end = BulletLook::End::shrink, .radius = 4.0f};
    NailProjectile() : BasicProjectile(LOOK) {}
};

class RubberDuckProjectile final : public BasicProjectile {
public:
    // Keeps the random angle it starts with, since it neither faces its direction nor spins.
    static constexpr BulletLook LOOK{.name = "RubberDuckProjectile", .picture = "rubber_duck_projectile",
                                     .enemy_look = false, .faces_direction = false, .random_start_angle = true,
                                     .misses_animate = true, .radius = 8.0f};
    RubberDuckProjectile() : BasicProjectile(LOOK) {}
};

class ShurikenProjectile final : public BasicProjectile {
public:
    // An enemy's gets another picture but no tint. The picture spins at about 2.9 turns a second.
    static constexpr BulletLook LOOK{.name = "ShurikenProjectile", .picture = "shuriken_projectile",
                                     .enemy_picture = "enemy_shuriken_projectile", .faces_direction = false,
                                     .spin = 18.0, .end = BulletLook::End::shrink};
    ShurikenProjectile() : BasicProjectile(LOOK) {}
};

}  // namespace qv
