/*
 * Drives a player with simulated keys and checks dashing, interacting, dropping bombs and
 * teleporting. The fixture owns a PlayerHarness that runs the world frame by frame, and its
 * helpers add players, tap keys and count nodes by name. Tests that loop over a table rebuild that
 * world for each row, so a pointer to a player or an arena node is good only until the next
 * restart(). Interaction times come from a separate clock that only advance() moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/base_obstacle.hpp"
#include "battlefield/interactable.hpp"
#include "content/catalog.hpp"
#include "effects/text_effect.hpp"
#include "engine/physics/shape.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "entities/player/player_anim_tree.hpp"
#include "services/game.hpp"
#include "support/player_harness.hpp"
#include "weapon/projectile_emitters/bomb_effect.hpp"

namespace qv {
namespace {

using test::PlayerHarness;

// Counts its uses and when they came.
class CountingInteractable : public Interactable {
public:
    explicit CountingInteractable(bool continuous) {
        can_be_continiously_interacted = continuous;
        // The radius of 12 covers a player 4 away, which is how the tests put the object in reach.
        add_shape(Shape::circle(12.0f));
    }
    std::vector<double> uses;
    int descriptions_shown = 0;
    int descriptions_hidden = 0;
    // Borrowed, and must outlive the object; while it is null, uses are recorded at 0.0.
    double* clock = nullptr;

    void interact(Player&) override { uses.push_back(clock ? *clock : 0.0); }
    void show_description(int) override { ++descriptions_shown; }
    void hide_description() override { ++descriptions_hidden; }
};

// Stands in for scenes still to come while a test runs.
class StandIn {
public:
    explicit StandIn(const char* path) {
        std::string name = path;
        name = name.substr(name.rfind('/') + 1);
        assets().add_scene(path, [name]() -> std::unique_ptr<Node> { return make_node<Node2D>(name); });
    }
    ~StandIn() {
        assets().clear();
        register_catalog(assets());
    }
};

class PlayerActionsTest : public ::testing::Test {
protected:
    // Runs one frame after adding, so the player has been through an update before the test looks
    // at it.
    Player* add_player(std::vector<int> items = {}, Vec2 at = {500, 400}) {
        PlayerState record;
        for (int id : items) record.add_item_id(id);
        Player* player = world->add_player(record, at);
        world->frames(1);
        return player;
    }

    // No frame runs between press and release; the tests read the move state right after it, so
    // the press has to act at once.
    void tap(Key key) {
        world->press_key(key);
        world->release_key(key);
    }

    // Steps in frames, the clock of the interactions following.
    void advance(double seconds) {
        // The 1e-9 margin keeps rounding left over from repeated subtraction from adding a frame:
        // 4.0 s gives 240 frames, not 241.
        for (double left = seconds; left > 1e-9; left -= 1.0 / 60.0) {
            world->frames(1);
            // Moved after the frame, so a use during a frame is stamped with the time at which
            // that frame began. Gaps between uses are not affected.
            now += 1.0 / 60.0;
        }
    }

    size_t named(Node& layer, const std::string& name) {
        size_t n = 0;
        // Looks at direct children only and needs the whole name to match.
        for (const auto& child : layer.get_children()) n += child->get_name() == name ? 1 : 0;
        return n;
    }

    std::vector<std::string> floating_texts(Player& player) {
        std::vector<std::string> texts;
        for (const auto& child : player.get_children()) {
            if (auto* text = dynamic_cast<TextEffect*>(child.get())) texts.push_back(text->text);
        }
        return texts;
    }

    // A fresh world for the next row of a table.
    void restart() {
        // The old world is destroyed before the new one is built. Assigning alone would build the
        // second harness while the first was still alive.
        world.reset();
        world = std::make_unique<PlayerHarness>();
    }

    std::unique_ptr<PlayerHarness> world = std::make_unique<PlayerHarness>();
    double now = 0.0;
};

TEST_F(PlayerActionsTest, ADashSpendsAPipAndPipsComeBackOneARestorePeriod) {
    struct Row {
        const char* name;
        std::vector<int> items;
        double period;
    } rows[] = {
        {"plain", {}, Player::DASH_RESTORE_PERIOD},
        {"with the crown", {item_id_v<CrownItem>}, Player::CROWN_DASH_RESTORE_PERIOD},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        Player* player = add_player(row.items);
        ASSERT_EQ(player->remaining_dashes, 2);
        world->press_key(Key::d);
        // A dash needs a direction, so the key is held long enough to be in "Move" before the dash
        // is asked for.
        world->frames(2);
        ASSERT_EQ(player->get_move_state(), "Move");
        const float before = player->get_global_position().x;
        tap(Key::space);
        EXPECT_EQ(player->get_move_state(), "Dash");
        EXPECT_EQ(player->remaining_dashes, 1);
        world->frames(6);
        EXPECT_NEAR(player->get_global_position().x - before, Player::DASH_SPEED * 6 / 60.0, 0.5)
            << "a dash runs at its own speed";
        // Six frames of the dash have already run, so a full duration more ends well past it.
        world->step(Player::DASH_DURATION);
        EXPECT_EQ(player->get_move_state(), "Move") << "the dash is over";
        tap(Key::space);
        EXPECT_EQ(player->remaining_dashes, 0);
        world->step(Player::DASH_DURATION + 0.05);
        tap(Key::space);
        EXPECT_EQ(player->get_move_state(), "Move") << "no pip, no dash";
        world->release_key(Key::d);

        // The restore period counts from the first dash.
        const double since_first = 2 * Player::DASH_DURATION + 0.05 + 8.0 / 60.0;
        world->step(row.period - since_first - 0.05);
        EXPECT_EQ(player->remaining_dashes, 0);
        world->step(0.1);
        EXPECT_EQ(player->remaining_dashes, 1);
        // Pips come back in turn: the second period starts where the first ended. Were the second
        // dash timed on its own, its pip would be back before this check.
        world->step(row.period - 0.1);
        EXPECT_EQ(player->remaining_dashes, 1);
        world->step(0.1);
        EXPECT_EQ(player->remaining_dashes, 2);
        world->step(row.period * 2);
        EXPECT_EQ(player->remaining_dashes, 2) << "never past the folded count";
    }
}

TEST_F(PlayerActionsTest, StandingStillADashDoesNothingAndPlayersWithoutAPadTakeNoKeys) {
    Player* first = add_player();
    Player* second = world->add_player({}, {300, 600});
    world->frames(1);
    tap(Key::space);
    EXPECT_EQ(first->get_move_state(), "Idle");
    EXPECT_EQ(first->remaining_dashes, 2);
    world->press_key(Key::d);
    world->frames(2);
    tap(Key::space);
    EXPECT_EQ(first->get_move_state(), "Dash");
    // Both players live in one world with one keyboard, so a missing pip here would mean that the
    // second player had read the first one's keys.
    EXPECT_EQ(second->remaining_dashes, 2);
    EXPECT_EQ(second->get_move_state(), "Idle");
}

TEST_F(PlayerActionsTest, ADashLeavesAfterimagesAndBreaksTheObstacleItSlidesInto) {
    Player* player = add_player();
    auto obstacle = make_node<BaseObstacle>();
    // 90 to the right of the start and 10 below it, so a dash along x meets it within the nine
    // frames.
    obstacle->set_position({590, 410});
    BaseObstacle* placed = world->arena().add_child(std::move(obstacle));
    world->press_key(Key::d);
    world->frames(2);
    tap(Key::space);
    world->frames(9);
    EXPECT_TRUE(placed->is_broken());
    EXPECT_GE(named(world->arena().effects(), "PlayerDashEffect"), 2u);
    (void)player;
}

TEST_F(PlayerActionsTest, AFireDashDropsATrailEveryPhysicsTick) {
    Player* player = add_player({item_id_v<FireDashItem>});
    world->press_key(Key::d);
    world->frames(2);
    EXPECT_EQ(named(world->arena().effects(), "FlameTrail"), 0u) << "only while dashing";
    tap(Key::space);
    world->frames(10);
    // Ten frames should leave ten trails; the margin of one allows for the tick on which the dash
    // begins.
    EXPECT_NEAR(static_cast<double>(named(world->arena().effects(), "FlameTrail")), 10.0, 1.0);
    (void)player;
}

TEST_F(PlayerActionsTest, HeldInteractionRepeatsFasterAndFasterDownToATenthOfASecond) {
    Player* player = add_player();
    auto object = make_node<CountingInteractable>(true);
    // The object reads the fixture's own clock, so the hold below has to be timed with advance();
    // step() would leave the stamps unchanged.
    object->clock = &now;
    object->set_position({500, 404});
    auto* usable = world->arena().add_child(std::move(object));
    world->frames(2);
    ASSERT_EQ(player->get_interactable_object(), usable);

    world->press_key(Key::e);
    advance(4.0);
    // The gap after use n is 1/n s, with a floor of 0.1 s from the tenth on. These twelve gaps add
    // up to about 3.13 s, so they fit in the 4 s held even if each is stretched by a frame.
    const std::vector<double> delays = {1.0, 0.5, 1.0 / 3, 0.25, 0.2, 1.0 / 6, 1.0 / 7, 0.125, 1.0 / 9, 0.1, 0.1, 0.1};
    // Twelve gaps need thirteen uses. This has to stop the test, as the loop would otherwise read
    // past the end of the vector.
    ASSERT_GE(usable->uses.size(), delays.size() + 1);
    for (size_t i = 0; i < delays.size(); ++i) {
        // Uses fall on whole frames, so a gap can be off by up to one frame.
        EXPECT_NEAR(usable->uses[i + 1] - usable->uses[i], delays[i], 1.0 / 60 + 1e-6) << "use " << i + 2;
    }
    world->release_key(Key::e);
    EXPECT_EQ(player->get_interaction_pressed_count(), 0);
    const size_t held = usable->uses.size();
    world->press_key(Key::e);
    // Shorter than the first gap of 1 s, so only the press itself counts. Had the 0.1 s pace
    // carried on, there would be about nine more uses.
    advance(0.9);
    EXPECT_EQ(usable->uses.size(), held + 1) << "released, the sequence starts again at 1 s";
    world->release_key(Key::e);
}

TEST_F(PlayerActionsTest, ASingleUseObjectIsUsedOncePerPressAndNothingHappensAwayFromObjects) {
    Player* player = add_player();
    tap(Key::e);
    EXPECT_EQ(player->get_interaction_pressed_count(), 0);
    auto* usable = world->arena().add_child(make_node<CountingInteractable>(false));
    usable->set_position({500, 404});
    world->frames(2);
    world->press_key(Key::e);
    // In this time a continuous object would be used at 0, 1, 1.5 and about 1.83 s; this one must
    // stay at a single use.
    world->step(2.0);
    world->release_key(Key::e);
    EXPECT_EQ(usable->uses.size(), 1u);
    EXPECT_EQ(usable->descriptions_shown, 1);
}

TEST_F(PlayerActionsTest, SteppingOffOneOfTwoObjectsKeepsTheOtherInUse) {
    Player* player = add_player();
    auto* first = world->arena().add_child(make_node<CountingInteractable>(false));
    first->set_position({495, 404});
    // The first object is entered before the second exists, which fixes the order of entry: the
    // one entered last becomes the current one.
    world->frames(2);
    auto* second = world->arena().add_child(make_node<CountingInteractable>(false));
    second->set_position({505, 404});
    world->frames(2);
    ASSERT_EQ(player->get_interactable_object(), second);
    first->set_position({900, 700});
    world->frames(2);
    EXPECT_EQ(player->get_interactable_object(), second) << "leaving another object keeps this one";
    // Entering again puts the first object back on top, so that leaving it next tests the
    // fallback.
    first->set_position({495, 404});
    world->frames(2);
    ASSERT_EQ(player->get_interactable_object(), first);
    first->set_position({900, 700});
    world->frames(2);
    EXPECT_EQ(player->get_interactable_object(), second) << "leaving the current one falls back on the other";
    tap(Key::e);
    EXPECT_EQ(second->uses.size(), 1u);
    second->set_position({100, 700});
    world->frames(2);
    // With both objects left there is nothing to fall back on, and the pointer must be null.
    EXPECT_EQ(player->get_interactable_object(), nullptr);
}

TEST_F(PlayerActionsTest, HeldBombsDropAtTheFireRatePaceWhileBombsLast) {
    struct Row {
        const char* name;
        bool infinite;
        int bombs;
    } rows[] = {{"three bombs", false, 3}, {"infinite bombs", true, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        // Has to come after restart(), since the game state belongs to the harness that was just
        // built.
        world->services().game().state.nb_bombs = row.bombs;
        Player* player = add_player(row.infinite ? std::vector<int>{item_id_v<InfiniteBombsItem>} : std::vector<int>{});
        auto bombs = [&] { return named(world->arena().effects(), "BombEffect"); };
        world->press_key(Key::q);
        world->frames(1);
        EXPECT_EQ(bombs(), 1u);
        // With the frame above this makes 0.4 s less one frame, still too early for the second
        // bomb; the 2.5 frames that follow carry it past 0.4 s.
        world->step(0.4 - 2.0 / 60);
        EXPECT_EQ(bombs(), 1u);
        world->step(2.5 / 60);
        EXPECT_EQ(bombs(), 2u) << "0.4 s apart at fire rate 1";
        world->step(0.4);
        EXPECT_EQ(bombs(), 3u);
        world->step(0.4);
        // The fourth drop is where the rows part: three bombs are used up, while the item goes on
        // with a stock of 0.
        EXPECT_EQ(bombs(), row.infinite ? 4u : 3u);
        world->release_key(Key::q);
        EXPECT_EQ(world->services().game().state.used_bombs, row.infinite ? 4 : 3);
        // Holds for both rows: one goes from 3 to 0, the other starts at 0 and must not go below
        // it.
        EXPECT_EQ(world->services().game().state.nb_bombs, 0) << "infinite bombs spend none";
        if (!row.infinite) {
            auto texts = floating_texts(*player);
            EXPECT_NE(std::find(texts.begin(), texts.end(), "NO_BOMB"), texts.end());
        }
    }
}

TEST_F(PlayerActionsTest, ABombAskedTooSoonIsNotReady) {
    world->services().game().state.nb_bombs = 5;
    Player* player = add_player();
    tap(Key::q);
    // Three frames are 0.05 s, far inside the 0.4 s between bombs.
    world->frames(3);
    tap(Key::q);
    world->frames(1);
    EXPECT_EQ(named(world->arena().effects(), "BombEffect"), 1u);
    // The refused request costs nothing: 5 goes to 4, not to 3.
    EXPECT_EQ(world->services().game().state.nb_bombs, 4);
    auto texts = floating_texts(*player);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "BOMB_NOT_READY"), texts.end());
}

TEST_F(PlayerActionsTest, ATeleportingDashIsRareSpendsNoPipAndStopsOnceTheBattleIsOver) {
    Player* player = add_player({item_id_v<DashWithTeleportItem>});
    world->press_key(Key::d);
    world->frames(2);
    auto teleports_in = [&](int presses) {
        int teleports = 0;
        for (int i = 0; i < presses; ++i) {
            // Refilled before each press, so a press that does not end in "Dash" cannot be put
            // down to a lack of pips.
            player->remaining_dashes = 2;
            const Vec2 before = player->get_global_position();
            tap(Key::space);
            if (player->get_move_state() != "Dash") {
                EXPECT_EQ(player->remaining_dashes, 2);
                world->step(PlayerAnimTree::TELEPORT_DURATION + 0.05);
                EXPECT_GT(player->get_global_position().distance_to(before), 10.0f) << "moved by the teleport";
                ++teleports;
            }
            world->step(Player::DASH_DURATION + 0.05);
            // Back to the start, so that 200 dashes to the right do not carry the player to the
            // arena's edge.
            player->set_global_position({500, 400});
            world->frames(1);
        }
        return teleports;
    };
    const int teleports = teleports_in(200);
    // The choice is random, so the bounds are wide: 5 to 45 of 200 presses is 2.5 % to 22.5 %.
    EXPECT_GE(teleports, 5);
    EXPECT_LE(teleports, 45);
    world->arena().is_battle_finished = true;
    EXPECT_EQ(teleports_in(50), 0);
}

TEST_F(PlayerActionsTest, TheOppositeSideIsTheMirrorThroughTheArenasCentre) {
    Player* player = add_player({}, {200, 300});
    player->teleport_to_opposite_side();
    // The position changes only when the teleport's animation ends, so the test runs a little past
    // its duration.
    world->step(PlayerAnimTree::TELEPORT_DURATION + 0.05);
    // The centre is (500, 400), and each coordinate is mirrored as twice the centre less the old
    // value: 1000 - 200 = 800 and 800 - 300 = 500.
    EXPECT_TRUE(player->get_global_position().is_equal_approx({800, 500}));
}

TEST_F(PlayerActionsTest, OnlyTheEndOfTheTeleportsOwnAnimationMovesThePlayer) {
    Player* player = add_player({}, {200, 300});
    auto* anim_tree = dynamic_cast<PlayerAnimTree*>(player->get_node("AnimTree"));
    ASSERT_NE(anim_tree, nullptr);
    player->teleport_to_opposite_side();
    // A hit's blink takes over and ends first.
    anim_tree->fire_one_shot(PlayerAnimTree::BLINK);
    world->step(PlayerAnimTree::BLINK_DURATION + 0.05);
    // If the end of just any one-shot moved the player, it would now stand at (800, 500).
    EXPECT_TRUE(player->get_global_position().is_equal_approx({200, 300}));
}

}  // namespace
}  // namespace qv
