#pragma once

namespace qv {

class Player;

// One hit on an enemy, with what comes with it; callers name the parts they set:
// `enemy.hurt({.player = this, .damage = 120, .poison_damage = 25})`.
struct EnemyHit {
    // The player who dealt it, or none; only valid for the call.
    Player* player = nullptr;
    int damage = 0;
    bool is_critical = false;
    int poison_damage = 0;
    int fire_damage = 0;
    int bleeding_damage = 0;
    int additional_dot_limit = 0;
    bool apply_confusion = false;
    bool apply_slow_down = false;
    bool apply_virus = false;
};

}  // namespace qv
