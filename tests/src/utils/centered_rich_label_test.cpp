/*
 * Checks how CenteredRichLabel turns a translation key into centred markup, and how that markup is
 * laid out. Sample texts of one, two and three lines are added to the shared TranslationServer.
 * The first test compares the exact markup, the second looks at the laid-out runs and then
 * switches the language. Between them they set the text both after and before the panel enters the
 * tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/i18n/translation_server.hpp"
#include "engine/render/rich_label.hpp"
#include "support/tree_harness.hpp"
#include "utils/centered_rich_label.hpp"

namespace qv {
namespace {

class CenteredRichLabelTest : public ::testing::Test {
protected:
    CenteredRichLabelTest() {
        TranslationServer::instance().add_csv(
            "key,en,fr\n"
            "TEST_CENTERED_ONE,Only a title,Un titre seul\n"
            "TEST_CENTERED_TWO,\"Shield\nBlocks one hit\",\"Bouclier\nBloque un coup\"\n"
            "TEST_CENTERED_THREE,\"Crown\nA king's hat\nNot shown\",\n");
    }
    // The server outlives the fixture, so the switch to French must not leak into later tests.
    ~CenteredRichLabelTest() override { TranslationServer::instance().set_locale("en"); }

    test::TreeHarness harness;
};

TEST_F(CenteredRichLabelTest, MarkupByLineCountAndSmallSecondLine) {
    struct Case {
        const char* key;
        bool small;
        const char* markup;
    };
    // One line gets no title colour. With two, the first becomes a gold title, or in the small
    // form size tags take the place of the colour. A third line is dropped, and an unknown key is
    // shown as it is.
    const Case cases[] = {
        {"TEST_CENTERED_ONE", false, "[center]Only a title[/center]"},
        {"TEST_CENTERED_ONE", true, "[center][font_size=24]Only a title[/font_size][/center]"},
        {"TEST_CENTERED_TWO", false, "[center][color=efd36b]Shield[/color]\nBlocks one hit[/center]"},
        {"TEST_CENTERED_TWO", true,
         "[center][font_size=24]Shield[/font_size]\n[font_size=18]Blocks one hit[/font_size][/center]"},
        {"TEST_CENTERED_THREE", false, "[center][color=efd36b]Crown[/color]\nA king's hat[/center]"},
        {"Not a key", false, "[center]Not a key[/center]"},
    };
    for (const Case& c : cases) {
        auto* panel = harness.add(make_node<CenteredRichLabel>());
        panel->small_second_line = c.small;
        panel->set_text(c.key);
        // The markup sits on a RichLabel inside the panel, not on the panel itself.
        auto* label = panel->find_child_of_type<RichLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->get_text(), c.markup) << c.key << (c.small ? " small" : "");
    }
}

TEST_F(CenteredRichLabelTest, GoldTitleOverTheDescriptionCentredAndRetranslated) {
    auto panel = make_node<CenteredRichLabel>();
    panel->set_size(Vec2(600, 200));
    panel->set_text("TEST_CENTERED_TWO");
    auto* placed = harness.add(std::move(panel));
    auto* label = placed->find_child_of_type<RichLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_size(), Vec2(600, 200));

    const TextLayout& layout = label->get_layout();
    ASSERT_EQ(layout.lines().size(), 2u);
    bool title_seen = false, description_seen = false;
    for (const TextRun& run : layout.runs()) {
        EXPECT_TRUE(run.centered) << run.text;
        // Blank runs show no colour, so only visible text has to match.
        if (run.text.empty() || run.text == " ") continue;
        if (run.line == 0) {
            title_seen = true;
            EXPECT_EQ(run.color, *Color::from_hex("efd36b")) << run.text;
        } else {
            description_seen = true;
            EXPECT_EQ(run.color, label->get_default_color()) << run.text;
        }
    }
    // Without this the loop would also pass if one of the lines had no visible run.
    EXPECT_TRUE(title_seen && description_seen);

    TranslationServer::instance().set_locale("fr");
    // No new set_text() call is made: the locale change alone must rebuild the markup.
    EXPECT_EQ(label->get_text(), "[center][color=efd36b]Bouclier[/color]\nBloque un coup[/center]");
}

}  // namespace
}  // namespace qv
