/*
 * Walks one player through moving, dashing, a hit and a teleport, and checks the animation tree's
 * choice and its effect on the body sprite. The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "entities/player/player.hpp"
#include "entities/player/player_anim_tree.hpp"
#include "support/player_harness.hpp"

namespace qv {
namespace {

TEST(PlayerAnimTree, TheBlendsFollowTheMovementStatesAndOneShotsPlayOverThem) {
    test::PlayerHarness harness;
    PlayerState record;
    record.hit_points = 8;
    record.max_hit_points = 8;
    Player* player = harness.add_player(record);
    auto* tree = player->get_node_as<PlayerAnimTree>("AnimTree");
    auto* body = player->get_node_as<Sprite>("Character");
    EXPECT_EQ(tree->get_base_animation(), "idle");

    harness.press_key(Key::d);
    harness.step(0.3);
    EXPECT_EQ(tree->get_base_animation(), "walk");
    EXPECT_NE(body->get_frame(), 0);
    // Set directly, without a key or a frame, to show that the base animation follows the state at
    // once.
    player->_set_move_state(Player::DASH);
    EXPECT_EQ(tree->get_base_animation(), "dash");
    player->_set_move_state(Player::IDLE);
    harness.release_key(Key::d);
    harness.frames(1);
    EXPECT_EQ(tree->get_base_animation(), "idle");

    // A hit makes the body flicker for its protection.
    player->hurt(1);
    EXPECT_EQ(tree->get_one_shot(), PlayerAnimTree::BLINK);
    harness.step(0.05);
    EXPECT_LT(body->get_modulate().a, 1.0f);
    // 0.85 s after the hit in all, past the 0.8 s of protection, so the flicker must be over.
    harness.step(0.8);
    EXPECT_FLOAT_EQ(body->get_modulate().a, 1.0f);

    std::vector<std::string> finished;
    tree->animation_finished.connect(nullptr, [&](const std::string& name) { finished.push_back(name); });
    tree->fire_one_shot(PlayerAnimTree::TELEPORT_OUT);
    harness.step(0.35);
    // Also shows that the name is reported once, not on every frame after the end.
    EXPECT_EQ(finished, std::vector<std::string>({PlayerAnimTree::TELEPORT_OUT}));
    // The teleport fades self-modulate, while the blink above uses modulate, so neither overwrites
    // the other's alpha.
    EXPECT_FLOAT_EQ(body->get_self_modulate().a, 0.0f);
    tree->fire_one_shot(PlayerAnimTree::TELEPORT_IN);
    harness.step(0.35);
    EXPECT_EQ(finished.back(), PlayerAnimTree::TELEPORT_IN);
    EXPECT_FLOAT_EQ(body->get_self_modulate().a, 1.0f);
    EXPECT_FLOAT_EQ(body->get_scale().x, 1.0f);
}

}  // namespace
}  // namespace qv
