/*
 * Checks the JSON save record and how the game keeps it on disk. The first tests pass text
 * straight through game_state_to_json and game_state_from_json. The disk tests construct Services,
 * which loads the save into game().state, and then call persist_state to write it back. Files must
 * therefore be put in place before Services is constructed, and a second load needs the first
 * Services gone. Saving moves through three names that the tests follow: the save itself, its .bak
 * copy, and .unreadable names for a file that would not load.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/core/clock.hpp"
#include "services/game.hpp"
#include "services/game_state_fields.hpp"
#include "services/game_state_json.hpp"
#include "services/services.hpp"
#include "support/record_promises.hpp"
#include "support/saved_records.hpp"
#include "support/test_assets.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// A text that does not parse is recorded as a failure without stopping the test; the caller goes
// on with a default GameState, so the field checks that follow may fail as well.
GameState read(const std::string& text) {
    std::optional<GameState> state = game_state_from_json(text);
    EXPECT_TRUE(state.has_value());
    return state.value_or(GameState{});
}

TEST(SaveFile, EveryFieldByItsNameInRecordOrder) {
    // These names are the format on disk. Because the loader keeps the default for a field it does
    // not find, renaming a key here and in the writer would make existing saves lose that value
    // without any error.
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

    // ordered_json keeps the keys in the order of the text, while plain nlohmann::json would sort
    // them, so only this type lets the comparison below test the writer's order.
    auto json = nlohmann::ordered_json::parse(game_state_to_json(test::full_game_state()));
    std::vector<std::string> names;
    for (const auto& [key, value] : json.items()) names.push_back(key);
    EXPECT_EQ(names, game_fields);
    names.clear();
    // The first player stands for the others; its keys are compared in order just like those of
    // the game.
    for (const auto& [key, value] : json["players"][0].items()) names.push_back(key);
    EXPECT_EQ(names, player_fields);

    // Enums by member number, maps as key-value pairs.
    EXPECT_EQ(json["room_type"], 21);
    EXPECT_EQ(json["left_door_protection"], 6);
    EXPECT_EQ(json["firing_assistance"], 2);
    EXPECT_EQ(json["selected_characters"], nlohmann::ordered_json({1, 12, 0, 10}));
    // JSON object keys are text, so character number 2 and item id 134 are looked up as "2" and
    // "134", while the values inside the lists stay numbers.
    EXPECT_EQ(json["beaten_bosses"]["2"], nlohmann::ordered_json({4, 0}));
    EXPECT_EQ(json["players"][0]["item_states"]["134"], true);
}

TEST(SaveFile, WrittenReadAndWrittenAgainGivesTheSameBytes) {
    const GameState original = test::full_game_state();
    const std::string first = game_state_to_json(original);
    const GameState back = read(first);
    // Comparing the second text with the first covers each field the writer emits. A field lost on
    // reading would come back at its default, which shows up here when the original holds another
    // value.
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
    // The label comes from the loaded number: 0 is read as DifficultyLevel::easier, which still
    // has a text of its own to show.
    EXPECT_EQ(state.get_difficulty_label(), "EASY_DIFFICULTY");
    EXPECT_EQ(state.boss_rush_selected_boss_index, -1);
    EXPECT_TRUE(state.boss_rush_selected_boss_item_ids.empty());
    EXPECT_TRUE(state.boss_rush_selected_boss_secondary_item_ids.empty());
    EXPECT_TRUE(state.boss_rush_defeated_boss_indices.empty());
    EXPECT_EQ(state.selected_boss, FinalBoss::villain);
    EXPECT_EQ(state.room_type, RoomType::start);
    EXPECT_EQ(state.selected_color_numbers, (std::vector<int64_t>{1, 2, 3, 4}));
    // Players are filled in by the same rule: hit_points 3 comes from the text, while
    // max_hit_points 4 and color_number 1 are the defaults. The unknown field at the end of the
    // record is ignored.
    ASSERT_EQ(state.players.size(), 1u);
    EXPECT_EQ(state.players[0].hit_points, 3);
    EXPECT_EQ(state.players[0].max_hit_points, 4);
    EXPECT_EQ(state.players[0].color_number, 1);
}

// Feeds one record with many bad values and checks the repair of each. Bad single values fall back
// to the field's default, bad list entries are dropped one by one, and the rest of the record
// still loads.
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
                     "hit_points": 12, "max_hit_points": 6,
                     "item_states": {"134": true, "400": false, "145": 1}}, 7]
    })");
    EXPECT_EQ(state.language_code, "");
    // Enum numbers out of range are not moved to the nearest member: room_type 99 becomes start,
    // the default, and not the member with the highest number.
    EXPECT_EQ(state.room_type, RoomType::start);
    EXPECT_EQ(state.left_door_protection, DoorProtection::none);
    EXPECT_EQ(state.game_mode, GameMode::normal);
    EXPECT_EQ(state.selected_boss, FinalBoss::villain);
    EXPECT_EQ(state.default_difficulty_level, DifficultyLevel::medium);
    EXPECT_EQ(state.musics_volume, 1.0);
    EXPECT_EQ(state.luck_factor, 1.0);
    // A real in an integer field is not rounded: 1.5 souls gives the default 0, not 1 or 2.
    EXPECT_EQ(state.total_souls, 0);
    // The text holds 2^64 - 1, which does not fit in int64_t. It must not wrap around to -1, and
    // the field ends at 0.
    EXPECT_EQ(state.run_seed, 0);
    // Filtering keeps the order of what remains: 999 and 0 are no valid ids and "12" is a text, so
    // 5 and 82 are left.
    EXPECT_EQ(state.discovered_item_ids, (std::vector<int64_t>{5, 82}));
    EXPECT_EQ(state.buried_item_id, 0);
    EXPECT_EQ(state.previous_rooms, (std::vector<RoomType>{RoomType::item, RoomType::shop}));
    ASSERT_EQ(state.beaten_bosses.size(), 1u);
    // Both levels of the map are filtered. Under key "2" the boss number 15 is dropped and 1 and
    // 14 stay; keys "13" and "x" name no character, so their lists go with them.
    EXPECT_EQ(state.beaten_bosses.at(Character::cyborg), (std::vector<FinalBoss>{FinalBoss::angel, FinalBoss::death_extreme}));
    // This list always ends with four entries here: 40 is replaced by mage and the two absent
    // places are filled with mage too.
    EXPECT_EQ(state.selected_characters,
              (std::vector<Character>{Character::cyborg, Character::mage, Character::mage, Character::mage}));
    // Six colors are cut to the first four.
    EXPECT_EQ(state.selected_color_numbers, (std::vector<int64_t>{5, 4, 3, 2}));
    // An offer goes with its alternative.
    EXPECT_EQ(state.boss_rush_selected_boss_item_ids, (std::vector<int64_t>{113}));
    // The two boss-rush lists are paired by index. At index 1 the offer 500 is invalid, so 58 at
    // the same index goes too; otherwise the lists would differ in length and pair the wrong
    // items.
    EXPECT_EQ(state.boss_rush_selected_boss_secondary_item_ids, (std::vector<int64_t>{117}));
    // The second entry in the list is the number 7, not an object, so it makes no player.
    ASSERT_EQ(state.players.size(), 1u);
    EXPECT_EQ(state.players[0].item_ids(), (std::vector<int64_t>{22, 82}));
    EXPECT_EQ(state.players[0].activable_item_id, 0);
    EXPECT_EQ(state.players[0].color_number, 1);
    // Hit points are limited by the player's own maximum: 12 with a maximum of 6 loads as 6.
    EXPECT_EQ(state.players[0].hit_points, 6);
    EXPECT_EQ(state.players[0].item_states, (std::map<int64_t, bool>{{134, true}}));
}

// The fuzzer's seeds are saves as the game writes them: each loads and is written back alike.
TEST(SaveFile, TheFuzzSeedsAreRecordsTheWriterGivesBackUnchanged) {
    // The count keeps the test from passing on an empty folder, where the loop would check
    // nothing.
    int seeds = 0;
    const std::filesystem::path corpus = test::fuzz_corpus_directory();
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        ++seeds;
        std::optional<std::string> bytes = Storage(corpus).read_bytes(entry.path().filename().string());
        ASSERT_TRUE(bytes.has_value()) << entry.path();
        EXPECT_EQ(game_state_to_json(read(*bytes)), *bytes) << entry.path();
    }
    EXPECT_GE(seeds, 5);
}

TEST(SaveFile, TextsThatAreNoRecordAreRefused) {
    // Valid JSON is not enough: a list, a number, a text and null all parse but are not objects,
    // so they are refused like the empty, cut-off and trailing-comma texts.
    for (const char* text : {"", "{", "[1, 2]", "42", "\"savegame\"", "{\"total_souls\": 1,}", "null"}) {
        EXPECT_FALSE(game_state_from_json(text).has_value()) << text;
    }
}

// GoogleTest builds a new fixture for each test, so the folder and the clock start anew each time.
// A Services made without arguments loads from and saves to the folder of data_, and the helpers
// look at the same folder through a separate Storage, so they see what is on disk and not what the
// game holds in memory.
class SaveFileOnDisk : public testing::Test {
protected:
    std::string file(const std::string& name) {
        Storage storage(data_.path());
        return storage.read_bytes(name).value_or("<missing>");
    }
    void write(const std::string& name, const std::string& bytes) { Storage(data_.path()).write_atomic(name, bytes); }
    bool exists(const std::string& name) { return Storage(data_.path()).exists(name); }

    test::DataDirScope data_;
    // The clock moves only when a test advances it. Saving adds elapsed time to the record, so
    // comparisons of bytes depend on it standing still.
    ManualClock clock_{1000};
};

TEST_F(SaveFileOnDisk, ResavingALoadedFileGivesTheSameBytes) {
    {
        Services services;
        game().state = test::full_game_state();
        game().persist_state(false);
    }
    // The block above has ended its Services, so the one made next has to load its state from
    // disk.
    const std::string saved = file("savegame_slot_1");
    Services services;
    game().persist_state();
    EXPECT_EQ(file("savegame_slot_1"), saved);
    // The second save turned the earlier file into the backup, so both names now hold the same
    // bytes.
    EXPECT_EQ(file("savegame_slot_1.bak"), saved);
}

TEST_F(SaveFileOnDisk, ATruncatedFileFallsBackToTheBackup) {
    {
        Services services;
        game().state.total_souls = 10;
        game().persist_state();
        game().state.total_souls = 20;
        // Two saves are needed: the second writes 20 and leaves the record with 10 as the backup.
        game().persist_state();
    }
    const std::string good = file("savegame_slot_1");
    // Half of a record has no closing brace, so it cannot parse and the loader has to turn to the
    // backup.
    write("savegame_slot_1", good.substr(0, good.size() / 2));
    {
        Services services;
        EXPECT_EQ(game().state.total_souls, 10);
        // The broken file is put aside, so the next save keeps the good backup.
        EXPECT_TRUE(exists("savegame_slot_1.unreadable"));
        game().persist_state();
        // Had the broken file stayed under the save's name, this save would have made it the
        // backup and lost the record with 10 souls.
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
    // Saving the fresh game must not touch the file put aside, since it may be all that is left of
    // the player's progress.
    game().persist_state();
    EXPECT_EQ(file("savegame_slot_1.unreadable"), "{\"total_souls\": 77, \"lev");
}

TEST_F(SaveFileOnDisk, NoFileGivesAFreshRecord) {
    Services services;
    EXPECT_EQ(game_state_to_json(game().state), [] {
        GameState fresh;
        // Loading stamps the current clock reading, 1000 here, into the record, so a plain
        // GameState differs from the loaded one in this field.
        fresh.last_ticks_msec = 1000;
        return game_state_to_json(fresh);
    }());
    // An absent file is a normal first start, not a broken save, so nothing is put aside.
    EXPECT_FALSE(exists("savegame_slot_1.unreadable"));
}

using Json = nlohmann::ordered_json;

// Every number of a record's text, at any depth, replaced by `number`.
void replace_numbers(Json& json, const Json& number) {
    // Booleans, texts and object keys do not count as numbers: with -1, {"2": [4, 0]} becomes
    // {"2": [-1, -1]}, so map entries are still reached under their valid keys.
    if (json.is_number()) {
        json = number;
    } else if (json.is_structured()) {
        for (auto& item : json) replace_numbers(item, number);
    }
}

// Every field of a record's text, players' too, replaced by `value`.
Json with_every_field(const Json& value) {
    Json json = Json::parse(game_state_to_json(test::full_game_state()));
    for (auto& [name, field] : json.items()) {
        // The players list keeps its shape here; overwriting it would leave no player objects, and
        // the loop below could not put the value into their fields.
        if (name != "players") field = value;
    }
    for (auto& player : json["players"]) {
        for (auto& [name, field] : player.items()) field = value;
    }
    return json;
}

// Takes a Json rather than a C++ number so that the kind of number survives: an unsigned value
// beyond int64_t or a huge real is written out as given.
std::string with_numbers(const Json& number) {
    Json json = Json::parse(game_state_to_json(test::full_game_state()));
    replace_numbers(json, number);
    return json.dump();
}

// Wraps the inner text in that many lists: depth 2 gives [[1]].
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

// The last good copy (10 souls) is the backup; a hostile file stands in place of the save, or
// the backup. Every case loads whole, keeps the loader's promises, and the next save keeps
// the good copy.
TEST_F(SaveFileOnDisk, HostileFilesLoadWithinBoundsAndTheNextSaveKeepsTheLastGoodCopy) {
    const std::string good = [] {
        GameState state;
        state.total_souls = 10;
        state.players = {test::full_player_state(item_id_v<QuadShotItem>)};
        return game_state_to_json(state);
    }();
    constexpr int64_t big = std::numeric_limits<int64_t>::max();
    constexpr int64_t small = std::numeric_limits<int64_t>::min();
    // Trailing spaces are allowed in JSON, so size is the one thing changed. The padding brings
    // this text to MAX_SAVE_FILE_BYTES + 1 and the next one to exactly MAX_SAVE_FILE_BYTES, the
    // two sides of the limit.
    const std::string over_the_limit = good + std::string(MAX_SAVE_FILE_BYTES - good.size() + 1, ' ');
    const std::string at_the_limit = good + std::string(MAX_SAVE_FILE_BYTES - good.size(), ' ');
    std::string deep_inside = good;
    // Position 1 is just after the opening brace, so the new field becomes the first in the object
    // and the rest of the record follows it.
    deep_inside.insert(1, "\"unknown\": " + nested(100000) + ", ");
    std::string nested_within_the_limit = good;
    // The record now holds total_souls twice, first as nested lists and later as 10. The case
    // expects the later value to win.
    nested_within_the_limit.insert(1, "\"total_souls\": " + nested(10) + ", ");

    struct Case {
        std::string label;
        // Writes the hostile file into the folder.
        std::function<void(const std::filesystem::path&)> place;
        // Whether the save file is read (else the backup is).
        bool read;
        // A case without a check of its own still goes through the shared checks in the loop
        // below.
        std::function<void(const GameState&)> check = [](const GameState&) {};
    };
    auto file = [](std::string bytes) {
        // The bytes are captured by value because many cases pass a temporary text, which is gone
        // by the time the loop calls place.
        return [bytes](const std::filesystem::path& dir) { Storage(dir).write_atomic("savegame_slot_1", bytes); };
    };
    const std::vector<Case> cases = {
        {"the largest integers", file(with_numbers(big)), true,
         [](const GameState& s) {
             // Bounded numbers are brought to their upper bound instead of falling back to the
             // default: 2^63 - 1 in coin_deposit loads as 99.
             EXPECT_EQ(s.total_souls, SOUL_BOUNDS.max);
             EXPECT_EQ(s.time_msec, PLAY_TIME_BOUNDS.max);
             EXPECT_EQ(s.level, LEVEL_BOUNDS.max);
             EXPECT_EQ(s.coin_deposit, 99);
             EXPECT_EQ(s.musics_volume, 1.0);
             ASSERT_FALSE(s.players.empty());
             EXPECT_EQ(s.players[0].hit_points, PlayerState::MAX_HIT_POINTS);
             EXPECT_EQ(s.players[0].nb_shields, PlayerState::MAX_HEART_SLOTS);
             // Ids out of range are dropped, the starting item put back.
             EXPECT_EQ(s.players[0].item_ids(), (std::vector<int64_t>{item_id_v<BaseHeroItem>}));
         }},
        {"the smallest integers", file(with_numbers(small)), true,
         [](const GameState& s) {
             EXPECT_EQ(s.total_souls, 0);
             // The deposits may be negative, so their lower bounds lie below zero: -30 coins and
             // -3 hearts.
             EXPECT_EQ(s.coin_deposit, -30);
             EXPECT_EQ(s.heart_deposit, -3);
             // The seed has no narrower bounds, so even the smallest int64_t is kept as it is.
             EXPECT_EQ(s.run_seed, std::numeric_limits<int64_t>::min());
             EXPECT_EQ(s.musics_volume, 0.0);
         }},
        {"whole numbers beyond 64 bits", file(with_numbers(Json::parse("18446744073709551615"))), true,
         [](const GameState& s) { EXPECT_EQ(s.coins, PICKUP_BOUNDS.max); }},
        {"numbers too large for any type", file(with_numbers(Json::parse("1e308"))), true},
        {"negative reals", file(with_numbers(-1.5)), true,
         [](const GameState& s) { EXPECT_EQ(s.sounds_volume, 0.0); }},
        {"-1 everywhere", file(with_numbers(-1)), true,
         [](const GameState& s) { EXPECT_EQ(s.boss_rush_selected_boss_index, -1); }},
        {"texts in every field", file(with_every_field("9").dump()), true,
         [](const GameState& s) { EXPECT_EQ(s.selected_characters.size(), 4u); }},
        {"objects in every field", file(with_every_field(Json::object({{"a", 1}})).dump()), true},
        {"lists in every field", file(with_every_field(Json::array({1, -1, big})).dump()), true},
        {"null in every field", file(with_every_field(nullptr).dump()), true},
        {"deep nesting inside a field", file(deep_inside), false},
        {"nesting within the limit inside a field", file(nested_within_the_limit), true,
         [](const GameState& s) { EXPECT_EQ(s.total_souls, 10); }},
        {"a file over the size limit", file(over_the_limit), false},
        {"a file at the size limit", file(at_the_limit), true},
        {"a list of many players", file([&] {
             Json json = Json::parse(good);
             // One player plus ten copies makes eleven, which the loader must cut to MAX_PLAYERS.
             for (int i = 0; i < 10; ++i) json["players"].push_back(json["players"][0]);
             return json.dump();
         }()), true, [](const GameState& s) { EXPECT_EQ(s.players.size(), MAX_PLAYERS); }},
        {"bytes that are no text", file(std::string("\x00\xff{\"\xc3(\": 1}", 11)), false},
        {"a pipe in place of the file",
         [](const std::filesystem::path& dir) {
             std::filesystem::remove(dir / "savegame_slot_1");
             // Opening a pipe for reading normally waits for a writer, so a loader that simply
             // opened this name would hang. The good file has to be removed first, because mkfifo
             // fails on a name in use.
             ASSERT_EQ(::mkfifo((dir / "savegame_slot_1").c_str(), 0644), 0);
         },
         false},
        {"a link out of the folder in place of the file",
         [](const std::filesystem::path& dir) {
             std::filesystem::remove(dir / "savegame_slot_1");
             // The target is a readable file on Linux, so the link itself resolves; the loader is
             // still expected to pass it over and read the backup.
             std::filesystem::create_symlink("/proc/self/status", dir / "savegame_slot_1");
         },
         false},
        {"a folder in place of the file",
         [](const std::filesystem::path& dir) {
             std::filesystem::remove(dir / "savegame_slot_1");
             std::filesystem::create_directory(dir / "savegame_slot_1");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own folder, so files put aside or backed up by one case cannot affect
        // the next.
        test::TempDir dir;
        {
            Storage storage(dir.path());
            // The first write has no earlier file to keep; the second turns it into
            // savegame_slot_1.bak. The cases then replace the save itself and leave that backup as
            // it is.
            storage.write_atomic("savegame_slot_1", good, true);
            storage.write_atomic("savegame_slot_1", good, true);
        }
        c.place(dir.path());
        // The folder is passed in, so this does not use the fixture's own. Loading happens in this
        // constructor, which is why the hostile file is placed before it.
        Services services{dir.path()};
        const GameState& state = game().state;
        EXPECT_EQ(test::broken_promise(state), "");
        if (!c.read) {
            EXPECT_EQ(state.total_souls, 10) << "the backup is read";
        }
        c.check(state);
        // Saving twice matters: if the hostile file were still under the save's name, these saves
        // would push it into the backup. After the second one the backup is the first save, which
        // also holds the 10 souls.
        EXPECT_TRUE(game().persist_state());
        EXPECT_TRUE(game().persist_state());
        Storage storage(dir.path());
        if (!c.read) {
            // The hostile file is put aside, and the good copy stays the backup.
            EXPECT_TRUE(storage.is_taken("savegame_slot_1.unreadable"));
            EXPECT_EQ(read(storage.read_bytes("savegame_slot_1.bak").value_or("")).total_souls, 10);
        }
        // An absent file becomes an empty text, which read reports as a failure, so a save that
        // was never written cannot pass.
        EXPECT_EQ(test::broken_promise(read(storage.read_bytes("savegame_slot_1").value_or(""))), "");
    }
}

TEST_F(SaveFileOnDisk, AFolderInPlaceOfTheBackupLeavesTheFileToBeReadAndSaved) {
    {
        Services services;
        game().state.total_souls = 10;
        // A single save leaves no backup yet, so the name is free for the folder created below.
        game().persist_state();
    }
    std::filesystem::create_directory(data_.path() / "savegame_slot_1.bak");
    Services services;
    EXPECT_EQ(game().state.total_souls, 10);
    game().state.total_souls = 11;
    // The old file cannot be kept under .bak while a folder stands there, yet the save must still
    // succeed and store the new value.
    EXPECT_TRUE(game().persist_state());
    EXPECT_EQ(read(file("savegame_slot_1")).total_souls, 11);
}

TEST_F(SaveFileOnDisk, AnUnreadableFileTakesTheNextFreeNameAside) {
    write("savegame_slot_1.unreadable", "an earlier broken file");
    write("savegame_slot_1.unreadable.1", "another");
    write("savegame_slot_1", "{ broken");
    Services services;
    EXPECT_EQ(file("savegame_slot_1.unreadable"), "an earlier broken file");
    EXPECT_EQ(file("savegame_slot_1.unreadable.1"), "another");
    // Names are tried in order, first without a number, then .1, then .2, and a taken name is
    // never overwritten.
    EXPECT_EQ(file("savegame_slot_1.unreadable.2"), "{ broken");
    EXPECT_TRUE(game().persist_state());
}

TEST_F(SaveFileOnDisk, WhenNoNameAsideIsFreeTheGamePlaysWithoutSavingOverTheOnlyCopy) {
    write("savegame_slot_1.unreadable", "taken");
    // The name without a number counts as the first copy, so starting at 1 fills exactly
    // MAX_UNREADABLE_COPIES names.
    for (int copy = 1; copy < Game::MAX_UNREADABLE_COPIES; ++copy) {
        write("savegame_slot_1.unreadable." + std::to_string(copy), "taken");
    }
    write("savegame_slot_1", "{\"total_souls\": 77, \"lev");
    Services services;
    std::vector<Game::SaveFailure> failures;
    game().save_failed.connect(nullptr, [&](Game::SaveFailure failure) { failures.push_back(failure); });
    EXPECT_EQ(game().state.total_souls, 0);
    EXPECT_FALSE(game().persist_state());
    // The refusal has to last: a second attempt must not overwrite the file that the first one
    // spared.
    EXPECT_FALSE(game().persist_state());
    EXPECT_EQ(file("savegame_slot_1"), "{\"total_souls\": 77, \"lev");
    EXPECT_FALSE(exists("savegame_slot_1.bak"));
    EXPECT_FALSE(exists("savegame_slot_1.unreadable.100"));
    // One report is expected for each of the two refused saves.
    EXPECT_EQ(failures, (std::vector<Game::SaveFailure>(2, Game::SaveFailure::unreadable_file_in_the_way)));
}

TEST_F(SaveFileOnDisk, ASaveTheFolderRefusesAnswersFalseAndLeavesTheOldFile) {
    Services services;
    game().state.total_souls = 10;
    ASSERT_TRUE(game().persist_state());
    const std::string saved = file("savegame_slot_1");
    // Root may write anywhere, but not a file where a folder stands.
    std::filesystem::create_directory(data_.path() / "savegame_slot_1.tmp");
    std::vector<Game::SaveFailure> failures;
    game().save_failed.connect(nullptr, [&](Game::SaveFailure failure) { failures.push_back(failure); });
    // The new value makes the record differ from the one on disk, so unchanged bytes below show
    // that the failed write did not reach the old file.
    game().state.total_souls = 20;
    EXPECT_FALSE(game().persist_state());
    EXPECT_EQ(file("savegame_slot_1"), saved);
    EXPECT_EQ(failures, std::vector<Game::SaveFailure>{Game::SaveFailure::write_failed});
}

TEST(SaveWithoutDataFolder, NothingIsReadOrWrittenAndTheSaveAnswersFalse) {
    ManualClock clock{1000};
    // An empty path means there is no data folder, so the game starts from defaults and saving has
    // nowhere to go.
    Services services{std::filesystem::path()};
    EXPECT_EQ(game().state.total_souls, 0);
    std::vector<Game::SaveFailure> failures;
    game().save_failed.connect(nullptr, [&](Game::SaveFailure failure) { failures.push_back(failure); });
    EXPECT_FALSE(game().persist_state());
    EXPECT_EQ(failures, std::vector<Game::SaveFailure>{Game::SaveFailure::no_data_folder});
    // An empty folder joined with a file name is a relative path, so a stray write would land in
    // the working directory under this name.
    EXPECT_FALSE(std::filesystem::exists("savegame_slot_1.tmp"));
}

TEST_F(SaveFileOnDisk, PlayTimeSaturatesAtItsBound) {
    Services services;
    // Only 10 ms remain below the bound. With last_ticks_msec at 0 and the clock going from 1000
    // to 6000, the save has far more than that to add and must stop at the bound.
    game().state.time_msec = PLAY_TIME_BOUNDS.max - 10;
    game().state.last_ticks_msec = 0;
    clock_.advance_msec(5000);
    game().persist_state();
    EXPECT_EQ(game().state.time_msec, PLAY_TIME_BOUNDS.max);
    // Starting from the largest int64_t, a plain addition of the elapsed time would overflow,
    // which is undefined for signed integers; the value must still come back to the bound.
    game().state.time_msec = std::numeric_limits<int64_t>::max();
    clock_.advance_msec(5000);
    game().persist_state();
    EXPECT_EQ(game().state.time_msec, PLAY_TIME_BOUNDS.max);
}

}  // namespace
}  // namespace qv
