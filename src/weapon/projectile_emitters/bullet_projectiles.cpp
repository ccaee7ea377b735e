/*
 * Holds the two bullet behaviours that a BulletLook cannot express: the coin's conditional tint
 * and the fire arrow's trail.
 */
#include "weapon/projectile_emitters/bullet_projectiles.hpp"

#include <algorithm>

#include "effects/flame_trail.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

bool CoinProjectile::_takes_enemy_tint() const {
    const auto& players = game().state.players;
    // One banker among the players is enough; with no players the answer is false.
    return std::any_of(players.begin(), players.end(),
                       [](const PlayerState& player) { return player.get_character() == Character::banker; });
}

void FireArrowProjectile::physics_process(double delta) {
    BasicProjectile::physics_process(delta);
    if (is_stopped()) return;
    trail_delta_ += delta;
    // At 60 steps a second a delta of 0.0167 passes at once; at 120, two steps of 0.0083 are
    // needed.
    if (trail_delta_ <= TRAIL_INTERVAL) return;
    trail_delta_ = 0.0;
    // Runs after the step, so the weapon is fetched again then, and a trail without one is
    // skipped.
    call_deferred([this] {
        ModularWeapon* owner = weapon.get();
        if (!owner) return;
        auto trail = make_node<FlameTrail>();
        trail->player = owner->player;
        trail->enemy = owner->get_enemy_owner();
        event_bus().emit_create_effect(std::move(trail), get_global_position(), false, true);
    });
}

}  // namespace qv
