/*
 * Fills an asset registry with the game's scenes and resources, first through the register
 * functions of the weapon, player, effect and enemy code, then with the preview scenes added here.
 * Each preview is a path paired with a lambda that captures nothing and makes a new node whenever
 * it is run.
 */
#include "content/catalog.hpp"

#include "battlefield/game_over_preview.hpp"
#include "battlefield/room_preview.hpp"
#include "battlefield/rooms/boss_room/choose_boss_dialog_preview.hpp"
#include "effects/effect_scenes.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy_scenes.hpp"
#include "entities/player/player_scenes.hpp"
#include "menus/menu_preview.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/projectile_emitters/projectile_emitters.hpp"
#include "weapon/projectile_impacts/projectile_impacts.hpp"
#include "weapon/projectile_motions/projectile_motions.hpp"

namespace qv {

void register_catalog(AssetRegistry& assets) {
    // This one key stands for the whole catalog: a registry that already has it is left untouched.
    // Registering that key separately beforehand would therefore skip everything below.
    if (assets.has(STRAIGHT_1_CONFIGURATION)) return;
    register_firing_configurations(assets);
    register_projectile_motions(assets);
    register_projectile_emitters(assets);
    register_projectile_impacts(assets);
    register_player_scenes(assets);
    register_effect_scenes(assets);
    register_enemies(assets);
    assets.add_scene("battlefield/RoomPreview", [] { return make_node<RoomPreview>(); });
    // RoomPreview serves three scenes, told apart by the Kind passed in; the entry above relies on
    // the constructor's default.
    assets.add_scene("battlefield/BossRoomPreview", [] { return make_node<RoomPreview>(RoomPreview::Kind::boss_four_players); });
    assets.add_scene("battlefield/StartRoomPreview",
                     [] { return make_node<RoomPreview>(RoomPreview::Kind::start_room_dialogue); });
    assets.add_scene("menus/MainMenuPreview", [] { return make_node<MenuPreview>(SceneType::main_menu); });
    assets.add_scene("menus/RunParamsPreview", [] { return make_node<MenuPreview>(SceneType::run_params); });
    assets.add_scene("menus/PlayerSelectionPreview", [] { return make_node<MenuPreview>(SceneType::player_selection); });
    assets.add_scene("battlefield/GameOverPreview", [] { return make_node<GameOverPreview>(); });
    assets.add_scene("battlefield/ChooseBossDialogPreview", [] { return make_node<ChooseBossDialogPreview>(); });
}

}  // namespace qv
