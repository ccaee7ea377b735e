/*
 * Runs the one-way life of a breakable wall: a timer begun on ready arms it, and the first
 * accepted destroy call marks it, tells the listeners, then adds dust and a sound.
 */
#include "battlefield/destroyable.hpp"

#include <memory>

#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/collision_layers.hpp"

namespace qv {

Destroyable::Destroyable() {
    set_name("Destroyable");
    set_collision_layer(layer_bit(CollisionLayers::WALLS) | layer_bit(CollisionLayers::DESTROYABLES));
    set_collision_mask(0);
}

void Destroyable::ready() {
    StaticBody::ready();
    start(arm_());
}

Task Destroyable::arm_() {
    co_await wait(ARMING_DELAY);
    armed_ = true;
}

void Destroyable::destroy(Player* player, bool ignore_ready_delay) {
    if ((!armed_ && !ignore_ready_delay) || is_destroyed) return;
    // Set before the signal goes out, so a listener that calls destroy again returns at the check
    // above.
    is_destroyed = true;
    destroyed.emit(player);
    if (auto dust = assets().instantiate_as<Node2D>(Enemy::BATTLE_END_DUST_EFFECT)) {
        event_bus().emit_create_effect(std::move(dust), get_global_position(), true);
    }
    sounds().play_explosion();
}

}  // namespace qv
