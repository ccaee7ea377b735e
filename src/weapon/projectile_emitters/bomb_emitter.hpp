#pragma once

#include "weapon/projectile_emitter.hpp"

namespace qv {

// Drops a lit bomb where it stands at every call, unpaced; the blast is the weapon's miss at the
// bomb, so its miss-triggered impacts make the explosion. A player's bomb may also raise a
// skeleton for the skeleton character.
class BombEmitter final : public ProjectileEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/BombEmitter";
    static constexpr const char* SKELETON_ASSIST_PATH = "entities/assists/SkeletonAssist";
    static constexpr int MAX_SKELETON_ASSISTS = 30;

    BombEmitter();

    void _on_exploded(Vec2 position);

protected:
    TaskOf<bool> _do_fire(double delta, Vec2 direction) override;
};

}  // namespace qv
