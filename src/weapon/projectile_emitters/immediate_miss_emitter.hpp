#pragma once

#include "weapon/projectile_emitter.hpp"

namespace qv {

// Every call is a miss where the emitter stands, for weapons that are nothing but their
// miss-triggered impacts (an exploding companion's blast, say).
class ImmediateMissEmitter final : public ProjectileEmitter {
public:
    static constexpr const char* PATH = "weapon/ProjectileEmitters/ImmediateMissEmitter";

    ImmediateMissEmitter() { set_name("ImmediateMissEmitter"); }

protected:
    TaskOf<bool> _do_fire(double, Vec2) override {
        _on_projectile_missed(get_global_position(), false);
        co_return true;
    }
};

}  // namespace qv
