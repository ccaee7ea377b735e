/*
 * Checks when a cloud save replaces the local one, when the local save is copied up, and how the
 * desktop client keeps its snapshots in a folder under the data directory. A test first writes the
 * local and cloud files, then starts the services and steps frames, because the client's answers
 * arrive at a later poll and not in the request. Scene changes drive the rest: a download that
 * arrives during a run is held until the run is left, and going from a run to the main menu
 * uploads the save file.
 */
#include "services/play_games_sync.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_server.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/resources/storage.hpp"
#include "engine/scene/node.hpp"
#include "services/game.hpp"
#include "services/game_state_json.hpp"
#include "services/saved_games_client_desktop.hpp"
#include "services/scene_transition.hpp"
#include "services/services.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// The text comes from the real serializer, so a test can compare it byte for byte with the file on
// disk. The discovered item is what marks a record as having progress worth keeping.
std::string record_text(int64_t total_souls, bool with_discovered_item, std::string language = "") {
    GameState state;
    state.total_souls = total_souls;
    if (with_discovered_item) state.discovered_item_ids = {item_id_v<BaseHeroItem>};
    state.language_code = std::move(language);
    return game_state_to_json(state);
}

class PlayGamesSyncTest : public ::testing::Test {
protected:
    // The translation server is shared by the whole process, so a language switched by one test
    // would otherwise carry over into the next.
    void TearDown() override { TranslationServer::instance().set_locale("en"); }

    std::filesystem::path cloud_folder() const { return data.path() / SavedGamesClientDesktop::FOLDER_NAME; }
    void put_cloud_copy(const std::string& bytes) {
        std::filesystem::create_directories(cloud_folder());
        // A failed assertion inside a helper returns from the helper only; the calling test goes
        // on with the failure recorded.
        ASSERT_TRUE(Storage(cloud_folder()).write_atomic(PlayGamesSync::CLOUD_SAVE_NAME, bytes));
    }
    std::optional<std::string> cloud_copy() const {
        return Storage(cloud_folder()).read_bytes(PlayGamesSync::CLOUD_SAVE_NAME);
    }
    void put_local_save(const std::string& bytes) {
        ASSERT_TRUE(Storage(data.path()).write_atomic(Game::SAVE_PATH, bytes));
    }
    std::optional<std::string> local_save() const { return Storage(data.path()).read_bytes(Game::SAVE_PATH); }

    // Services placed in the tree, with plain screens for the run and the menus.
    void start() {
        services = std::make_unique<Services>(data.path());
        services->attach(harness.tree());
        for (SceneType type : {SceneType::main_menu, SceneType::battlefield, SceneType::settings}) {
            // A bare node stands in for each screen, so scene changes run without building the
            // real ones.
            services->scene_transition().set_screen_maker(type, [] { return make_node<Node>(); });
        }
        // Connected after attaching but before the first frame. Since answers need a poll, no load
        // has been missed by then.
        services->play_games_sync().cloud_save_loaded.connect(nullptr, [this] { ++loads; });
    }
    void change_and_wait(SceneType target) {
        services->scene_transition().change_scene(target);
        // One second is enough for the transition to finish, so the new scene is in place when
        // this returns.
        harness.step(1.0);
    }

    test::TempDir data;
    AudioServer audio;
    test::TreeHarness harness;
    // Held by pointer so that files can be written before the services read them. As it is
    // declared after the folder, the audio server and the harness, it is destroyed before them.
    std::unique_ptr<Services> services;
    int loads = 0;
};

TEST_F(PlayGamesSyncTest, AGoodCloudCopyReplacesAnEmptyProgressOnceAndSwitchesTheLanguage) {
    std::string cloud = record_text(42, true, "fr");
    put_cloud_copy(cloud);
    start();
    EXPECT_TRUE(services->play_games_sync().is_load_wanted());
    harness.frames(5);
    EXPECT_TRUE(services->play_games_sync().is_signed_in());
    // The cloud bytes are stored as they came, not parsed and written again.
    EXPECT_EQ(local_save(), cloud);
    EXPECT_EQ(game().state.total_souls, 42);
    EXPECT_EQ(TranslationServer::instance().get_locale(), "fr");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(services->play_games_sync().is_load_wanted());

    // Signed in again with another copy in the cloud: nothing more this start.
    put_cloud_copy(record_text(99, true));
    // Both requests are answered within the next frames. The load has already been used for this
    // start, so the record with 99 souls must be ignored.
    services->play_games_sync().client().request_sign_in_state();
    services->play_games_sync().client().load_snapshot(PlayGamesSync::CLOUD_SAVE_NAME, false);
    harness.frames(5);
    EXPECT_EQ(game().state.total_souls, 42);
    EXPECT_EQ(loads, 1);
}

TEST_F(PlayGamesSyncTest, ACloudCopyWithoutALanguageKeepsTheCurrentOne) {
    TranslationServer::instance().set_locale("de");
    put_cloud_copy(record_text(42, false));
    start();
    harness.frames(5);
    EXPECT_EQ(game().state.total_souls, 42);
    EXPECT_EQ(TranslationServer::instance().get_locale(), "de");
    EXPECT_EQ(loads, 1);
}

TEST_F(PlayGamesSyncTest, WhatIsNoSaveRecordReplacesNothing) {
    const std::string local = record_text(7, false);
    // Three ways to be no record: JSON cut off before its end, text that is not JSON, and valid
    // JSON whose top level is a list and not an object.
    for (const std::string& cloud : {std::string("{\"total_souls\": 1000"), std::string("not a save"),
                                     std::string("[1, 2, 3]")}) {
        SCOPED_TRACE(cloud);
        put_local_save(local);
        put_cloud_copy(cloud);
        start();
        harness.frames(5);
        EXPECT_EQ(local_save(), local);
        EXPECT_EQ(game().state.total_souls, 7);
        EXPECT_EQ(loads, 0);
        // Dropped before the next round writes its files, so that each round starts from its own.
        // The load counter is not reset and must stay at 0 throughout.
        services.reset();
    }
}

TEST_F(PlayGamesSyncTest, ProgressWithADiscoveredItemNeverDownloads) {
    const std::string local = record_text(7, true);
    put_local_save(local);
    put_cloud_copy(record_text(42, true));
    start();
    EXPECT_FALSE(services->play_games_sync().is_load_wanted());
    harness.frames(5);
    // Being signed in shows that the download was declined because of the progress and not for
    // lack of a connection.
    EXPECT_TRUE(services->play_games_sync().is_signed_in());
    EXPECT_EQ(local_save(), local);
    EXPECT_EQ(game().state.total_souls, 7);
    EXPECT_EQ(loads, 0);
}

TEST_F(PlayGamesSyncTest, ACopyArrivingDuringARunWaitsUntilTheRunIsLeft) {
    std::string cloud = record_text(42, true);
    put_cloud_copy(cloud);
    start();
    // Asked for before any frame has passed, so the cloud answer cannot be applied ahead of the
    // change to the run.
    services->scene_transition().change_scene(SceneType::battlefield);
    harness.step(3.0);
    EXPECT_EQ(game().state.total_souls, 0);
    EXPECT_EQ(loads, 0);
    // These souls are lost on purpose: the waiting copy replaces the file and the state, so 42 is
    // expected below and not 45.
    game().state.total_souls = 3;
    game().quit_run();
    change_and_wait(SceneType::main_menu);
    // The whole file is replaced, whatever was played meanwhile.
    EXPECT_EQ(local_save(), cloud);
    EXPECT_EQ(game().state.total_souls, 42);
    EXPECT_EQ(loads, 1);
}

TEST_F(PlayGamesSyncTest, LeavingARunForTheMainMenuUploadsTheSaveFile) {
    put_local_save(record_text(7, true));
    start();
    // Lets the sign-in answer arrive. Without it nothing would be uploaded and the test would
    // prove little about the scene changes.
    harness.frames(2);
    change_and_wait(SceneType::settings);
    change_and_wait(SceneType::main_menu);
    EXPECT_FALSE(cloud_copy());
    change_and_wait(SceneType::battlefield);
    game().state.total_souls = 11;
    game().state.time_msec = 123456;
    game().quit_run();
    change_and_wait(SceneType::main_menu);
    EXPECT_EQ(cloud_copy(), local_save());
    EXPECT_NE(cloud_copy()->find("11"), std::string::npos);
    std::optional<std::string> info = Storage(cloud_folder()).read_bytes("savegame_slot_1.info");
    ASSERT_TRUE(info);
    // The time is read from the state again because it may have moved on since it was set, which
    // is also why the next check asks for at least 123456.
    EXPECT_EQ(*info, "Quelvaris progression\n" + std::to_string(game().state.time_msec) + "\n");
    EXPECT_GE(game().state.time_msec, 123456);
    // The menus among themselves copy nothing up.
    std::filesystem::remove(cloud_folder() / PlayGamesSync::CLOUD_SAVE_NAME);
    change_and_wait(SceneType::settings);
    change_and_wait(SceneType::main_menu);
    EXPECT_FALSE(cloud_copy());
}

TEST_F(PlayGamesSyncTest, NotSignedInNothingIsUploaded) {
    put_local_save(record_text(7, true));
    // A platform without the service.
    Services plain(data.path());
    Storage storage(data.path());
    SceneTransition transition;
    // Built by hand with a null client, which stands for a platform that has none. Attaching,
    // stepping and uploading must all cope with that.
    PlayGamesSync sync(plain.game(), storage, transition, nullptr);
    sync.attach(harness.tree());
    harness.frames(3);
    EXPECT_FALSE(sync.is_signed_in());
    sync.upload_state();
    EXPECT_FALSE(std::filesystem::exists(cloud_folder()));
}

TEST(SavedGamesClientDesktop, ANameFromOutsideNeverLeavesTheFolder) {
    test::TempDir data;
    SavedGamesClientDesktop client(data.path());
    int answers = 0;
    // Starts with a value, so that an empty answer can be told from no answer at all in the first
    // round; the count after the loop covers the later ones.
    std::optional<std::string> last = std::string("unset");
    client.snapshot_loaded.connect(nullptr, [&](const std::optional<std::string>& bytes) {
        ++answers;
        last = bytes;
    });
    // The file lies directly in the data directory, one level above the snapshot folder, which is
    // where "../secret" would lead. The temporary stream closes it at the end of the statement.
    std::ofstream(data.path() / "secret") << "outside";
    for (const char* name : {"../secret", "/etc/passwd", "a/b", "..", ".hidden", ""}) {
        SCOPED_TRACE(name);
        client.save_snapshot(name, "d", "bytes", 0, 0);
        client.load_snapshot(name, true);
        client.poll();
        EXPECT_FALSE(last);
    }
    // One answer for each of the six names: a refused name is still answered, with no bytes, so a
    // caller is not left waiting.
    EXPECT_EQ(answers, 6);
    std::ifstream secret(data.path() / "secret");
    std::string text;
    secret >> text;
    EXPECT_EQ(text, "outside");
    // The first wanted snapshot name beside them works.
    client.save_snapshot("savegame_slot_1", "d", "bytes", 5, 0);
    client.load_snapshot("savegame_slot_1", false);
    client.poll();
    EXPECT_EQ(last, "bytes");
}

TEST(SavedGamesClientDesktop, ALinkInThePlaceOfTheFolderIsNotFollowed) {
    test::TempDir data;
    test::TempDir elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.path(), data.path() / SavedGamesClientDesktop::FOLDER_NAME);
    SavedGamesClientDesktop client(data.path());
    // The link leads to a real directory, so merely checking that the path is a directory would
    // accept it. Saving afterwards must leave the target empty.
    EXPECT_FALSE(client.ensure_folder());
    client.save_snapshot("savegame_slot_1", "d", "bytes", 0, 0);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST(SavedGamesClientDesktop, AnswersComeAtTheNextPoll) {
    test::TempDir data;
    SavedGamesClientDesktop client(data.path());
    int signed_in = 0;
    client.sign_in_state_reported.connect(nullptr, [&](bool yes) { signed_in += yes ? 1 : 0; });
    client.request_sign_in_state();
    EXPECT_EQ(signed_in, 0);
    client.poll();
    EXPECT_EQ(signed_in, 1);
    client.poll();
    // An answer is handed out once; a further poll with no new request reports nothing.
    EXPECT_EQ(signed_in, 1);
}

}  // namespace
}  // namespace qv
