/*
 * Builds one menu screen on its own Services object, with a fresh folder under the system's
 * temporary directory and a made-up save. On entering the tree it attaches the services and fills
 * the game state. The screen picked in the constructor is queued last with add_child_deferred, so
 * the record is ready before the screen joins the tree.
 */
#include "menus/menu_preview.hpp"

#include <filesystem>

#include "engine/input/input.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/items/item_ids.hpp"
#include "main_menu.hpp"
#include "menus/player_selection.hpp"
#include "menus/run_params.hpp"
#include "services/challenges.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"

namespace qv {

MenuPreview::MenuPreview(SceneType screen) : screen_(screen) { set_name("MenuPreview"); }

MenuPreview::~MenuPreview() = default;

void MenuPreview::enter_tree() {
    Node::enter_tree();
    // A second entry into the tree keeps the services and the screen from the first.
    if (services_) return;
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ignored) / "quelvaris-menu-preview";
    // The previous preview's files go first, so its save cannot mix with this one; the error_code
    // overloads report failure without throwing.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    services_ = std::make_unique<Services>(folder);
    services_->attach(*get_tree());
    Game& run = services_->game();
    run.state.language_code = "en";
    for (int i = 0; i < 9; ++i) run.state.unlocked_challenge_keys.emplace_back(Challenges::CHALLENGES[i].key);
    const std::vector<int> discoverable = services_->challenges().get_discoverable_item_ids();
    // Stops at whichever ends first: with 25 discoverable items 25 are added, with 60 only 40.
    for (size_t i = 0; i < 40 && i < discoverable.size(); ++i) run.state.discovered_item_ids.push_back(discoverable[i]);

    if (screen_ == SceneType::player_selection) {
        run.state.selected_characters = {Character::pyromaniac, Character::cyborg, Character::mage, Character::mage};
        run.state.selected_color_numbers = {1, 2, 3, 4};
        // Two pads: the first joins player 1, the second brings player 2.
        Input& input = get_tree()->system<Input>();
        for (int64_t pad : {1, 2}) {
            input.handle_pad_connected(pad, "Xbox Wireless Controller");
            input.handle_pad_button(pad, JoyButton::x, true);
            // Press and release, so that neither pad is left with the button held.
            input.handle_pad_button(pad, JoyButton::x, false);
        }
        add_child_deferred(make_node<PlayerSelection>());
        return;
    }
    if (screen_ == SceneType::run_params) {
        // A locked mode on show, with its padlock.
        run.state.default_game_mode = GameMode::boss_rush;
        run.state.default_difficulty_level = DifficultyLevel::hard;
        add_child_deferred(make_node<RunParams>());
        return;
    }
    PlayerState hero;
    hero.set_item_ids({item_id_v<BaseHeroItem>});
    run.state.players = {hero};
    run.state.level = 12;
    add_child_deferred(make_node<MainMenu>());
}

}  // namespace qv
