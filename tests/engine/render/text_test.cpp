/*
 * Follows text from a string in some language to glyphs on the screen: choice of font, shaping,
 * line wrapping, alignment, translation, outlines, markup with links, and change of case. Most
 * tests read a label's layout, made of lines and of runs that have one font and colour, because
 * exact positions can be checked there. Others render a scene and count pixels by colour, since
 * the precise glyph shapes are not fixed. The language is global state in the translation server,
 * so the fixture sets it back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/i18n/translation_server.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/draw_string.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/label.hpp"
#include "engine/render/rich_label.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/text_engine.hpp"
#include "engine/render/unicode_case.hpp"
#include "engine/render/utf8.hpp"
#include "tests/engine/render/pixel_scene.hpp"
#include "tests/support/spy.hpp"

namespace qv {
namespace {

class TextTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a language set halfway through a test cannot reach the
    // next one.
    void TearDown() override { TranslationServer::instance().set_locale("en"); }
};

// font_file is looked for as a part of the path that Fonts reports, so the folder does not matter.
struct LanguageSample {
    const char* language;
    const char* text;
    const char* font_file;
};

constexpr LanguageSample SAMPLES[] = {
    {"en", "Settings", "DejaVuSans.ttf"},
    {"fr", "Paramètres à côté", "DejaVuSans.ttf"},
    {"es", "Configuración año", "DejaVuSans.ttf"},
    {"de", "Einstellungen für Größe", "DejaVuSans.ttf"},
    {"it", "Impostazioni perché", "DejaVuSans.ttf"},
    {"pt", "Configurações ação", "DejaVuSans.ttf"},
    {"ru", "Настройки звука", "DejaVuSans.ttf"},
    {"ja", "設定とサウンド", "wqy-microhei.ttc"},
    {"zh", "设置和声音", "wqy-microhei.ttc"},
    {"ko", "설정 및 소리", "wqy-microhei.ttc"},
    {"hi", "सेटिंग्स और ध्वनि", "Lohit-Devanagari.ttf"},
};

TEST_F(TextTest, EveryLanguageDrawsItsGlyphsWithItsFont) {
    for (const LanguageSample& sample : SAMPLES) {
        SCOPED_TRACE(sample.language);
        std::string file = Fonts::file_for_language(sample.language);
        EXPECT_NE(file.find(sample.font_file), std::string::npos) << file;
        int face = Fonts::face_for_language(sample.language);
        // A negative face means that the font could not be loaded. The checks below need a valid
        // face, so the test ends here.
        ASSERT_GE(face, 0) << "missing font file " << file;
        // No empty boxes: the font has every letter of the text.
        std::string_view text = sample.text;
        // The loop has no increment of its own: next_codepoint moves i past the bytes it has read,
        // one to four for a UTF-8 character.
        for (size_t i = 0; i < text.size();) {
            char32_t cp = next_codepoint(text, i);
            if (cp == ' ') continue;
            EXPECT_TRUE(text_engine().has_glyph(FontKey{face, 24, 0}, cp)) << "U+" << std::hex << static_cast<uint32_t>(cp);
        }
        // The language is set before the label is made, so that its layout starts from this
        // language's font.
        TranslationServer::instance().set_locale(sample.language);
        Label label(sample.text);
        label.set_font_size(24);
        ASSERT_FALSE(label.get_layout().runs().empty());
        // A run in another face would mean that a letter had fallen back to a different font.
        for (const TextRun& run : label.get_layout().runs()) EXPECT_EQ(run.font.face, face) << run.text;

        test::PixelScene scene(400, 60);
        auto* drawn = scene.add(make_node<Label>(sample.text));
        drawn->set_font_size(24);
        Image image = scene.render();
        EXPECT_GT(image.count_opaque(), 0);
        // The text is light on a black background, so a bright red channel marks a glyph pixel.
        int lit = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) lit += image.get_pixel(x, y).r > 0.5f ? 1 : 0;
        }
        EXPECT_GT(lit, 80) << "too few glyph pixels";
    }
}

TEST_F(TextTest, TextInAnotherScriptFallsBackToAFontThatHasIt) {
    // Language names are shown in their own script whatever the language.
    Label label("English 日本語 हिन्दी");
    const auto& runs = label.get_layout().runs();
    // One run for each script: the two spaces join a neighbouring run instead of forming runs of
    // their own.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].font.face, Fonts::face_for_language("en"));
    EXPECT_EQ(runs[1].font.face, Fonts::face_for_language("ja"));
    EXPECT_EQ(runs[2].font.face, Fonts::face_for_language("hi"));
}

TEST_F(TextTest, DevanagariConjunctIsShaped) {
    int face = Fonts::face_for_language("hi");
    ASSERT_GE(face, 0);
    FontKey key{face, 48, 0};
    // Ka, virama, ssa form one conjunct glyph: narrower than the letters set side by side, and
    // drawn differently from a ka whose virama is kept visible by a non-joiner.
    float conjunct = text_engine().measure(key, "क्ष");
    // The first part keeps its virama but has no letter after it to join with, so no conjunct can
    // form.
    float apart = text_engine().measure(key, "क्") + text_engine().measure(key, "ष");
    EXPECT_LT(conjunct, apart - 5.0f);
    Image joined = text_engine().render(key, "क्ष");
    Image broken = text_engine().render(key, "क्\u200Cष");
    EXPECT_NE(joined.width(), broken.width());
}

TEST_F(TextTest, WordWrapKeepsWithinTheBox) {
    const char* texts[] = {
        "The quick brown fox jumps over the lazy dog and keeps running far away",
        "Averyveryverylongwordthatcannotfitononeline at all",
        "これは日本語の文章で、スペースなしで折り返されます。",
    };
    const char* languages[] = {"en", "en", "ja"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(texts[i]);
        // Han characters are shared by Japanese and Chinese, so the language has to be set for the
        // Japanese sample.
        TranslationServer::instance().set_locale(languages[i]);
        Label label(texts[i]);
        label.set_font_size(20);
        // The width is the limit for wrapping. The height of 0 does not cut off any lines, as the
        // character count below shows.
        label.set_size({150.0f, 0.0f});
        label.set_autowrap(true);
        const TextLayout& layout = label.get_layout();
        // The second text fits this only if its long word is broken inside, and the third has no
        // spaces to break at.
        EXPECT_GT(layout.lines().size(), 2u);
        for (const TextRun& run : layout.runs()) {
            EXPECT_GE(run.position.x, 0.0f) << run.text;
            // Half a pixel of slack allows for fractional glyph widths.
            EXPECT_LE(run.position.x + run.width, 150.5f) << run.text;
        }
        // Wrapping must neither lose nor add characters, not even the spaces at which a line is
        // broken. Both sides count code points, not bytes.
        EXPECT_EQ(codepoint_count(texts[i]), layout.char_count());
    }
}

TEST_F(TextTest, CentredLinesSitInTheMiddleOfTheBox) {
    Label label("Hi");
    label.set_size({300.0f, 50.0f});
    label.set_horizontal_alignment(HorizontalAlignment::center);
    const TextRun& run = label.get_layout().runs().front();
    // The middle of the text must be at 300 / 2 = 150, whatever width the font gives it.
    EXPECT_NEAR(run.position.x + run.width * 0.5f, 150.0f, 1.0f);
    label.set_position({-150.0f, -20.0f});
    // The rectangle is the box that was set, not the smaller area covered by the text.
    EXPECT_EQ(label.get_global_rect(), Rect2(-150.0f, -20.0f, 300.0f, 50.0f));
}

TEST_F(TextTest, LabelIsTranslatedAgainWhenTheLanguageChanges) {
    // The first row names the languages and the first column holds the key, which the label is
    // given as its text.
    TranslationServer::instance().add_csv("key,en,fr\nDRAW_TEST_HELLO,Hello,Bonjour\n");
    test::TreeHarness harness;
    auto* label = harness.add(make_node<Label>("DRAW_TEST_HELLO"));
    EXPECT_EQ(label->get_layout().runs().front().text, "Hello");
    TranslationServer::instance().set_locale("fr");
    // Nothing tells the label about the change of language; asking for the layout again must be
    // enough to refresh it.
    EXPECT_EQ(label->get_layout().runs().front().text, "Bonjour");
    label->set_auto_translate(false);
    // With translation off, the key itself is shown, though the language is still French.
    EXPECT_EQ(label->get_layout().runs().front().text, "DRAW_TEST_HELLO");
}

TEST_F(TextTest, CanvasDrawsAStringStraightAway) {
    test::PixelScene scene(100, 40);
    // A node that draws text in its own draw call, without a label or a layout kept between
    // frames.
    struct Note : Node2D {
        void draw(Canvas& canvas) override { draw_string(canvas, {4, 4}, "60 fps", 20, Color::GREEN); }
    };
    scene.add(make_node<Note>());
    Image image = scene.render();
    int green = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) green += image.get_pixel(x, y).g > 0.5f ? 1 : 0;
    }
    EXPECT_GT(green, 40);
}

TEST_F(TextTest, OutlineSurroundsTheGlyphs) {
    test::PixelScene scene(120, 60);
    auto* label = scene.add(make_node<Label>("I"));
    label->set_position({20, 5});
    label->set_font_size(40);
    label->set_font_color(Color::WHITE);
    label->set_outline_size(5);
    label->set_outline_color(Color::RED);
    Image image = scene.render();
    int white = 0, red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Color c = image.get_pixel(x, y);
            // Blended pixels on the border between glyph and outline may count as neither colour,
            // as both tests are strict.
            white += c.r > 0.9f && c.g > 0.9f ? 1 : 0;
            red += c.r > 0.9f && c.g < 0.1f ? 1 : 0;
        }
    }
    EXPECT_GT(white, 50);
    // An outline of 5 around a thin stroke has a large area, so red has to be at least a good
    // share of white.
    EXPECT_GT(red, white / 2);
}

TEST_F(TextTest, RichLabelLinkIsHitAtItsPlace) {
    RichLabel label("Read the [url=https://example.org/credits]credits[/url] here\n[color=#efd36b]and [url=https://example.org/two]more[/url][/color]");
    label.set_font_size(20);
    const TextLayout& layout = label.get_layout();
    ASSERT_EQ(layout.lines().size(), 2u);
    // Both will point into the layout's runs and are used until the last check, so the label's
    // text and font must stay as they are until then.
    const TextRun* first = nullptr;
    const TextRun* second = nullptr;
    for (const TextRun& run : layout.runs()) {
        // A link's text forms a run of its own, so it can be found by comparing the whole run.
        if (run.text == "credits") first = &run;
        if (run.text == "more") second = &run;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->color, Color::rgba8(0xef, 0xd3, 0x6b));
    const TextLine& line0 = layout.lines()[0];
    // The middle of the first link, in the label's own coordinates, with the height taken from the
    // line.
    Vec2 inside{first->position.x + first->width * 0.5f, line0.top + line0.height * 0.5f};
    EXPECT_EQ(label.link_at(inside), "https://example.org/credits");
    EXPECT_EQ(label.link_at({first->position.x - 5.0f, inside.y}), std::nullopt);  // "the "
    const TextLine& line1 = layout.lines()[1];
    EXPECT_EQ(label.link_at({second->position.x + 2.0f, line1.top + 2.0f}), "https://example.org/two");

    test::SignalSpy<const std::string&> clicks(label.meta_clicked);
    EXPECT_TRUE(label.click_at(inside));
    // A miss returns false and emits nothing, so the count below stays at one.
    EXPECT_FALSE(label.click_at({-10.0f, -10.0f}));
    ASSERT_EQ(clicks.count(), 1u);
    EXPECT_EQ(std::get<0>(clicks.calls[0]), "https://example.org/credits");

    // A click of the pointer on the placed label reaches the link too.
    test::TreeHarness harness;
    // get_text returns the markup and not just the visible words, so the second label has the same
    // links.
    auto* placed = harness.add(make_node<RichLabel>(label.get_text()));
    placed->set_font_size(20);
    placed->set_position({100.0f, 50.0f});
    InputEvent press;
    press.type = InputEvent::Type::mouse_button;
    press.pressed = true;
    // Input events carry screen positions, so the label's position is added to the local point.
    press.position = inside + Vec2{100.0f, 50.0f};
    test::SignalSpy<const std::string&> placed_clicks(placed->meta_clicked);
    harness.tree().push_input(press);
    EXPECT_EQ(placed_clicks.count(), 1u);
    // A click that hits a link is used up and marked as handled in the tree.
    EXPECT_TRUE(harness.tree().is_input_handled());

    // Scrolled by a line, the second line's link is at the top.
    label.scroll_to_line(1);
    // Scrolling changes y but not x: the line that began at line1.top now begins at 0, so 2 pixels
    // down is inside it.
    EXPECT_EQ(label.link_at({second->position.x + 2.0f, 2.0f}), "https://example.org/two");
}

TEST_F(TextTest, RichLabelMarkupSetsLinesSizesAndCentring) {
    // The newline after the title ends line one, the two inside the small size make two empty
    // lines, and the body is the fourth.
    RichLabel label("[center]Title[/center]\n[font_size=4]\n\n[/font_size]Body [font_size=32]big[/font_size] [oops]");
    label.set_size({400.0f, 0.0f});
    const TextLayout& layout = label.get_layout();
    // Title, two small gap lines, body.
    ASSERT_EQ(label.get_line_count(), 4u);
    // An empty line takes its height from the font size in force, so size 4 makes a narrow gap.
    EXPECT_LT(layout.lines()[1].height, layout.lines()[0].height / 2);
    // The largest run sets the height of its line, here the word at size 32.
    EXPECT_GT(layout.lines()[3].height, layout.lines()[0].height);
    const TextRun& title = layout.runs().front();
    EXPECT_NEAR(title.position.x + title.width / 2, 200.0f, 1.0f);
    EXPECT_EQ(layout.runs().back().text, " [oops]");  // unknown tags show as written
    // Newlines count as characters and known tags do not: 5 + 3 + 15 = 23.
    EXPECT_EQ(label.get_total_character_count(), codepoint_count("Title\n\n\nBody big [oops]"));

    label.scroll_to_line(99);
    // A line past the end is limited to the last index, 3 for four lines.
    EXPECT_EQ(label.get_scroll_line(), 3u);
}

TEST(UnicodeCaseTest, UpperLowerAndTitleCase) {
    // The inputs cover accented Latin, Cyrillic, and scripts without case, which must come back
    // unchanged. In title case the rest of a word is lowered, as in "Ça Va", and an apostrophe
    // does not begin a new word: "l'été" gives "L'été".
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
        const char* title;
    } cases[] = {
        {"élan vital", "ÉLAN VITAL", "élan vital", "Élan Vital"},
        {"ÇA VA DÉJÀ", "ÇA VA DÉJÀ", "ça va déjà", "Ça Va Déjà"},
        {"привет мир", "ПРИВЕТ МИР", "привет мир", "Привет Мир"},
        {"hard difficulty", "HARD DIFFICULTY", "hard difficulty", "Hard Difficulty"},
        {"l'été", "L'ÉTÉ", "l'été", "L'été"},
        {"難易度 हिन्दी", "難易度 हिन्दी", "難易度 हिन्दी", "難易度 हिन्दी"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_upper(c.text), c.upper) << c.text;
        EXPECT_EQ(to_lower(c.text), c.lower) << c.text;
        EXPECT_EQ(to_title(c.text), c.title) << c.text;
    }
}

}  // namespace
}  // namespace qv
