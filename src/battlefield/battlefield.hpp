#pragma once

#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Enemy;

// The arena of the current room, found by its users as their ancestor named "Battlefield".
// Only the queries players ask so far; the room's own work comes with the battlefield itself.
class Battlefield : public Node2D {
public:
    Battlefield() { set_name("Battlefield"); }

    // Freed entries stay listed: every reader tests them.
    std::vector<WeakRef<Enemy>> enemies;

    // Enemy-owned squirrels on the enemies' layer that are not spectral.
    virtual std::vector<Node2D*> get_enemy_squirrels() const { return {}; }
    // The pull of the players' attraction points on a body at this position.
    virtual Vec2 get_player_attraction(Vec2 /*position*/) const { return {}; }
};

}  // namespace qv
