/*
 * Pins the challenge table and what is derived from it: the set of keys, the items and doors they
 * unlock, the texts and icon found for a key, and the progress counts. The lookups are tested on a
 * bare Challenges object, because they need no run state. The counts are read through the
 * challenges() service and follow the game record, so that test builds a Services object first and
 * then edits the record directly.
 */
#include "services/challenges.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/services.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

TEST(Challenges, ThirtyTwoKeysFromOneToThirtyThreeWithoutEight) {
    std::set<std::string> keys;
    // The set folds duplicates, so a table and a set that both hold 32 entries prove that no key
    // is repeated.
    for (const ChallengeRow& row : Challenges::CHALLENGES) keys.insert(std::string(row.key));
    EXPECT_EQ(Challenges::CHALLENGES.size(), 32u);
    EXPECT_EQ(keys.size(), 32u);
    for (int number = 1; number <= 33; ++number) {
        // A set counts a key as 0 or 1. Together with the size check this rules out any other key:
        // 33 numbers less the 8 make 32.
        EXPECT_EQ(keys.count("CHALLENGE_" + std::to_string(number)), number == 8 ? 0u : 1u) << number;
    }
    // The secrets screen's order is not the numeric one.
    EXPECT_EQ(Challenges::CHALLENGES[5].key, "CHALLENGE_26");
    EXPECT_EQ(Challenges::CHALLENGES[31].key, "CHALLENGE_31");
}

TEST(Challenges, LockedItemsComeFromTheTableAndNeverHoldTheFreeCharacters) {
    Challenges challenges;
    EXPECT_EQ(challenges.LOCKED_ITEMS.size(), 22u);
    EXPECT_EQ(challenges.LOCKED_ITEMS.at(item_id_v<SpectralDuplicationItem>), "CHALLENGE_1");
    EXPECT_EQ(challenges.LOCKED_ITEMS.at(item_id_v<ChickenAssistItem>), "CHALLENGE_31");
    EXPECT_EQ(challenges.LOCKED_ITEMS.count(item_id_v<BaseHeroItem>), 0u);
    EXPECT_EQ(challenges.LOCKED_ITEMS.count(item_id_v<PyromaniacItem>), 0u);
    // Every chained room's key is a door key.
    for (const LockedDoorRow& row : Challenges::LOCKED_DOORS) {
        EXPECT_EQ(challenges.get_challenge_icon(row.key), "challenge_door") << row.key;
    }
}

TEST(Challenges, TextsAndIconsByKind) {
    struct Case {
        const char* key;
        const char* success;
        const char* object;
        const char* icon;
    };
    const Case cases[] = {
        {"CHALLENGE_1", "ITEM_UNLOCKED", "ITEM_156", "item_156"},
        {"CHALLENGE_2", "CHARACTER_UNLOCKED", "ITEM_75", "item_75"},
        {"CHALLENGE_7", "ITEM_UNLOCKED", "ITEM_38", "item_38"},
        {"CHALLENGE_24", "TRIAL_DOOR_OPENED", "TRIAL_DOOR_OPENED", "challenge_door"},
        {"CHALLENGE_13", "HELL_DOOR_OPENED", "HELL_DOOR_OPENED", "challenge_door"},
        {"CHALLENGE_28", "BOSS_RUSH_MODE_UNLOCKED", "BOSS_RUSH_MODE_UNLOCKED", "challenge_boss_rush"},
        {"CHALLENGE_33", "ENDLESS_MODE_UNLOCKED", "ENDLESS_MODE_UNLOCKED", "challenge_infinity"},
        {"CHALLENGE_8", "", "", ""},
    };
    Challenges challenges;
    for (const Case& c : cases) {
        EXPECT_EQ(challenges.get_challenge_success_text(c.key), c.success) << c.key;
        EXPECT_EQ(challenges.get_challenge_object_text(c.key), c.object) << c.key;
        EXPECT_EQ(challenges.get_challenge_icon(c.key), c.icon) << c.key;
    }
}

TEST(Challenges, EveryIconIsAPictureTheGameDraws) {
    Challenges challenges;
    for (const ChallengeRow& row : Challenges::CHALLENGES) {
        std::string icon = challenges.get_challenge_icon(row.key);
        // An item id of 0 marks a row that unlocks no item, and its icon must itself be a known
        // picture. For the other rows the name's form is checked, so id 156 must give "item_156".
        if (row.item_id != 0) {
            // Item icons go by the name every item picture has.
            EXPECT_EQ(icon, format("item_%d", row.item_id)) << row.key;
        } else {
            EXPECT_TRUE(pictures().has(icon)) << row.key << ": " << icon;
        }
    }
    EXPECT_TRUE(pictures().has("item_82")) << "item pictures are named so";
}

TEST(Challenges, CountsReadTheCurrentRecord) {
    // The scope is declared before the services so that it is in place when they start and is
    // destroyed after them.
    test::DataDirScope data;
    Services services;
    EXPECT_EQ(challenges().get_done_challenges_count(), 0);
    EXPECT_EQ(challenges().get_discovered_item_count(), 0);
    EXPECT_EQ(challenges().get_discoverable_item_ids().size(), 135u);

    GameState& state = game().state;
    state.unlocked_challenge_keys = {"CHALLENGE_3", "CHALLENGE_3", "CHALLENGE_8", "CHALLENGE_33"};
    // Four entries count as two: the repeated CHALLENGE_3 counts once, and CHALLENGE_8 is not in
    // the table.
    EXPECT_EQ(challenges().get_done_challenges_count(), 2);
    // Pickups and starting items are not discoverable.
    state.discovered_item_ids = {item_id_v<KeyItem>, item_id_v<BaseHeroItem>, item_id_v<SpeedItem>, item_id_v<CrownItem>};
    EXPECT_EQ(challenges().get_discovered_item_count(), 2);
}

}  // namespace
}  // namespace qv
