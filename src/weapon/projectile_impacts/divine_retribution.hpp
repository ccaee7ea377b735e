#pragma once

#include "effects/base_sprite_effect.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Area;
class ModularWeapon;
class PhysicsBody;

// A pillar of light on an enemy's ground point: strikes every body entering it, the enemy the
// shot struck included, and goes when its animation ends.
class DivineRetribution final : public BaseSpriteEffect {
public:
    static constexpr float RADIUS = 36.0f;

    DivineRetribution();

    WeakRef<ModularWeapon> weapon;
    int retribution_damage = 350;

protected:
    void ready() override;

private:
    void _on_body_entered(PhysicsBody& body);

    Area* area_ = nullptr;
};

}  // namespace qv
