#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/clock.hpp"
#include "services/game.hpp"
#include "services/game_state_json.hpp"
#include "services/services.hpp"
#include "support/saved_records.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

GameState read(const std::string& text) {
    std::optional<GameState> state = game_state_from_json(text);
    EXPECT_TRUE(state.has_value());
    return state.value_or(GameState{});
}

TEST(SaveFile, EveryFieldByItsNameInRecordOrder) {
    const std::vector<std::string> game_fields = {
        "total_souls", "unlocked_item_keys", "unlocked_challenge_keys", "read_messages", "language_code",
        "nb_machines_bombed", "heart_deposit", "coin_deposit", "default_game_mode", "default_difficulty_level",
        "firing_assistance", "musics_volume", "sounds_volume", "dynamic_virtual_joystick", "discovered_item_ids",
        "beaten_bosses", "selected_characters", "selected_color_numbers", "buried_item_id", "game_mode",
        "difficulty_level", "run_seed", "run_souls", "level", "room_type", "left_door_type", "right_door_type",
        "left_door_protection", "right_door_protection", "coins", "luck_factor", "nb_bombs", "nb_keys",
        "used_bombs", "used_keys", "used_activable_items", "used_single_use_items", "heart_bank_machine_broken",
        "coin_bank_machine_broken", "gods_offended", "gods_defeated", "demon_irritated", "initial_players",
        "players", "previous_rooms", "beaten_horsemen", "time_msec", "last_ticks_msec", "seen_item_ids",
        "nb_machines_bombed_in_run", "nb_player_damages_in_room", "fake_credit_card_used_in_shop", "banker_angry",
        "banker_defeated", "boss_rush_selected_boss_index", "boss_rush_selected_boss_item_ids",
        "boss_rush_selected_boss_secondary_item_ids", "boss_rush_defeated_boss_indices", "selected_boss"};
    const std::vector<std::string> player_fields = {
        "color_number", "hit_points", "max_hit_points", "nb_shields", "nb_fake_hearts", "activable_item_id",
        "activable_item_charges", "single_use_item_id", "item_ids", "revive_used", "total_received_damages",
        "nb_skeleton_assists", "item_states", "last_selected_oblivion_item_idx", "regen_hearts_remaining"};

    auto json = nlohmann::ordered_json::parse(game_state_to_json(test::full_game_state()));
    std::vector<std::string> names;
    for (const auto& [key, value] : json.items()) names.push_back(key);
    EXPECT_EQ(names, game_fields);
    names.clear();
    for (const auto& [key, value] : json["players"][0].items()) names.push_back(key);
    EXPECT_EQ(names, player_fields);

    // Enums by member number, maps as key-value pairs.
    EXPECT_EQ(json["room_type"], 21);
    EXPECT_EQ(json["left_door_protection"], 6);
    EXPECT_EQ(json["firing_assistance"], 2);
    EXPECT_EQ(json["selected_characters"], nlohmann::ordered_json({1, 12, 0, 10}));
    EXPECT_EQ(json["beaten_bosses"]["2"], nlohmann::ordered_json({4, 0}));
    EXPECT_EQ(json["players"][0]["item_states"]["134"], true);
}

TEST(SaveFile, WrittenReadAndWrittenAgainGivesTheSameBytes) {
    const GameState original = test::full_game_state();
    const std::string first = game_state_to_json(original);
    const GameState back = read(first);
    EXPECT_EQ(game_state_to_json(back), first);
    // Integers never pass through doubles; reals round-trip exactly.
    EXPECT_EQ(back.run_seed, original.run_seed);
    EXPECT_EQ(back.total_souls, original.total_souls);
    EXPECT_EQ(back.luck_factor, original.luck_factor);
    EXPECT_EQ(back.sounds_volume, original.sounds_volume);
    EXPECT_EQ(back.players[1].item_ids(), original.players[1].item_ids());
    EXPECT_TRUE(back.players[0].has_item<CoinFlipItem>());
}

TEST(SaveFile, MissingFieldsKeepTheirDefaults) {
    // An older file: no boss-rush fields, no selected boss, the legacy easy difficulty.
    const GameState state = read(R"({"total_souls": 500, "difficulty_level": 0, "level": 12,
        "players": [{"hit_points": 3, "item_ids": [22]}], "unknown_field": [1, 2]})");
    EXPECT_EQ(state.total_souls, 500);
    EXPECT_EQ(state.level, 12);
    EXPECT_EQ(state.difficulty_level, DifficultyLevel::easier);
    EXPECT_EQ(state.get_difficulty_label(), "EASY_DIFFICULTY");
    EXPECT_EQ(state.boss_rush_selected_boss_index, -1);
    EXPECT_TRUE(state.boss_rush_selected_boss_item_ids.empty());
    EXPECT_TRUE(state.boss_rush_selected_boss_secondary_item_ids.empty());
    EXPECT_TRUE(state.boss_rush_defeated_boss_indices.empty());
    EXPECT_EQ(state.selected_boss, FinalBoss::villain);
    EXPECT_EQ(state.room_type, RoomType::start);
    EXPECT_EQ(state.selected_color_numbers, (std::vector<int64_t>{1, 2, 3, 4}));
    ASSERT_EQ(state.players.size(), 1u);
    EXPECT_EQ(state.players[0].hit_points, 3);
    EXPECT_EQ(state.players[0].max_hit_points, 4);
    EXPECT_EQ(state.players[0].color_number, 1);
}

TEST(SaveFile, OutsideDataIsCleanedOnLoad) {
    const GameState state = read(R"({
        "language_code": "../x",
        "room_type": 99, "left_door_protection": -1, "game_mode": 3, "selected_boss": 15,
        "default_difficulty_level": "hard", "musics_volume": "loud", "luck_factor": 0, "total_souls": 1.5,
        "run_seed": 18446744073709551615,
        "discovered_item_ids": [5, 999, 0, 82, "12"],
        "buried_item_id": 157,
        "previous_rooms": [3, 22, 10],
        "beaten_bosses": {"2": [1, 15, 14], "13": [0], "x": [0]},
        "selected_characters": [2, 40],
        "selected_color_numbers": [5, 4, 3, 2, 1, 1],
        "boss_rush_selected_boss_item_ids": [113, 500],
        "boss_rush_selected_boss_secondary_item_ids": [117, 58],
        "players": [{"item_ids": [999, 22, 82], "activable_item_id": 200, "color_number": 9,
                     "item_states": {"134": true, "400": false, "145": 1}}, 7]
    })");
    EXPECT_EQ(state.language_code, "");
    EXPECT_EQ(state.room_type, RoomType::start);
    EXPECT_EQ(state.left_door_protection, DoorProtection::none);
    EXPECT_EQ(state.game_mode, GameMode::normal);
    EXPECT_EQ(state.selected_boss, FinalBoss::villain);
    EXPECT_EQ(state.default_difficulty_level, DifficultyLevel::medium);
    EXPECT_EQ(state.musics_volume, 1.0);
    EXPECT_EQ(state.luck_factor, 1.0);
    EXPECT_EQ(state.total_souls, 0);
    EXPECT_EQ(state.run_seed, 0);
    EXPECT_EQ(state.discovered_item_ids, (std::vector<int64_t>{5, 82}));
    EXPECT_EQ(state.buried_item_id, 0);
    EXPECT_EQ(state.previous_rooms, (std::vector<RoomType>{RoomType::item, RoomType::shop}));
    ASSERT_EQ(state.beaten_bosses.size(), 1u);
    EXPECT_EQ(state.beaten_bosses.at(Character::cyborg), (std::vector<FinalBoss>{FinalBoss::angel, FinalBoss::death_extreme}));
    EXPECT_EQ(state.selected_characters,
              (std::vector<Character>{Character::cyborg, Character::mage, Character::mage, Character::mage}));
    EXPECT_EQ(state.selected_color_numbers, (std::vector<int64_t>{5, 4, 3, 2}));
    // An offer goes with its alternative.
    EXPECT_EQ(state.boss_rush_selected_boss_item_ids, (std::vector<int64_t>{113}));
    EXPECT_EQ(state.boss_rush_selected_boss_secondary_item_ids, (std::vector<int64_t>{117}));
    ASSERT_EQ(state.players.size(), 1u);
    EXPECT_EQ(state.players[0].item_ids(), (std::vector<int64_t>{22, 82}));
    EXPECT_EQ(state.players[0].activable_item_id, 0);
    EXPECT_EQ(state.players[0].color_number, 1);
    EXPECT_EQ(state.players[0].item_states, (std::map<int64_t, bool>{{134, true}}));
}

TEST(SaveFile, TextsThatAreNoRecordAreRefused) {
    for (const char* text : {"", "{", "[1, 2]", "42", "\"savegame\"", "{\"total_souls\": 1,}", "null"}) {
        EXPECT_FALSE(game_state_from_json(text).has_value()) << text;
    }
}

class SaveFileOnDisk : public testing::Test {
protected:
    std::string file(const std::string& name) {
        Storage storage(data_.path());
        return storage.read_bytes(name).value_or("<missing>");
    }
    void write(const std::string& name, const std::string& bytes) { Storage(data_.path()).write_atomic(name, bytes); }
    bool exists(const std::string& name) { return Storage(data_.path()).exists(name); }

    test::DataDirScope data_;
    ManualClock clock_{1000};
};

TEST_F(SaveFileOnDisk, ResavingALoadedFileGivesTheSameBytes) {
    {
        Services services;
        game().state = test::full_game_state();
        game().persist_state(false);
    }
    const std::string saved = file("savegame_slot_1");
    Services services;
    game().persist_state();
    EXPECT_EQ(file("savegame_slot_1"), saved);
    EXPECT_EQ(file("savegame_slot_1.bak"), saved);
}

TEST_F(SaveFileOnDisk, ATruncatedFileFallsBackToTheBackup) {
    {
        Services services;
        game().state.total_souls = 10;
        game().persist_state();
        game().state.total_souls = 20;
        game().persist_state();
    }
    const std::string good = file("savegame_slot_1");
    write("savegame_slot_1", good.substr(0, good.size() / 2));
    {
        Services services;
        EXPECT_EQ(game().state.total_souls, 10);
        // The broken file is put aside, so the next save keeps the good backup.
        EXPECT_TRUE(exists("savegame_slot_1.unreadable"));
        game().persist_state();
        EXPECT_EQ(read(file("savegame_slot_1.bak")).total_souls, 10);
    }
}

TEST_F(SaveFileOnDisk, WhenBothCopiesAreBrokenTheGameStartsFreshAndKeepsTheFile) {
    write("savegame_slot_1", "{\"total_souls\": 77, \"lev");
    write("savegame_slot_1.bak", "not a save");
    Services services;
    EXPECT_EQ(game().state.total_souls, 0);
    EXPECT_EQ(game().state.level, 0);
    EXPECT_EQ(file("savegame_slot_1.unreadable"), "{\"total_souls\": 77, \"lev");
    game().persist_state();
    EXPECT_EQ(file("savegame_slot_1.unreadable"), "{\"total_souls\": 77, \"lev");
}

TEST_F(SaveFileOnDisk, NoFileGivesAFreshRecord) {
    Services services;
    EXPECT_EQ(game_state_to_json(game().state), [] {
        GameState fresh;
        fresh.last_ticks_msec = 1000;
        return game_state_to_json(fresh);
    }());
    EXPECT_FALSE(exists("savegame_slot_1.unreadable"));
}

}  // namespace
}  // namespace qv
