/*
 * Ties three scene paths held as constants of Player to makers that build a fresh node per call,
 * so the registry can supply the player and its effects.
 */
#include "entities/player/player_scenes.hpp"

#include "engine/resources/asset_registry.hpp"
#include "entities/player/player.hpp"
#include "entities/player/player_dash_effect.hpp"
#include "entities/player/player_death_effect.hpp"

namespace qv {

void register_player_scenes(AssetRegistry& assets) {
    assets.add_scene(Player::PATH, [] { return make_node<Player>(); });
    assets.add_scene(Player::DEATH_EFFECT_PATH, [] { return make_node<PlayerDeathEffect>(); });
    assets.add_scene(Player::DASH_EFFECT_PATH, [] { return make_node<PlayerDashEffect>(); });
}

}  // namespace qv
