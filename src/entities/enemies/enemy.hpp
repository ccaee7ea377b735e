#pragma once

#include <string>

#include "engine/physics/character_body.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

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
};

}  // namespace qv
