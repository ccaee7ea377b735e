/*
 * Plays whole rooms through a harness and checks the run state, the arena and the saves that
 * result. A test first starts a run and shapes its state through a callback, then enters the room,
 * since entry is what turns the level, room type and player records into a live arena. After that
 * it drives time with steps or frames, sends event bus signals or kills enemies, and reads the
 * outcome. Time moves only when a test steps it, so the order of steps and checks is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battlefield/base_obstacle.hpp"
#include "battlefield/battlefield.hpp"
#include "effects/text_effect.hpp"
#include "engine/core/rng.hpp"
#include "engine/input/input_codes.hpp"
#include "engine/platform/os.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "support/room_harness.hpp"

namespace qv {
namespace {

bool holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Sets the two fields that decide which room is built. It runs inside the new_run callbacks, so
// both are in place before enter_room reads them.
void shape(GameState& state, int64_t level, RoomType type) {
    state.level = level;
    state.room_type = type;
}

// Both values are spoiled before entry, 3 hits and a tempo of 0.3, so finding 0 and 1.0 afterwards
// proves that entering resets them rather than that they were untouched.
TEST(RoomRules, AResumedRoomStartsAtFullTempoWithNoHitsCounted) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) {
        shape(state, 4, RoomType::item);
        state.nb_player_damages_in_room = 3;
    });
    // The time scale belongs to the process and not to the run state, so it is set directly here,
    // after the run is made and before the room is entered.
    OS::set_time_scale(0.3);
    room.enter_room();
    EXPECT_EQ(room.state().nb_player_damages_in_room, 0);
    EXPECT_DOUBLE_EQ(OS::get_time_scale(), 1.0);
}

// Two players cover the two outcomes of one regeneration step on entry. The first goes from 2 to 4
// hit points, so a heart is worth two, and its countdown falls from 2 to 1. The second holds
// NoHeartItem, gains one shield instead, and its countdown falls from 1 to 0.
TEST(RoomRules, RegenerationGivesAHeartOrANoHeartShieldAndCountsDown) {
    test::RoomHarness room;
    PlayerState hearts;
    hearts.hit_points = 2;
    hearts.regen_hearts_remaining = 2;
    PlayerState no_heart;
    no_heart.set_item_ids({item_id_v<NoHeartItem>});
    no_heart.regen_hearts_remaining = 1;
    room.new_run({hearts, no_heart}, [](GameState& state) { shape(state, 2, RoomType::shop); });
    room.enter_room();
    EXPECT_EQ(room.state().players[0].hit_points, 4);
    EXPECT_EQ(room.state().players[0].regen_hearts_remaining, 1);
    EXPECT_EQ(room.state().players[1].nb_shields, 1);
    EXPECT_EQ(room.state().players[1].regen_hearts_remaining, 0);
    // The pair is centred on the initial position: offsets of -30 and +30 leave the players 60
    // apart on the same height.
    const Vec2 origin = room.battlefield().players_initial_position;
    EXPECT_EQ(room.battlefield().players[0]->get_position(), origin + Vec2(-30, 0));
    EXPECT_EQ(room.battlefield().players[1]->get_position(), origin + Vec2(30, 0));
}

TEST(RoomRules, TheBossBannerReleasesOnlyItsOwnPause) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) { shape(state, 10, RoomType::boss); });
    room.enter_room();
    // A second, independent hold is taken while the banner is still up. With two holders, the tree
    // may resume only once both have let go.
    PauseHold dialog = room.tree().hold_pause();
    // Three seconds outlast the banner. The pause must survive because of the dialog hold alone,
    // and the bosses must already be in the arena.
    room.step(3.0);
    EXPECT_TRUE(room.tree().is_paused()) << "another sequence still holds the world";
    EXPECT_FALSE(room.battlefield().get_bosses().empty());
    // Assigning an empty hold releases the one that dialog kept. If the banner had not given up
    // its own hold, the tree would still be paused at the next check.
    dialog = PauseHold();
    EXPECT_FALSE(room.tree().is_paused());
}

// Follows two banners along one timeline. The first key arrives at 0 s and the second at 1.0 s,
// while the first is showing. At 3.6 s the second is up, at 7.1 s it is still up, and by 7.6 s it
// has gone, so waiting in the queue does not shorten its own display.
TEST(RoomRules, UnlockBannersQueueOneAtATimeAndNoneIsLost) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) { shape(state, 2, RoomType::shop); });
    Battlefield& arena = room.enter_room();
    room.frames(1);
    // Forgets whatever the hub recorded during entry, so the count below covers only the unlocks
    // made by this test.
    room.hub.clear();
    event_bus().unlock_challenge.emit("CHALLENGE_19");
    // A repeat of a key that is already unlocked must add no notification, no banner and no second
    // entry in the saved keys.
    event_bus().unlock_challenge.emit("CHALLENGE_19");
    room.step(1.0);
    // Reaches the unlock by way of a game event instead of a direct request; the key it grants is
    // the CHALLENGE_27 seen below.
    event_bus().on_statue_bombed.emit();
    EXPECT_EQ(std::count(room.hub.begin(), room.hub.end(), "on_item_unlocked"), 2) << "once per new key";
    EXPECT_EQ(arena.get_unlock_banner_key(), "CHALLENGE_19");
    room.step(2.6);
    EXPECT_EQ(arena.get_unlock_banner_key(), "CHALLENGE_27") << "the second replaces the first after its hold";
    room.step(3.5);
    EXPECT_EQ(arena.get_unlock_banner_key(), "CHALLENGE_27");
    room.step(0.5);
    EXPECT_EQ(arena.get_unlock_banner_key(), "");
    const auto& keys = room.state().unlocked_challenge_keys;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "CHALLENGE_19"), 1);
}

// Starts at 8 bombed machines, so the first event makes 9 and grants nothing, and the second makes
// 10 and grants the key. The count for the run starts from zero and reaches 2, which shows that
// the two counters are kept apart.
TEST(RoomRules, BombedMachinesGrantTheirChallengeAtTheTenth) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) {
        shape(state, 2, RoomType::shop);
        state.nb_machines_bombed = 8;
    });
    room.enter_room();
    event_bus().on_machine_bombed.emit();
    EXPECT_FALSE(holds(room.state().unlocked_challenge_keys, "CHALLENGE_6"));
    event_bus().on_machine_bombed.emit();
    EXPECT_TRUE(holds(room.state().unlocked_challenge_keys, "CHALLENGE_6"));
    EXPECT_EQ(room.state().nb_machines_bombed_in_run, 2);
}

// This player has 16 hit points and 8 shields when the first frame refreshes the display. After
// that one frame the heart key is present and the shield key is not, so a single refresh must not
// hand out both.
TEST(RoomRules, TheHeadsUpRefreshGrantsTheHeartChallengeBeforeTheShieldOne) {
    test::RoomHarness room;
    PlayerState big;
    big.max_hit_points = 16;
    big.hit_points = 16;
    big.nb_shields = 8;
    room.new_run({big}, [](GameState& state) { shape(state, 2, RoomType::shop); });
    room.enter_room();
    room.frames(1);
    const auto& keys = room.state().unlocked_challenge_keys;
    EXPECT_TRUE(holds(keys, "CHALLENGE_7"));
    EXPECT_FALSE(holds(keys, "CHALLENGE_26"));
}

// The shop counts as a finished battle without a kill. That flag alone must therefore not grant
// the key, even in boss rush mode.
TEST(RoomRules, TheEndlessUnlockComesWithTheBossRushFinalFightNotWithTheShopBeforeIt) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) {
        state.game_mode = GameMode::boss_rush;
        state.boss_rush_selected_boss_index = -2;
        shape(state, 7, RoomType::shop);
    });
    room.enter_room();
    room.frames(1);
    EXPECT_TRUE(room.battlefield().is_battle_finished);
    EXPECT_FALSE(holds(room.state().unlocked_challenge_keys, "CHALLENGE_33"));
}

// The three usage counters are zeroed so that the run counts as clean. The keys are read from the
// latest save and not from the live state, because a key granted after the save was written would
// be missing from it.
TEST(RoomRules, BeatingTheLevelFortyBossCleanGrantsEveryCleanChallengeInTheSameSave) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) {
        shape(state, 40, RoomType::boss);
        state.used_bombs = 0;
        state.used_single_use_items = 0;
        state.used_activable_items = 0;
    });
    Battlefield& arena = room.enter_room();
    // Lets the boss entrance pass, as in the banner test, so that there are enemies to kill when
    // the rounds begin.
    room.step(3.0);
    // Kills in rounds because enemies may appear after earlier ones die; the half second between
    // rounds gives them time to do so. The limit of 40 rounds, 20 seconds of game time, turns a
    // battle that does not end into a failed assertion instead of a hang.
    for (int round = 0; round < 40 && !arena.is_battle_finished; ++round) {
        for (Enemy* enemy : room.enemies_in_arena()) room.kill(*enemy);
        room.step(0.5);
    }
    ASSERT_TRUE(arena.is_battle_finished);
    ASSERT_FALSE(room.saves.empty());
    const auto& saved = room.saves.back().state.unlocked_challenge_keys;
    for (const char* key : {"CHALLENGE_3", "CHALLENGE_9", "CHALLENGE_24", "CHALLENGE_30"}) {
        EXPECT_TRUE(holds(saved, key)) << key;
    }
    EXPECT_FALSE(holds(saved, "CHALLENGE_4")) << "the heaven door waits for a later victory";
    const auto& horsemen = room.state().beaten_horsemen;
    EXPECT_NE(std::find(horsemen.begin(), horsemen.end(), 4), horsemen.end());
}

// Default players start with 4 hit points. The hurt request names player 0 as spared, so it stays
// at 4 while player 1 drops to 3.
TEST(RoomRules, HubRequestsReachEveryPlayerButTheSpared) {
    test::RoomHarness room;
    room.new_run({PlayerState{}, PlayerState{}}, [](GameState& state) { shape(state, 2, RoomType::shop); });
    Battlefield& arena = room.enter_room();
    room.frames(1);
    Player* spared = arena.players[0].get();
    event_bus().hurt_all_players_except.emit(std::vector<Player*>{spared});
    EXPECT_EQ(room.state().players[0].hit_points, 4);
    EXPECT_EQ(room.state().players[1].hit_points, 3);
    // Lowers the spared player by hand, since it took no damage and a refill from 4 might change
    // nothing.
    room.state().players[0].hit_points = 1;
    event_bus().fill_all_red_hearts.emit();
    EXPECT_EQ(room.state().players[0].hit_points, room.state().players[0].max_hit_points);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Each double is matched with its original by searching the arena for another enemy with the same
// pair number. The two must share a definition and a maximum of hit points, yet stand at different
// places.
TEST(RoomRules, SpectralDoublesShareAPairNumberAndTheirOriginalsHitPoints) {
    test::RoomHarness room;
    PlayerState holder;
    holder.set_item_ids({item_id_v<SpectralDuplicationItem>});
    room.new_run({holder}, [](GameState& state) { shape(state, 9, RoomType::item); });
    // Fixes the shared generator just before entry so that the same enemies and doubles are drawn
    // on each run.
    global_rng().set_state(12345);
    Battlefield& arena = room.enter_room();
    int doubles = 0;
    for (const WeakRef<Enemy>& entry : arena.enemies) {
        Enemy* enemy = entry.get();
        if (!enemy->is_spectral_duplicate) continue;
        ++doubles;
        EXPECT_TRUE(enemy->is_spectral);
        auto original = std::find_if(arena.enemies.begin(), arena.enemies.end(), [&](const WeakRef<Enemy>& other) {
            return other.get() != enemy && other->spectral_pair_id == enemy->spectral_pair_id;
        });
        // Must be an assertion that stops the test, because the lines below dereference the
        // iterator.
        ASSERT_NE(original, arena.enemies.end());
        EXPECT_FALSE((*original)->is_spectral_duplicate) << "a double is never doubled again";
        EXPECT_EQ((*original)->definition, enemy->definition);
        EXPECT_EQ((*original)->max_hit_points, enemy->max_hit_points);
        EXPECT_GT(enemy->get_position().distance_squared_to((*original)->get_position()), 0.0f);
    }
    // Without a double the loop would check nothing and still pass, so at least one is required.
    EXPECT_GT(doubles, 0);
}

// Squeezes the arena until a redraw has hardly any room to succeed, then tries 20 seeds. The
// borders run from 100 to 210, and a margin of 50 on both sides leaves only 150 to 160, with the
// rewards at 155 in the middle. A search that insisted on a valid spot would not return, so
// finishing the test is itself part of the check.
TEST(RoomRules, EveryRedrawEndsInATinyArena) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        test::RoomHarness room;
        room.new_run({PlayerState{}}, [](GameState& state) { shape(state, 3, RoomType::item); });
        room.services().game().random_gen.set_state(seed);
        Battlefield& arena = room.enter_room([](Battlefield& layout) {
            layout.arena_borders = Rect2(100, 100, 110, 110);
            layout.spawn_area = Rect2(120, 120, 10, 10);
            layout.rewards_position = {155, 155};
        });
        for (const auto& child : arena.entities().get_children()) {
            if (auto* obstacle = dynamic_cast<BaseObstacle*>(child.get())) {
                EXPECT_TRUE(Rect2(150, 150, 10, 10).has_point(obstacle->get_position())) << "the last candidate stands";
            }
        }
        EXPECT_NE(arena.get_random_position(false, false), Vec2{});
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The tens digit of the level gives the floor and the units digit the room, as 34 gives Floor 4-4.
// Room pictures repeat after four, so room 9 shows picture 1: (9 - 1) % 4 + 1. Floor pictures
// repeat after six, so level 63 is labelled Floor 7-3 but uses a floor1 picture.
TEST(RoomRules, BackgroundLabelAndWeatherFollowTheLevel) {
    struct Case {
        int64_t level;
        const char* background;
        const char* label;
        const char* weather;
    };
    const Case cases[] = {
        {5, "floor1_room1", "Floor 1-5", "rain"},      {12, "floor2_room2", "Floor 2-2", "leaves"},
        {23, "floor3_room3", "Floor 3-3", "snow"},     {34, "floor4_room4", "Floor 4-4", "lights"},
        {49, "floor5_room1", "Floor 5-9", ""},         {52, "floor6_room2", "Floor 6-2", "embers"},
        {63, "floor1_room3", "Floor 7-3", ""},
    };
    for (const Case& c : cases) {
        test::RoomHarness room;
        room.new_run({PlayerState{}}, [&](GameState& state) { shape(state, c.level, RoomType::shop); });
        Battlefield& arena = room.enter_room();
        EXPECT_EQ(arena.get_background_key(), c.background) << c.level;
        EXPECT_EQ(arena.get_level_label(), c.label) << c.level;
        EXPECT_EQ(arena.get_weather(), c.weather) << c.level;
    }
}

// Holds the key for half a second and expects more than 40 units of movement to the right. The
// reaction is looked for 1.1 seconds after entry, as a text effect among the player's own
// children.
TEST(RoomRules, APlayerWalksTheRoomOnTheKeyboardAndTheFirstRunReactionShows) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) { shape(state, 2, RoomType::shop); });
    Battlefield& arena = room.enter_room();
    Player* player = arena.players[0].get();
    const float start_x = player->get_global_position().x;
    room.press_key(Key::d);
    room.step(0.5);
    room.release_key(Key::d);
    EXPECT_GT(player->get_global_position().x, start_x + 40.0f);
    room.step(0.6);
    bool reaction = false;
    for (const auto& child : player->get_children()) reaction = reaction || dynamic_cast<TextEffect*>(child.get());
    EXPECT_TRUE(reaction) << "the floor-1 sign is not read yet";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// An angry banker turns the bank into a battle. As in the level 40 test, the result is read from
// the latest save, so the defeat and its key must be recorded before that save is written.
TEST(RoomRules, TheBankersDefeatIsInTheSaveThatEndsItsBattle) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) {
        shape(state, 5, RoomType::bank);
        state.banker_angry = true;
    });
    Battlefield& arena = room.enter_room();
    room.step(3.0);
    for (int round = 0; round < 40 && !arena.is_battle_finished; ++round) {
        for (Enemy* enemy : room.enemies_in_arena()) room.kill(*enemy);
        room.step(0.5);
    }
    ASSERT_TRUE(arena.is_battle_finished);
    ASSERT_FALSE(room.saves.empty());
    EXPECT_TRUE(room.saves.back().state.banker_defeated);
    EXPECT_TRUE(holds(room.saves.back().state.unlocked_challenge_keys, "CHALLENGE_32"));
}

}  // namespace
}  // namespace qv
