/*
 * Plays animations by stepping a harness's clock by chosen amounts, then reads the frame, position
 * or colour that the tracks wrote to the nodes. A Rig supplies the sprite and the player for most
 * tests, while AnimatedSprite is tested alone because it runs its own frames. Spies are connected
 * before playback starts and count the finished signals, so a test can tell one end from none or
 * two.
 */
#include <gtest/gtest.h>

#include "engine/render/animated_sprite.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_blend_space.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/sprite.hpp"
#include "tests/engine/render/pixel_scene.hpp"
#include "tests/support/spy.hpp"
#include "tests/support/tree_harness.hpp"

namespace qv {
namespace {

using test::SignalSpy;

// A character: a 4-frame body sheet and a player beside it.
struct Rig {
    test::TreeHarness harness;
    Node2D* root = nullptr;
    Sprite* body = nullptr;
    AnimationPlayer* player = nullptr;

    Rig() {
        root = harness.add(make_node<Node2D>());
        body = root->add_child(make_node<Sprite>(test::solid_texture(Color::WHITE, 32, 8)));
        body->set_name("Body");
        body->set_hframes(4);
        // Track paths start from the player's parent: "Body" finds the sprite beside the player by
        // its name, and "." is root itself. Renaming the sprite would break the tracks.
        player = root->add_child(make_node<AnimationPlayer>());
    }

    std::shared_ptr<Animation> add_walk(const char* name = "walk", bool loop = false) {
        auto walk = std::make_shared<Animation>(0.4, loop);
        // Four frames of 0.1 s fill the length of 0.4 s exactly, so frame n shows from n * 0.1 s
        // on.
        walk->add_frame_track("Body", {0, 1, 2, 3}, 0.1);
        player->add_animation(name, walk);
        return walk;
    }
};

TEST(AnimationPlayerTest, PlayedBackwardEndsOnFrameZeroAndFinishesOnce) {
    Rig rig;
    rig.add_walk();
    SignalSpy<const std::string&> finished(rig.player->animation_finished);
    rig.player->play_backwards("walk");
    EXPECT_EQ(rig.body->get_frame(), 3);  // starts at the end
    // Counting back from 0.4 s, 0.15 s leads to 0.25 s, which is in frame 2.
    rig.harness.step(0.15);
    EXPECT_EQ(rig.body->get_frame(), 2);
    EXPECT_EQ(finished.count(), 0u);
    // Only 0.25 s is left, so this step overshoots the start; the position must stop at 0 and not
    // go below it.
    rig.harness.step(0.5);
    EXPECT_EQ(rig.body->get_frame(), 0);
    EXPECT_FALSE(rig.player->is_playing());
    ASSERT_EQ(finished.count(), 1u);
    EXPECT_EQ(std::get<0>(finished.calls[0]), "walk");
    rig.harness.step(1.0);
    EXPECT_EQ(finished.count(), 1u);
    EXPECT_DOUBLE_EQ(rig.player->get_current_animation_position(), 0.0);
}

TEST(AnimationPlayerTest, PropertyTracksBlendBetweenKeysAndSeekApplies) {
    Rig rig;
    auto slide = std::make_shared<Animation>(1.0);
    slide->add_track<Vec2>("Body", [](Node& n, Vec2 p) { static_cast<Node2D&>(n).set_position(p); },
                           {{0.0, {0, 0}}, {1.0, {100, 0}}});
    slide->add_track<Color>(".", [](Node& n, const Color& c) { static_cast<Node2D&>(n).set_modulate(c); },
                            {{0.0, Color::WHITE}, {1.0, Color::WHITE.with_alpha(0.0f)}});
    slide->add_track<bool>("Body", [](Node& n, bool v) { static_cast<Node2D&>(n).set_visible(v); },
                           {{0.0, true}, {0.75, false}});
    rig.player->add_animation("slide", slide);
    rig.player->play("slide");
    // Seeking writes the tracks to the nodes at once, with no step in between. Halfway, x is 50
    // and alpha 0.5, while the bool track cannot be blended and keeps its first key's value.
    rig.player->seek(0.5);
    EXPECT_TRUE(rig.body->get_position().is_equal_approx({50, 0}));
    EXPECT_NEAR(rig.root->get_modulate().a, 0.5f, 1e-5);
    EXPECT_TRUE(rig.body->is_visible());
    // Moves on to 0.8 s, past the key at 0.75 that hides the sprite, and x follows to 80.
    rig.harness.step(0.3);
    EXPECT_FALSE(rig.body->is_visible());  // flags hold until the next key
    EXPECT_NEAR(rig.body->get_position().x, 80.0f, 0.5f);
}

TEST(AnimationPlayerTest, LoopsWrapWithoutFinishingAndSpeedScales) {
    Rig rig;
    rig.add_walk("walk", true);
    SignalSpy<const std::string&> finished(rig.player->animation_finished);
    rig.player->set_speed_scale(2.0);
    rig.player->play("walk");
    rig.harness.step(0.27);  // 0.54 s of animation: once round and 0.14 in
    EXPECT_EQ(rig.body->get_frame(), 1);
    EXPECT_TRUE(rig.player->is_playing());
    EXPECT_EQ(finished.count(), 0u);
}

TEST(AnimationPlayerTest, QueueGoesOnAfterTheEndAndPauseStopsIt) {
    Rig rig;
    rig.add_walk("appear");
    auto idle = std::make_shared<Animation>(1.0, true);
    idle->add_frame_track("Body", {3}, 1.0);
    rig.player->add_animation("idle", idle);
    SignalSpy<const std::string&> finished(rig.player->animation_finished);
    rig.player->play("appear");
    rig.player->queue("idle");
    rig.harness.step(0.22);
    {
        // The pause lasts as long as this object lives, so the end of the block is what sets the
        // player going again.
        auto hold = rig.harness.tree().hold_pause();
        rig.harness.step(1.0);
        EXPECT_EQ(rig.body->get_frame(), 2);  // the player pauses with the world
    }
    // 0.22 + 0.3 = 0.52 s runs past the end of "appear" at 0.4 s, and the queued animation takes
    // over within the same step. Both show frame 3 by then, so only the animation's name tells
    // them apart; "idle" loops and adds no finished signal.
    rig.harness.step(0.3);
    EXPECT_EQ(finished.count(), 1u);
    EXPECT_EQ(rig.player->get_current_animation(), "idle");
    EXPECT_TRUE(rig.player->is_playing());
    EXPECT_EQ(rig.body->get_frame(), 3);
}

TEST(AnimatedSpriteTest, FramesAdvanceAtTheirRateAndOneShotsFinishOnce) {
    test::TreeHarness harness;
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_sheet_row("blink", test::solid_texture(Color::WHITE, 40, 20), 4, 2, 1, 10.0, false);
    auto* sprite = harness.add(make_node<AnimatedSprite>());
    sprite->set_sprite_frames(frames);
    SignalSpy<> finished(sprite->animation_finished);
    sprite->play("blink");
    ASSERT_NE(sprite->get_texture(), nullptr);
    // The 40 by 20 sheet is cut into 4 columns and 2 rows, so the sprite's texture is one cell of
    // 10 by 10.
    EXPECT_EQ(sprite->get_texture()->get_size(), Vec2(10, 10));
    // At 10 frames a second, 0.25 s is two and a half frames, so frame 2 is showing.
    harness.step(0.25);
    EXPECT_EQ(sprite->get_frame(), 2);
    harness.step(1.0);
    EXPECT_EQ(sprite->get_frame(), 3);
    EXPECT_EQ(finished.count(), 1u);
    sprite->play_backwards("blink");
    harness.step(1.0);
    EXPECT_EQ(sprite->get_frame(), 0);
    EXPECT_EQ(finished.count(), 2u);
}

TEST(AnimationBlendSpaceTest, DirectionPicksTheNearestAnimationAndKeepsThePhase) {
    Rig rig;
    for (const char* name : {"idle", "walk_right", "walk_left", "walk_down", "walk_up"}) rig.add_walk(name, true);
    AnimationBlendSpace blend(rig.player);
    blend.add_point({0, 0}, "idle");
    blend.add_point({1, 0}, "walk_right");
    blend.add_point({-1, 0}, "walk_left");
    blend.add_point({0, 1}, "walk_down");
    blend.add_point({0, -1}, "walk_up");
    blend.set_blend_position({0.0f, 0.0f});
    EXPECT_EQ(rig.player->get_current_animation(), "idle");
    // The nearest point wins: (0.9, 0.3) is about 0.32 from (1, 0), but 0.95 from the idle point
    // and 1.14 from (0, 1).
    blend.set_blend_position({0.9f, 0.3f});
    EXPECT_EQ(rig.player->get_current_animation(), "walk_right");
    rig.harness.step(0.25);
    double position = rig.player->get_current_animation_position();
    // Changing direction in mid-step must not restart the walk: the new animation goes on from the
    // old position, 0.25 s, instead of from 0.
    blend.set_blend_position({-0.2f, 0.95f});
    EXPECT_EQ(rig.player->get_current_animation(), "walk_down");
    EXPECT_NEAR(rig.player->get_current_animation_position(), position, 1e-9);
}

}  // namespace
}  // namespace qv
