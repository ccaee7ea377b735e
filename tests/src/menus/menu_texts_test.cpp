/*
 * Checks the menu texts from both ends: the keys the screens ask for, and the CSV tables that
 * answer them. The first test builds three menu screens in a room harness, gathers the keys from
 * their label trees, adds keys that depend on a chosen value, and looks them up in English. The
 * second reads the tables straight from disk, without the translation server, and demands that a
 * key has one owner.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/i18n/csv.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/os.hpp"
#include "engine/render/label.hpp"
#include "main_menu.hpp"
#include "menus/player_selection.hpp"
#include "menus/run_params.hpp"
#include "support/room_harness.hpp"
#include "support/test_assets.hpp"

namespace qv {
namespace {

// Walks the tree depth first and appends to keys without removing duplicates. A label that does
// not auto-translate holds no key to look up, so it is passed over, but its children are still
// visited.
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
        // An empty answer counts as a missing text.
        EXPECT_FALSE(TranslationServer::instance().text_in("en", key).empty()) << key;
    }
    // The placeholder must survive translation, or there is no place left to fill in a value.
    EXPECT_NE(TranslationServer::instance().text_in("en", "VALIDATE_TO_JOIN").find("%s"), std::string::npos);
    OS::reset_overrides();
}

// A key in two tables silently takes the text of whichever loads last, so one screen shows
// another's wording.
TEST(MenuTexts, NoKeyStandsInTwoTables) {
    std::map<std::string, std::string> owners;
    for (const auto& entry : std::filesystem::directory_iterator(test::asset_directory() / "translations")) {
        if (entry.path().extension() != ".csv") continue;
        // Binary mode hands the parser the bytes as they stand, with no line-end conversion.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const CsvTable table = read_csv(text.str());
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(table.problems.empty()) << name;
        // Row 0 is the header, so keys start at row 1.
        for (size_t i = 1; i < table.rows.size(); ++i) {
            // Rows without a key are skipped; otherwise the second one would count as a duplicate
            // of the first.
            if (table.rows[i].fields.empty() || table.rows[i].fields[0].empty()) continue;
            const std::string& key = table.rows[i].fields[0];
            // emplace keeps the entry that is already there, so on a clash added is false and
            // owner still names the file that had the key first. A key repeated inside one file
            // fails too, with the same name printed twice.
            auto [owner, added] = owners.emplace(key, name);
            EXPECT_TRUE(added) << key << " in " << name << " and in " << owner->second;
        }
    }
    // Without this, a folder holding no tables would pass.
    EXPECT_GT(owners.size(), 100u);
}

}  // namespace
}  // namespace qv
