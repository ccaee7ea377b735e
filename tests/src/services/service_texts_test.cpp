/*
 * Checks the shipped translation files against the game's own tables, so that a key added to a
 * table without an English text fails here. The fixture loads the asset directory into the shared
 * TranslationServer, and the tests then walk the item, challenge, door and difficulty tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "services/challenges.hpp"
#include "services/game_state.hpp"
#include "services/items.hpp"
#include "services/rooms.hpp"
#include "support/test_assets.hpp"

namespace qv {
namespace {

class ServiceTexts : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TranslationServer::instance().load_directory(test::asset_directory() / "translations")); }

    // An empty result counts as a missing text.
    static bool has_english(const std::string& key) { return !TranslationServer::instance().text_in("en", key).empty(); }
};

TEST_F(ServiceTexts, EveryItemHasANameLineAndADescriptionLine) {
    for (const ItemClass& item_class : Items::ITEM_IDS_BY_CLASS) {
        std::string text = TranslationServer::instance().text_in("en", format("ITEM_%s", item_class.id));
        size_t line_break = text.find('\n');
        // Asserted, because the checks below use the position. For "Bow\nShoots" the break is at
        // 3, text follows at 4 of 10 characters, and no second break is found.
        ASSERT_NE(line_break, std::string::npos) << item_class.name << ": " << text;
        EXPECT_GT(line_break, 0u) << item_class.name;
        EXPECT_LT(line_break + 1, text.size()) << item_class.name;
        EXPECT_EQ(text.find('\n', line_break + 1), std::string::npos) << item_class.name;
    }
}

TEST_F(ServiceTexts, EveryKeyTheTablesShowHasAnEnglishText) {
    Challenges challenges;
    for (const ChallengeRow& row : Challenges::CHALLENGES) {
        EXPECT_TRUE(has_english(std::string(row.key))) << row.key;
        EXPECT_TRUE(has_english(challenges.get_challenge_object_text(row.key))) << row.key;
        EXPECT_TRUE(has_english(challenges.get_challenge_success_text(row.key))) << row.key;
    }
    for (std::string_view key : Rooms::DOOR_DESCRIPTIONS) {
        // An empty entry has no text to look up.
        if (key.empty()) continue;
        EXPECT_TRUE(has_english(std::string(key))) << key;
    }
    for (int level = 0; level < DIFFICULTY_LEVEL_COUNT; ++level) {
        GameState state;
        state.difficulty_level = static_cast<DifficultyLevel>(level);
        EXPECT_TRUE(has_english(std::string(state.get_difficulty_label()))) << level;
    }
}

}  // namespace
}  // namespace qv
