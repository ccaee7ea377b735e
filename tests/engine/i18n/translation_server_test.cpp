/*
 * Exercises translations from CSV text up to looked-up strings: reading rows, falling back between
 * languages, walking numbered conversation keys and reporting rows that cannot be used. Each
 * server test builds its own TranslationServer and, where it needs texts, feeds it the table
 * below, a temporary folder or the shipped one. The Csv tests call the reader directly and check
 * fields, line numbers and problems.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/i18n/csv.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/os.hpp"
#include "support/test_assets.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// The gaps matter: hi has no text at all, ONLY_EN has none in fr, and the TALK numbers skip 3.
// QUOTED spans two lines and doubles its inner quotes.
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
    // The fr cell of this row is empty, which counts as no translation.
    EXPECT_EQ(server.tr("ONLY_EN"), "English only");
    EXPECT_EQ(server.tr("MISSING_KEY"), "MISSING_KEY");
    server.set_locale("en");
    EXPECT_EQ(server.tr("QUOTED"), "Two lines,\nwith \"quotes\"");
}

TEST(TranslationServer, ConversationsRunWhileTheTableHoldsTheirKeys) {
    TranslationServer server;
    server.add_csv(TABLE);
    // The run ends at the first gap: TALK_3 is absent, so TALK_4 is not reached.
    EXPECT_EQ(server.conversation_keys("TALK"), (std::vector<std::string>{"TALK_1", "TALK_2"}));
    EXPECT_TRUE(server.conversation_keys("NOBODY").empty());
}

TEST(TranslationServer, LocaleChangesAreAnnounced) {
    TranslationServer server;
    int changes = 0;
    server.locale_changed.connect(nullptr, [&] { ++changes; });
    server.set_locale("de");
    // Setting the locale already in use does not emit again.
    server.set_locale("de");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(server.get_locale(), "de");
}

TEST(TranslationServer, DeviceLanguageIsEnglishWhenTheDeviceNamesNone) {
    OS::set_preferred_languages_override({});
    EXPECT_EQ(TranslationServer::device_language(), "en");
    OS::set_preferred_languages_override({"fr", "en"});
    EXPECT_EQ(TranslationServer::device_language(), "fr");
    // The override outlives the server, so without this reset later tests in the process would
    // still see fr.
    OS::reset_overrides();
}

TEST(TranslationServer, ShippedTablesLoadWithEnglishColumn) {
    TranslationServer server;
    ASSERT_TRUE(server.load_directory(test::asset_directory() / "translations"));
    auto locales = server.loaded_locales();
    EXPECT_NE(std::find(locales.begin(), locales.end(), "en"), locales.end());
}

TEST(TranslationServer, ShippedTablesHaveNoRowItCannotRead) {
    for (const auto& entry : std::filesystem::directory_iterator(test::asset_directory() / "translations")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        TranslationServer server;
        EXPECT_TRUE(server.add_csv(text, entry.path().filename().string()).empty()) << entry.path().filename();
    }
}

TEST(TranslationServer, ABadRowIsReportedWithItsFileAndLineAndSkippedAlone) {
    test::TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before load_directory reads it.
    std::ofstream(dir.path() / "bad.csv", std::ios::binary) << "key,en\n"
                                                                "BEFORE,Before\n"
                                                                "TOO_MANY,One,Two\n"
                                                                ",No key\n"
                                                                "OPEN,\"Never closed\n"
                                                                "AFTER,After\n";
    TranslationServer server;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(server.load_directory(dir.path()));
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("bad.csv:3:"), std::string::npos) << reported;
    EXPECT_NE(reported.find("bad.csv:4:"), std::string::npos) << reported;
    EXPECT_NE(reported.find("bad.csv:5: a quote is not closed"), std::string::npos) << reported;
    EXPECT_EQ(server.text_in("en", "BEFORE"), "Before");
    EXPECT_EQ(server.text_in("en", "AFTER"), "After");
    EXPECT_FALSE(server.has("TOO_MANY"));
    EXPECT_FALSE(server.has("OPEN"));
}

TEST(Csv, LfCrlfAndCrLineEndingsReadAlike) {
    const std::string lf = "key,en\nA,\"Two\nlines\"\nB,b\n\nC,\"x,\"\"y\"\"\"\n";
    auto with_endings = [&](const std::string& ending) {
        std::string text;
        // Line breaks inside quotes are replaced too, yet the fields must still come out with a
        // plain line feed.
        for (char c : lf) text += c == '\n' ? ending : std::string(1, c);
        return text;
    };
    const CsvTable expected = read_csv(lf);
    ASSERT_EQ(expected.rows.size(), 4u);
    EXPECT_EQ(expected.rows[1].fields, (std::vector<std::string>{"A", "Two\nlines"}));
    EXPECT_EQ(expected.rows[3].fields, (std::vector<std::string>{"C", "x,\"y\""}));
    EXPECT_EQ(expected.rows[3].line, 6u);
    for (const char* ending : {"\r\n", "\r"}) {
        const CsvTable table = read_csv(with_endings(ending));
        EXPECT_TRUE(table.problems.empty());
        // For a lone carriage return, ending[1] is the terminating null, which picks the name CR.
        ASSERT_EQ(table.rows.size(), expected.rows.size()) << (ending[1] ? "CRLF" : "CR");
        for (size_t i = 0; i < table.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i].fields, expected.rows[i].fields) << i;
            EXPECT_EQ(table.rows[i].line, expected.rows[i].line) << i;
        }
    }
}

TEST(Csv, AnOpenQuoteOrTextAfterAClosingQuoteSpoilsOnlyItsRow) {
    struct Case {
        const char* text;
        size_t bad_line;
        // Includes the header's k, since read_csv returns the header as an ordinary row.
        std::vector<std::string> kept_keys;
    };
    const Case cases[] = {
        {"k,en\nA,a\nB,\"open\nC,c\n", 3, {"k", "A", "C"}},
        {"k,en\r\nA,a\r\nB,\"open\r\nC,c", 3, {"k", "A", "C"}},
        {"k,en\nA,\"closed\"late\nC,c\n", 2, {"k", "C"}},
        {"k,en\nA,\"two\nlines\"\nB,\"x\" ,y\nC,c\n", 4, {"k", "A", "C"}},
        // An open quote on the last line, with nothing after.
        {"k,en\nA,a\nB,\"", 3, {"k", "A"}},
    };
    for (const Case& c : cases) {
        const CsvTable table = read_csv(c.text);
        ASSERT_EQ(table.problems.size(), 1u) << c.text;
        EXPECT_EQ(table.problems[0].line, c.bad_line) << c.text;
        std::vector<std::string> keys;
        for (const CsvRow& row : table.rows) keys.push_back(row.fields[0]);
        EXPECT_EQ(keys, c.kept_keys) << c.text;
    }
}

TEST(Csv, BlankLinesAndCarriageReturnsAreIgnored) {
    auto rows = parse_csv("a,b\r\n\r\nc,\"d\"\r\n");
    // Neither the empty line nor the final line break adds a row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"c", "d"}));
}

}  // namespace
}  // namespace qv
