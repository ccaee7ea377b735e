#pragma once

#include "effects/base_sprite_effect.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Area;
class AudioPlayer;
class ModularWeapon;
class PhysicsBody;

// A blast: strikes every body entering it once, but the one the shot struck; freed when its
// animation ends. An enemy's blast strikes players, a spectral enemy's nobody.
class Explosion : public BaseSpriteEffect {
public:
    static constexpr const char* PATH = "weapon/ProjectileImpacts/Explosion";
    static constexpr float RADIUS = 42.0f;

    Explosion();

    WeakRef<ModularWeapon> weapon;
    WeakRef<Node2D> entity_to_ignore;
    int explosion_damage = 300;

    Area& area() const { return *area_; }

protected:
    void ready() override;
    // The lightning orb's burst neither follows its owner's spectral state nor asks whether the
    // weapon may damage.
    virtual bool follows_owner_state() const { return true; }
    virtual void _play_sound();

    AudioPlayer* sound_ = nullptr;

private:
    void _on_body_entered(PhysicsBody& body);
    void _on_enemy_spectral_changed(bool spectral);

    Area* area_ = nullptr;
};

}  // namespace qv
