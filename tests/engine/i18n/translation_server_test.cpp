#include <gtest/gtest.h>

#include "engine/i18n/csv.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/os.hpp"
#include "support/test_assets.hpp"

namespace qv {
namespace {

constexpr const char* TABLE =
    "key,en,fr,hi\n"
    "PLAY,Play,Jouer,\n"
    "ONLY_EN,English only,,\n"
    "\"QUOTED\",\"Two lines,\nwith \"\"quotes\"\"\",Deux,\n"
    "TALK_1,Hello,,\n"
    "TALK_2,Again,,\n"
    "TALK_4,Skipped,,\n";

TEST(TranslationServer, FallsBackToEnglishThenToTheKey) {
    TranslationServer server;
    server.add_csv(TABLE);
    server.set_locale("fr");
    EXPECT_EQ(server.tr("PLAY"), "Jouer");
    EXPECT_EQ(server.tr("ONLY_EN"), "English only");
    EXPECT_EQ(server.tr("MISSING_KEY"), "MISSING_KEY");
    server.set_locale("en");
    EXPECT_EQ(server.tr("QUOTED"), "Two lines,\nwith \"quotes\"");
}

TEST(TranslationServer, ConversationsRunWhileTheTableHoldsTheirKeys) {
    TranslationServer server;
    server.add_csv(TABLE);
    EXPECT_EQ(server.conversation_keys("TALK"), (std::vector<std::string>{"TALK_1", "TALK_2"}));
    EXPECT_TRUE(server.conversation_keys("NOBODY").empty());
}

TEST(TranslationServer, LocaleChangesAreAnnounced) {
    TranslationServer server;
    int changes = 0;
    server.locale_changed.connect(nullptr, [&] { ++changes; });
    server.set_locale("de");
    server.set_locale("de");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(server.get_locale(), "de");
}

TEST(TranslationServer, DeviceLanguageIsEnglishWhenTheDeviceNamesNone) {
    OS::set_preferred_languages_override({});
    EXPECT_EQ(TranslationServer::device_language(), "en");
    OS::set_preferred_languages_override({"fr", "en"});
    EXPECT_EQ(TranslationServer::device_language(), "fr");
    OS::reset_overrides();
}

TEST(TranslationServer, ShippedTablesLoadWithEnglishColumn) {
    TranslationServer server;
    ASSERT_TRUE(server.load_directory(test::asset_directory() / "translations"));
    auto locales = server.loaded_locales();
    EXPECT_NE(std::find(locales.begin(), locales.end(), "en"), locales.end());
}

TEST(Csv, BlankLinesAndCarriageReturnsAreIgnored) {
    auto rows = parse_csv("a,b\r\n\r\nc,\"d\"\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"c", "d"}));
}

}  // namespace
}  // namespace qv
