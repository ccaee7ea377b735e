#include "weapon/projectile_emitters/bullet_projectiles.hpp"

#include <algorithm>

#include "engine/resources/asset_registry.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

bool CoinProjectile::_takes_enemy_tint() const {
    const auto& players = game().state.players;
    return std::any_of(players.begin(), players.end(),
                       [](const PlayerState& player) { return player.get_character() == Character::banker; });
}

void FireArrowProjectile::physics_process(double delta) {
    BasicProjectile::physics_process(delta);
    if (is_stopped()) return;
    trail_delta_ += delta;
    if (trail_delta_ <= TRAIL_INTERVAL) return;
    trail_delta_ = 0.0;
    call_deferred([this] {
        if (!weapon.is_valid()) return;
        auto trail = assets().instantiate_as<Node2D>(FLAME_TRAIL_PATH);
        if (!trail) return;
        event_bus().emit_create_effect(std::move(trail), get_global_position(), false, true);
    });
}

}  // namespace qv
