#pragma once

#include "weapon/projectile_emitters/basic_emitter.hpp"

namespace qv {

// The bullet emitters besides the basic one: each fires its own bullet, one per slot and shot,
// with its own sounds and a few extras. Items swap them into the player's main weapon; enemies
// and companions have them in their weapons.

class BoneEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/BoneEmitter";
    BoneEmitter() { set_name("BoneEmitter"); }

protected:
    std::unique_ptr<Projectile> _make_bullet() override;
};

class BoomerangEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/BoomerangEmitter";
    BoomerangEmitter() { set_name("BoomerangEmitter"); }

protected:
    std::unique_ptr<Projectile> _make_bullet() override;
};

// Bubbles wobble out of the aim a little.
class BubbleEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/BubbleEmitter";
    static constexpr double MAX_DEVIATION = 0.1;
    BubbleEmitter() { set_name("BubbleEmitter"); }

protected:
    std::unique_ptr<Projectile> _make_bullet() override;
    Vec2 _aim(Vec2 direction) override;
    void _play_shoot_sound() override;
    void _play_impact_sound() override;
    void _play_miss_sound() override { _play_impact_sound(); }
};

class CoinEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/CoinEmitter";
    static constexpr double BOUNCE_VOLUME_DB = -2.0;
    CoinEmitter();

protected:
    std::unique_ptr<Projectile> _make_bullet() override;
    void _play_bounce_sound() override;

private:
    AudioPlayer* bounce_sound_ = nullptr;
};

class EnergyBallEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/EnergyBallEmitter";
    EnergyBallEmitter() { set_name("EnergyBallEmitter"); }

protected:
    std::unique_ptr<Projectile> _make_bullet() override;
    void _play_miss_sound() override { _play_shoot_sound(); }
};

// An enemy's arrow is announced by a line on the ground for the weapon's warning time; a
// player's leaves at once.
class FireArrowEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/FireArrowEmitter";
    static constexpr double WARNING_WIDTH = 20.0;
    FireArrowEmitter() { set_name("FireArrowEmitter"); }

protected:
    TaskOf<bool> _do_fire(double delta, Vec2 direction) override;
    std::unique_ptr<Projectile> _make_bullet() override;
    void _play_shoot_sound() override;
};

// The nails effect's emitter: no pacing, every call fires, and silently.
class NailEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/NailEmitter";
    NailEmitter() { set_name("NailEmitter"); }

protected:
    TaskOf<bool> _do_fire(double delta, Vec2 direction) override;
    std::unique_ptr<Projectile> _make_bullet() override;
    void _play_shoot_sound() override {}
};

class RubberDuckEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/RubberDuckEmitter";
    static constexpr double BOUNCE_VOLUME_DB = -2.0;
    RubberDuckEmitter();

protected:
    std::unique_ptr<Projectile> _make_bullet() override;
    void _play_bounce_sound() override;
    void _play_impact_sound() override;
    void _play_miss_sound() override { _play_impact_sound(); }

private:
    AudioPlayer* bounce_sound_ = nullptr;
};

class ShurikenEmitter final : public BasicEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/ShurikenEmitter";
    ShurikenEmitter() { set_name("ShurikenEmitter"); }

protected:
    std::unique_ptr<Projectile> _make_bullet() override;
};

}  // namespace qv
