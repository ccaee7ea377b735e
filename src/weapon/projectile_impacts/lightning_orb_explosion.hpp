#pragma once

#include "weapon/projectile_impacts/explosion.hpp"

namespace qv {

// The lightning orb's burst: an electric blast that always crackles.
class LightningOrbExplosion final : public Explosion {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/LightningOrbExplosion";

    LightningOrbExplosion();

protected:
    bool follows_owner_state() const override { return false; }
    void _play_sound() override;
};

}  // namespace qv
