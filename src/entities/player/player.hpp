#pragma once

#include "engine/physics/character_body.hpp"

namespace qv {

struct PlayerState;

// The player character, with the queries its weapons ask.
class Player : public CharacterBody {
public:
    // The saved record of this player, owned by the run.
    PlayerState* state = nullptr;
    bool is_temp_ghost = false;

    bool is_alive() const;
    double get_fire_rate_factor() const { return fire_rate_factor; }
    double get_range_factor() const { return range_factor; }
    bool does_fire_spectral_projectiles() const { return spectral_shots; }

    double fire_rate_factor = 1.0;
    double range_factor = 1.0;
    bool spectral_shots = false;
};

}  // namespace qv
