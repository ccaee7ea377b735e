/*
 * Checks the short texts that rise and fade in the world: their font size, label, movement and the
 * shared counter of live effects. TextEffect::count is static, rises when an effect is placed and
 * falls when it is freed, so it carries over from test to test and must come back to 0. Stepping
 * the harness drives both the movement and the deletion.
 */
#include <gtest/gtest.h>

#include "effects/text_effect.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "engine/render/material.hpp"
#include "support/test_assets.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

TEST(TextEffect, FontSizeIsBroughtDownToEven) {
    // Pairs of requested and expected size: 17 drops to 16, while 18 is even and stays.
    const int cases[][2] = {{17, 16}, {18, 18}, {25, 24}, {27, 26}};
    for (const auto& c : cases) EXPECT_EQ(TextEffect("1", 0.4, Color::RED, c[0]).font_size, c[1]) << c[0];
    TextEffect defaults("HELLO");
    EXPECT_EQ(defaults.font_size, 16);
    EXPECT_DOUBLE_EQ(defaults.duration, 0.8);
    EXPECT_EQ(defaults.get_z_index(), 900);
}

TEST(TextEffect, ShowsATranslatedOutlinedLabelCentredOnItsOriginAndRises) {
    TranslationServer::instance().load_directory(test::asset_directory() / "translations");
    test::TreeHarness harness(0.05);
    auto effect = make_node<TextEffect>("NOT_ENOUGH_COINS", 0.8, Color::GOLD, 25);
    effect->outline_color = Color::RED;
    effect->outline_size = 30;
    effect->set_position(Vec2(100, 200));
    auto* placed = harness.add(std::move(effect));

    auto* label = placed->find_child_of_type<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_displayed_text(), "Not enough coins");
    EXPECT_EQ(label->get_font_size(), 24);
    EXPECT_EQ(label->get_font_color(), Color::GOLD);
    EXPECT_EQ(label->get_outline_color(), Color::RED);
    EXPECT_EQ(label->get_outline_size(), 30);
    EXPECT_EQ(label->get_horizontal_alignment(), HorizontalAlignment::center);
    EXPECT_TRUE(label->has_autowrap());
    EXPECT_EQ(label->get_size(), Vec2(300, 50));
    // Half of the 300 px width to the left, so the text spans -150 to 150 around the origin.
    EXPECT_EQ(label->get_position(), Vec2(-150, -20));
    ASSERT_TRUE(label->get_material());
    EXPECT_TRUE(label->get_material()->is_unshaded());

    // The rise goes from y = 200 to 180. At half time a quadratic ease out has covered 1 - 0.5 x
    // 0.5 = 0.75 of it, so y is near 185, where a steady rise would be at 190.
    harness.step(0.15);
    EXPECT_LT(placed->get_position().y, 190.0f) << "quadratic ease out: past half way at half time";
    harness.step(0.2);
    EXPECT_TRUE(placed->get_position().is_equal_approx(Vec2(100, 180)));
}

TEST(TextEffect, CountFollowsEveryWayAPlacedEffectGoes) {
    ASSERT_EQ(TextEffect::count, 0);
    {
        test::TreeHarness harness(0.05);
        auto* enemy = harness.add(make_node<Node2D>());
        for (int i = 0; i < 15; ++i) enemy->add_child(make_node<TextEffect>("12", 0.4));
        // Never added to a tree, so it must not raise the count, nor lower it when it is destroyed
        // at the end of the block.
        TextEffect unplaced("never placed");
        EXPECT_EQ(TextEffect::count, 15) << "fifteen live ones: enemies show no more damage numbers";

        enemy->queue_free();
        harness.frames(1);
        EXPECT_EQ(TextEffect::count, 0) << "freed with their parent";

        harness.add(make_node<TextEffect>("FULL_LIFE"));
        harness.step(1.1);
        EXPECT_EQ(TextEffect::count, 0) << "freed by its own fade out";

        auto* screen = harness.add(make_node<Node2D>());
        screen->add_child(make_node<TextEffect>("BLOCKED_DOOR"));
        screen->add_child(make_node<TextEffect>("BLOCKED_DOOR"));
        // Both are still alive here, so the harness's destruction has to bring the count down.
        EXPECT_EQ(TextEffect::count, 2);
    }
    EXPECT_EQ(TextEffect::count, 0) << "freed with the whole tree";
}

}  // namespace
}  // namespace qv
