/*
 * Follows a fade effect through simulated time: it appears from transparent, holds, fades out and
 * deletes itself. Each test adds effects to a tree harness, steps the time and reads the alpha of
 * their modulate colour. Weak references are used because the tree owns the effects and their
 * deletion is one of the results checked.
 */
#include <gtest/gtest.h>

#include "effects/base_fade_effect.hpp"
#include "engine/render/material.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Dereferences without a check, so call it only while the effect is alive.
float alpha(const WeakRef<BaseFadeEffect>& effect) { return effect->get_modulate().a; }

TEST(BaseFadeEffect, FadesInHoldsFadesOutAndFreesItself) {
    test::TreeHarness harness(0.05);
    WeakRef<BaseFadeEffect> effect = harness.add(make_node<BaseFadeEffect>());
    EXPECT_FLOAT_EQ(alpha(effect), 0.0f) << "placed transparent";
    ASSERT_TRUE(effect->get_material());
    EXPECT_TRUE(effect->get_material()->is_unshaded());

    harness.step(0.1);
    EXPECT_NEAR(alpha(effect), 0.5f, 1e-4);
    // Now at 0.95 s. The next step reaches 1.05 s, a quarter into the 0.2 s fade out, and the last
    // one its end.
    harness.step(0.85);
    EXPECT_FLOAT_EQ(alpha(effect), 1.0f) << "held until 1.0 s";
    harness.step(0.1);
    ASSERT_TRUE(effect.is_valid());
    EXPECT_GT(alpha(effect), 0.0f);
    EXPECT_LT(alpha(effect), 1.0f) << "fading out from 1.0 s";
    harness.step(0.15);
    EXPECT_FALSE(effect.is_valid()) << "freed once faded out, at 1.2 s";
}

TEST(BaseFadeEffect, HoldFollowsTheEffectsPauseMode) {
    test::TreeHarness harness(0.05);
    WeakRef<BaseFadeEffect> paused_one = harness.add(make_node<BaseFadeEffect>());
    auto tooltip = make_node<BaseFadeEffect>();
    tooltip->set_process_mode(ProcessMode::always);
    WeakRef<BaseFadeEffect> running_one = harness.add(std::move(tooltip));

    harness.step(0.5);
    {
        // The pause lasts as long as this object, so leaving the block sets the world running
        // again.
        PauseHold pause = harness.tree().hold_pause();
        harness.step(3.0);
        EXPECT_FALSE(running_one.is_valid()) << "an effect set to run while paused goes on";
        ASSERT_TRUE(paused_one.is_valid());
        EXPECT_FLOAT_EQ(alpha(paused_one), 1.0f) << "frozen fully visible";
    }
    // 0.5 s before the pause and 0.45 s after it make 0.95 s of the effect's own time, so it still
    // holds.
    harness.step(0.45);
    EXPECT_FLOAT_EQ(alpha(paused_one), 1.0f);
    harness.step(0.1);
    EXPECT_LT(alpha(paused_one), 1.0f) << "fade out starts 0.5 s after the pause ends";
    harness.step(0.2);
    EXPECT_FALSE(paused_one.is_valid());
}

TEST(BaseFadeEffect, DisappearsOnceAndNotWhenTakenOutOfTheArena) {
    test::TreeHarness harness(0.05);
    auto* arena = harness.add(make_node<Node2D>());
    WeakRef<BaseFadeEffect> early = arena->add_child(make_node<BaseFadeEffect>());
    WeakRef<BaseFadeEffect> taken = arena->add_child(make_node<BaseFadeEffect>());
    harness.step(0.3);

    early->_disappear();
    harness.step(0.1);
    EXPECT_NEAR(alpha(early), 0.5f, 1e-4);
    early->_disappear();
    harness.step(0.05);
    EXPECT_NEAR(alpha(early), 0.25f, 1e-4) << "a second call does not restart the fade";
    harness.step(0.05);
    EXPECT_FALSE(early.is_valid());

    // Ownership passes to the test, so the effect lives on outside the tree while 1.5 s go by,
    // more than its whole 1.2 s life.
    auto removed = arena->remove_child(taken.get());
    harness.step(1.5);
    ASSERT_TRUE(taken.is_valid());
    EXPECT_FLOAT_EQ(alpha(taken), 1.0f);
    EXPECT_FALSE(taken->is_queued_for_deletion());
    harness.tree().queue_free_owned(std::move(removed));
    harness.frames(1);
    EXPECT_FALSE(taken.is_valid());
}

}  // namespace
}  // namespace qv
