/*
 * Places a BombEffect at the emitter and, when it explodes, reports a miss at the blast position.
 * The two halves are joined by the bomb's exploded signal, a whole fuse apart. The weapon is
 * therefore looked up afresh in _on_exploded, as it may be gone by then.
 */
#include "weapon/projectile_emitters/bomb_emitter.hpp"

#include <memory>

#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/bomb_effect.hpp"

namespace qv {

BombEmitter::BombEmitter() { set_name("BombEmitter"); }

TaskOf<bool> BombEmitter::_do_fire(double, Vec2) {
    ModularWeapon* owner = weapon.get();
    auto bomb = make_node<BombEffect>();
    // Connected and given its owners before the hand-over, because the bomb reads them on entering
    // the tree.
    bomb->exploded.connect(this, &BombEmitter::_on_exploded);
    bomb->player = owner ? owner->player.get() : nullptr;
    bomb->enemy = owner ? owner->get_enemy_owner() : nullptr;
    event_bus().emit_create_effect(std::move(bomb), get_global_position());
    co_return true;
}

void BombEmitter::_on_exploded(Vec2 position) {
    ModularWeapon* owner = weapon.get();
    Player* player = owner ? owner->player.get() : nullptr;
    // Counted only when a skeleton can come: the skeleton takes itself off the count.
    if (player && player->state && player->state->has_item<SkeletonItem>() &&
        player->state->nb_skeleton_assists < MAX_SKELETON_ASSISTS && assets().has(SKELETON_ASSIST_PATH)) {
        // With 29 counted, this blast still raises one and makes it 30; at 30 none comes until the
        // count drops.
        ++player->state->nb_skeleton_assists;
        if (auto skeleton = assets().instantiate_as<Node2D>(SKELETON_ASSIST_PATH)) {
            skeleton->set_position(position);
            // A lambda holding a unique_ptr cannot be copied; the shared_ptr around it makes the
            // callback copyable, and frees the skeleton if the callback is dropped unrun.
            auto pending = std::make_shared<std::unique_ptr<Node2D>>(std::move(skeleton));
            player->call_deferred([player, pending] { player->add_assist(std::move(*pending)); });
        }
    }
    _on_projectile_missed(position, false);
}

}  // namespace qv
