#pragma once

#include "engine/core/vec2.hpp"
#include "engine/resources/resource.hpp"

namespace qv {

class ModularWeapon;
class Node2D;

// What happens where a shot hits or ends (explosions, shockwaves, spawned weapons).
class ProjectileImpact : public Resource {
public:
    // Whether the end of a shot without a hit sets this impact off.
    bool triggers_on_misses = false;

    // The struck target (none for a miss) is the entity an area effect spares.
    virtual void trigger(Vec2 location, ModularWeapon& weapon, bool missed, Node2D* target, bool hidden) {
        if (missed && !triggers_on_misses) return;
        _do_trigger(location, weapon, missed, target, hidden);
    }

protected:
    virtual void _do_trigger(Vec2 /*location*/, ModularWeapon& /*weapon*/, bool /*missed*/, Node2D* /*target*/,
                             bool /*hidden*/) {}
};

}  // namespace qv
