#pragma once

#include <cstdint>

#include "engine/resources/resource.hpp"
#include "weapon/projectile_impact.hpp"

namespace qv {

class AssetRegistry;

// The impacts items add to weapons, by asset path. Their values live in the assets.

// A blast where the shot ends: every body entering it but the struck one.
class ExplosionImpact : public ResourceOf<ExplosionImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/ExplosionImpact";
    static constexpr const char* BOMB_PATH = "weapon/ProjectileImpacts/BombExplosionImpact";
    static constexpr const char* BIG_BOMB_PATH = "weapon/ProjectileImpacts/BigBombExplosionImpact";
    int explosion_damage = 300;
    // The blast's reach: the bigger bomb's is wider.
    float explosion_scale = 1.0f;

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// The lightning orb's burst: always crackles, whoever owns it.
class LightningOrbExplosionImpact : public ResourceOf<LightningOrbExplosionImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/LightningOrbExplosionImpact";
    int explosion_damage = 300;

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// Bolts from the hit to the enemies around it.
class LightningImpact : public ResourceOf<LightningImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/LightningImpact";
    int lightning_damage = 60;

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// Now and then a pillar of light falls on the struck enemy.
class DivineRetributionImpact : public ResourceOf<DivineRetributionImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/DivineRetributionImpact";
    static constexpr int ROLL_SIDES = 10;
    int retribution_damage = 350;

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// Now and then a flight of ducks crosses the arena at the height of the hit, a few seconds apart.
class RubberDuckImpact : public ResourceOf<RubberDuckImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/RubberDuckImpact";
    static constexpr int ROLL_SIDES = 15;
    static constexpr double MIN_SPACING_MSEC = 5000.0;
    static constexpr double MAX_SPACING_MSEC = 8000.0;
    int duck_damage = 90;

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;

private:
    // Per weapon: each weapon holds its own copy.
    uint64_t last_raid_msec_ = 0;
};

// A growing ring that strikes each body it sweeps once.
class ShockwaveImpact : public ResourceOf<ShockwaveImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/ShockwaveImpact";
    static constexpr const char* BOMB_PATH = "weapon/ProjectileImpacts/BombShockwaveImpact";
    static constexpr const char* BIG_BOMB_PATH = "weapon/ProjectileImpacts/BigBombShockwaveImpact";
    int shockwave_damage = 35;
    double shockwave_max_radius = 150.0;

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// A copy of the weapon fires once from the hit at a third of the damage.
class FragmentationImpact : public ResourceOf<FragmentationImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/FragmentationImpact";

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// A burst of nails from the hit.
class NailsImpact : public ResourceOf<NailsImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/NailsImpact";

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// Six small energy balls scatter from the hit.
class LittleEnergyBallsImpact : public ResourceOf<LittleEnergyBallsImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/LittleEnergyBallsImpact";
    static constexpr int BALL_COUNT = 6;
    static constexpr int BALL_DAMAGE = 30;
    static constexpr float BALL_OFFSET = 15.0f;
    static constexpr float BALL_SCALE = 0.4f;
    static constexpr double BALL_SCALE_UP_TIME = 0.1;

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// A pool of poison where the shot ends.
class PoisonImpact : public ResourceOf<PoisonImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/PoisonImpact";

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

// A hole that pulls the other side in.
class BlackHoleImpact : public ResourceOf<BlackHoleImpact, ProjectileImpact> {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/BlackHoleImpact";

protected:
    void _do_trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) override;
};

void register_projectile_impacts(AssetRegistry& assets);

}  // namespace qv
