#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/i18n/translation_server.hpp"
#include "engine/platform/os.hpp"
#include "engine/render/label.hpp"
#include "main_menu.hpp"
#include "menus/player_selection.hpp"
#include "menus/run_params.hpp"
#include "support/room_harness.hpp"

namespace qv {
namespace {

void collect_keys(const Node& node, std::vector<std::string>& keys) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->is_auto_translating()) {
        if (!label->get_text().empty()) keys.push_back(label->get_text());
    }
    for (const auto& child : node.get_children()) collect_keys(*child, keys);
}

TEST(MenuTexts, EveryTextTheMenusShowHasAnEnglishText) {
    OS::set_preferred_languages_override({"en"});
    test::RoomHarness room;
    std::vector<std::string> keys = {"PLAYER", "ADD_CONTROLLER_TO_JOIN", "VALIDATE_TO_JOIN"};
    for (int screen = 0; screen < 3; ++screen) {
        if (screen == 0) {
            room.tree().change_scene(make_node<MainMenu>());
        } else if (screen == 1) {
            room.tree().change_scene(make_node<PlayerSelection>());
        } else {
            room.tree().change_scene(make_node<RunParams>());
        }
        room.frames(1);
        collect_keys(*room.tree().current_scene(), keys);
    }
    // Every value a run-parameter row can show, not only the saved ones.
    for (GameMode mode : {GameMode::normal, GameMode::boss_rush, GameMode::endless}) {
        keys.emplace_back(RunParams::game_mode_key(mode));
    }
    for (FiringAssistance assistance : {FiringAssistance::none, FiringAssistance::aim, FiringAssistance::auto_}) {
        keys.emplace_back(RunParams::firing_assistance_key(assistance));
    }
    for (DifficultyLevel level : {DifficultyLevel::easier, DifficultyLevel::medium, DifficultyLevel::hard,
                                  DifficultyLevel::extreme, DifficultyLevel::simple}) {
        GameState state;
        state.default_difficulty_level = level;
        keys.emplace_back(state.get_default_difficulty_label());
    }
    EXPECT_GT(keys.size(), 12u);
    for (const std::string& key : keys) {
        EXPECT_FALSE(TranslationServer::instance().text_in("en", key).empty()) << key;
    }
    EXPECT_NE(TranslationServer::instance().text_in("en", "VALIDATE_TO_JOIN").find("%s"), std::string::npos);
    OS::reset_overrides();
}

}  // namespace
}  // namespace qv
