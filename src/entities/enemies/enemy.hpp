#pragma once

#include <string>

#include "engine/physics/character_body.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class Player;

// The enemy base, with the state that weapons, shots and players read.
class Enemy : public CharacterBody {
public:
    int hit_points = 1000;
    int max_hit_points = 1000;
    // Half hearts a player loses when this enemy hurts it.
    int damage = 1;
    std::string boss_name;
    bool is_spectral = false;
    bool virused = false;
    bool slowed_down = false;
    bool confused = false;

    Signal<bool> spectral_changed;
    Signal<int> hit_points_changed;

    void set_spectral(bool value) {
        if (value == is_spectral) return;
        is_spectral = value;
        spectral_changed.emit(value);
    }

    // The only way damage reaches an enemy; callers pass 0 and false for what they do not apply.
    // This base only takes the hit points off: damage over time, statuses, phases and death
    // belong to the enemies themselves.
    virtual void hurt(Player* /*player*/, int damage_taken, bool /*is_critical*/, int /*poison_damage*/,
                      int /*fire_damage*/, int /*bleeding_damage*/, int /*additional_dot_limit*/,
                      bool /*apply_confusion*/, bool /*apply_slow_down*/, bool /*apply_virus*/) {
        if (damage_taken <= 0) return;
        hit_points = damage_taken >= hit_points ? 0 : hit_points - damage_taken;
        hit_points_changed.emit(hit_points);
    }
};

}  // namespace qv
