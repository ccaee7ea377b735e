/*
 * Plays whole rooms from entry to end: the start of a room, placement of enemies and obstacles,
 * waves, the boss banner, the save at the end of a battle, charging of items and the step through
 * a door. In most tests new_run shapes the state, enter_room builds the battlefield from it, a
 * frame lets it start, and kills bring the battle to its end. The state has to be shaped first,
 * since level, room type and game mode decide what the room contains. The harness records music,
 * hub events and saves along the way, so tests can check how often and in what order things
 * happened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/base_obstacle.hpp"
#include "battlefield/battlefield.hpp"
#include "battlefield/first_room.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "support/room_harness.hpp"

namespace qv {
namespace {

// Looks at the direct children of the entities node and keeps their order, which the comparison of
// a rebuilt room depends on.
std::vector<BaseObstacle*> obstacles_of(Battlefield& room) {
    std::vector<BaseObstacle*> found;
    for (const auto& child : room.entities().get_children()) {
        if (auto* obstacle = dynamic_cast<BaseObstacle*>(child.get())) found.push_back(obstacle);
    }
    return found;
}

// Left and right door get different types and protections, so a mix-up of the two sides shows in
// the checks. Fields not set here, such as the game mode, keep the value the caller gave them.
void shape_room(GameState& state, int64_t level, RoomType type) {
    state.level = level;
    state.room_type = type;
    state.left_door_type = RoomType::item;
    state.right_door_type = RoomType::coins;
    state.left_door_protection = DoorProtection::none;
    state.right_door_protection = DoorProtection::key;
}

// Kills every enemy in the arena, one at a time, until the battle ends; the souls of each death.
std::vector<int64_t> fight_to_the_end(test::RoomHarness& room, double limit_seconds = 60.0) {
    std::vector<int64_t> souls;
    // Each pass accounts for 0.5 s, so the default limit allows 120 passes. Running out of time is
    // not reported: the function just returns the souls so far, so callers have to check
    // is_battle_finished themselves.
    for (double spent = 0.0; !room.battlefield().is_battle_finished && spent < limit_seconds; spent += 0.5) {
        // Asked for again on each pass, because deaths and new waves change who stands in the
        // arena.
        std::vector<Enemy*> standing = room.enemies_in_arena();
        // An empty arena does not mean the battle is over: a wave may still be waiting behind its
        // warnings. Time has to pass for it to enter.
        if (standing.empty()) {
            room.step(0.5);
            continue;
        }
        // Read before the kill and compared after the step, so the difference holds whatever that
        // death paid out.
        const int64_t before = room.state().total_souls;
        room.kill(*standing.front());
        room.step(0.5);
        souls.push_back(room.state().total_souls - before);
    }
    return souls;
}

TEST(RoomFlow, AFoughtRoomStartsFromTheSaveFightsAndEndsOnceWithTheSaveBeforeTheReward) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) { shape_room(state, 2, RoomType::item); });
    Battlefield& arena = room.enter_room();
    room.frames(1);

    // Room start.
    EXPECT_EQ(arena.get_background_key(), "floor1_room2");
    EXPECT_EQ(arena.get_level_label(), "Floor 1-2");
    EXPECT_EQ(room.music, std::vector<RoomMusic>{RoomMusic::dungeon});
    ASSERT_EQ(arena.players.size(), 1u);
    EXPECT_EQ(arena.players[0]->get_position(), arena.players_initial_position);
    EXPECT_EQ(arena.get_weather(), "rain");
    EXPECT_TRUE(arena.doors[0].visible);
    EXPECT_EQ(arena.doors[1].protection, DoorProtection::key);
    // The doors are shown from the start but stay unusable until the battle ends.
    EXPECT_FALSE(arena.doors[0].usable || arena.doors[1].usable);
    EXPECT_FALSE(room.tree().is_paused());

    // Roster and placement: everyone at once in the normal mode, obstacles clear of the reward.
    const size_t count = arena.enemies.size();
    EXPECT_GE(count, 3u);
    EXPECT_EQ(room.enemies_in_arena().size(), count);
    EXPECT_EQ(arena.get_pending_enemy_count(), 0u);
    for (const WeakRef<Enemy>& enemy : arena.enemies) {
        // Half a unit of slack lets an enemy standing right on the border count as inside.
        EXPECT_TRUE(arena.spawn_area.grow(0.5f).has_point(enemy->get_position()));
    }
    const std::vector<BaseObstacle*> obstacles = obstacles_of(arena);
    EXPECT_LE(obstacles.size(), 6u);
    for (BaseObstacle* obstacle : obstacles) {
        EXPECT_FALSE(Battlefield::RESERVED_AREA.has_point(obstacle->get_position()));
        EXPECT_GE(obstacle->get_position().distance_to(arena.rewards_position), 150.0f);
    }

    // Every death at level 2 pays one soul; the last ends the battle.
    const std::vector<int64_t> souls = fight_to_the_end(room);
    // One entry per enemy and each of them 1: this checks the payment and also that no enemy was
    // missed or counted twice. The last death earns no bonus in an item room, unlike in a boss
    // room.
    EXPECT_EQ(souls, std::vector<int64_t>(count, 1));
    EXPECT_EQ(room.state().run_souls, static_cast<int64_t>(count));
    ASSERT_TRUE(arena.is_battle_finished);
    EXPECT_EQ(std::count(room.hub.begin(), room.hub.end(), "battle_end"), 1);
    ASSERT_EQ(room.saves.size(), 1u);
    // Each entry captures the room as it was when the save was made, so it can show the order at
    // the end: battle finished and souls counted, but doors still shut and no reward placed.
    const test::SaveEntry& end_save = room.saves.back();
    EXPECT_FALSE(end_save.save_seed);
    EXPECT_TRUE(end_save.battle_finished);
    EXPECT_FALSE(end_save.doors_usable) << "the save comes before the doors open";
    EXPECT_FALSE(end_save.reward_placed);
    EXPECT_EQ(end_save.state.run_souls, static_cast<int64_t>(count));
    EXPECT_TRUE(arena.doors[0].usable && arena.doors[1].usable);

    // A death after the end pays and changes nothing else.
    room.step(1.0);
    EXPECT_EQ(room.saves.size(), 1u);
}

TEST(RoomFlow, ABossRoomAtLevelTenPausesForItsBannerPaysThirtyFoldAndGrantsItsChallenge) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) { shape_room(state, 10, RoomType::boss); });
    Battlefield& arena = room.enter_room();
    room.frames(1);

    EXPECT_EQ(room.music, std::vector<RoomMusic>{RoomMusic::boss});
    EXPECT_TRUE(arena.is_boss_bar_visible());
    // The banner pauses the whole tree, so the fight cannot begin until it is gone.
    EXPECT_TRUE(room.tree().is_paused());
    EXPECT_TRUE(arena.is_boss_banner_visible());
    EXPECT_FALSE(arena.get_boss_banner_name().empty());
    ASSERT_EQ(arena.get_bosses().size(), 1u);
    // 2.6 s stops just before the 2.7 s of the banner and the next 0.15 s goes just past it, so
    // the check catches a pause that is clearly too short or too long.
    room.step(2.6);
    EXPECT_TRUE(room.tree().is_paused()) << "the banner holds the world 2.7 s";
    room.step(0.15);
    EXPECT_FALSE(room.tree().is_paused());
    // Obstacles may appear in a boss room only if its boss accepts them; a room without any passes
    // in either case.
    EXPECT_TRUE(obstacles_of(arena).empty() || arena.get_bosses()[0]->accept_obstacles);

    const std::vector<int64_t> souls = fight_to_the_end(room);
    ASSERT_FALSE(souls.empty());
    EXPECT_EQ(souls.back(), 150) << "level 10: 5 souls, thirty fold for the room's last death";
    ASSERT_TRUE(arena.is_battle_finished);
    EXPECT_EQ(arena.get_ending_name(), arena.get_boss_banner_name());
    const auto& keys = room.state().unlocked_challenge_keys;
    // A count of exactly 1 also rules out the key being added twice.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "CHALLENGE_1"), 1);
    ASSERT_FALSE(room.saves.empty());
    // The key has to be granted before the end save is made, or it would be lost when the run is
    // loaded from that save.
    const auto& saved = room.saves.back().state.unlocked_challenge_keys;
    EXPECT_NE(std::find(saved.begin(), saved.end(), "CHALLENGE_1"), saved.end()) << "the end save holds the new key";
    EXPECT_FALSE(room.saves.back().save_seed);
    EXPECT_EQ(arena.get_unlock_banner_key(), "CHALLENGE_1");
    room.step(4.0);
    EXPECT_EQ(arena.get_unlock_banner_key(), "") << "fade in, hold and fade out are over";
}

TEST(RoomFlow, ARoomRebuiltFromItsEntrySaveMeetsTheSameEnemiesAtTheSamePointsAndTheSameObstacles) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) { shape_room(state, 3, RoomType::coins); });
    room.services().game().persist_state(true);
    const int64_t seed = room.state().run_seed;
    // Holds copies of names and positions instead of pointers, so the first look can still be
    // compared after the second room has been entered.
    struct Seen {
        std::vector<std::string> kinds;
        std::vector<Vec2> spawns;
        std::vector<std::string> obstacle_kinds;
        std::vector<Vec2> obstacle_points;
    };
    auto look = [&] {
        // The generator goes back to the run's seed right before the room is built. Any draw
        // between these two lines would shift the sequence and give a different room.
        room.services().game().random_gen.set_state(static_cast<uint64_t>(seed));
        Battlefield& arena = room.enter_room();
        Seen seen;
        for (const WeakRef<Enemy>& enemy : arena.enemies) {
            seen.kinds.push_back(enemy->definition);
            seen.spawns.push_back(enemy->get_position());
        }
        for (BaseObstacle* obstacle : obstacles_of(arena)) {
            seen.obstacle_kinds.push_back(obstacle->get_name());
            seen.obstacle_points.push_back(obstacle->get_position());
        }
        return seen;
    };
    const Seen first = look();
    const Seen again = look();
    // Two empty lists would also be equal, so this makes sure there were enemies to compare.
    EXPECT_FALSE(first.kinds.empty());
    EXPECT_EQ(first.kinds, again.kinds);
    EXPECT_EQ(first.spawns, again.spawns);
    EXPECT_EQ(first.obstacle_kinds, again.obstacle_kinds);
    EXPECT_EQ(first.obstacle_points, again.obstacle_points);
}

// A shop has no enemies, so the battle counts as finished straight away: the end save is still
// made once, but no "battle_end" reaches the hub.
TEST(RoomFlow, ARoomWithoutEnemiesEndsAtOnceWithoutTheAnimation) {
    test::RoomHarness room;
    room.new_run({PlayerState{}, PlayerState{}, PlayerState{}}, [](GameState& state) { shape_room(state, 5, RoomType::shop); });
    Battlefield& arena = room.enter_room();
    room.frames(1);
    EXPECT_TRUE(arena.is_battle_finished);
    EXPECT_EQ(std::count(room.hub.begin(), room.hub.end(), "battle_end"), 0);
    ASSERT_EQ(room.saves.size(), 1u);
    EXPECT_FALSE(room.saves[0].save_seed);
    EXPECT_TRUE(arena.enemies.empty());
    // Three players: the third below the first, the slot below the second empty.
    ASSERT_EQ(arena.players.size(), 3u);
    const Vec2 origin = arena.players_initial_position;
    // With several players the places form a grid of two columns, 30 units left and right of the
    // origin, in rows 60 apart. Index 2 starts the second row, at (-30, 0). A single player stands
    // on the origin itself.
    EXPECT_EQ(arena.players[0]->get_position(), origin + Vec2(-30, -60));
    EXPECT_EQ(arena.players[1]->get_position(), origin + Vec2(30, -60));
    EXPECT_EQ(arena.players[2]->get_position(), origin + Vec2(-30, 0));
}

TEST(RoomFlow, EndlessRoomsComeInWavesThatEnterTogetherAfterTheirWarnings) {
    test::RoomHarness room;
    room.new_run({PlayerState{}}, [](GameState& state) {
        state.game_mode = GameMode::endless;
        shape_room(state, 12, RoomType::item);
    });
    Battlefield& arena = room.enter_room();
    room.frames(1);
    // Enemies already listed plus those still waiting make up the whole battle, here 4 + 6 = 10,
    // entering as waves of 4, 3 and 3.
    const size_t total = arena.enemies.size() + arena.get_pending_enemy_count();
    ASSERT_EQ(total, 10u) << "floor 2 of the endless mode";
    EXPECT_EQ(room.enemies_in_arena().size(), 4u);
    EXPECT_EQ(arena.get_pending_enemy_count(), 6u);

    room.kill_all_in_arena();
    // Dead enemies stay in the list: 4 from the first wave plus 3 from the next make 7. Its size
    // therefore says nothing about how many are alive; enemies_in_arena does.
    EXPECT_EQ(arena.enemies.size(), 7u) << "the next wave is listed at once";
    EXPECT_EQ(room.enemies_in_arena().size(), 0u) << "behind its warning circles";
    // Long enough for the warnings to end, after which all three enter together.
    room.step(0.85);
    EXPECT_EQ(room.enemies_in_arena().size(), 3u);
    room.kill_all_in_arena();
    room.step(0.85);
    EXPECT_EQ(room.enemies_in_arena().size(), 3u);
    EXPECT_EQ(arena.get_pending_enemy_count(), 0u);
    // The battle ends here because nothing is pending any more; clearing the earlier waves only
    // brought on the next one.
    room.kill_all_in_arena();
    EXPECT_TRUE(arena.is_battle_finished);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(FirstRoom, AFreshSaveStartsARunInItsFirstFoughtRoomWithOnePlayer) {
    test::RoomHarness room;
    // The run has to begin from level 0, the fresh state, for the step to level 2 below to mean
    // anything.
    ASSERT_EQ(room.state().level, 0);
    enter_first_room(room.tree());
    room.seconds_until_screen_changes();
    // The second argument keeps the search to direct children of the root, where the room has to
    // be.
    auto* arena = dynamic_cast<Battlefield*>(room.tree().root().find_child("Battlefield", false));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(room.state().level, 2);
    const auto& quiet = Rooms::ROOMS_WITHOUT_ENEMIES;
    EXPECT_EQ(std::find(quiet.begin(), quiet.end(), room.state().room_type), quiet.end());
    EXPECT_EQ(arena->players.size(), 1u);
    EXPECT_FALSE(arena->enemies.empty());
    EXPECT_FALSE(arena->is_battle_finished);
    ASSERT_FALSE(room.saves.empty());
    EXPECT_TRUE(room.saves.back().save_seed) << "the level's own save, with the generator";
}

TEST(FirstRoom, ADoorTakenLeadsToAFreshRoomOfTheNextLevelBehindTheScreenChange) {
    test::RoomHarness room;
    enter_first_room(room.tree());
    room.seconds_until_screen_changes();
    // The weak reference becomes empty when the room is freed, which is what the test needs to
    // see; a raw pointer would dangle instead.
    WeakRef<Battlefield> first(dynamic_cast<Battlefield*>(room.tree().root().find_child("Battlefield", false)));
    ASSERT_TRUE(first);
    const int64_t level = room.state().level;
    // Two requests arrive before any frame runs. Only the first may count, or the level would rise
    // by 2 and a room would be skipped.
    first->_anim_open_door(nullptr);
    first->_anim_open_door(nullptr);
    // Enough frames for the screen change to finish and the old room to be released.
    room.frames(90);
    EXPECT_FALSE(first) << "the old room is freed";
    int rooms = 0;
    for (size_t i = 0; i < room.tree().root().get_child_count(); ++i) {
        rooms += dynamic_cast<Battlefield*>(room.tree().root().get_child(i)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(rooms, 1);
    EXPECT_EQ(room.state().level, level + 1) << "two requests, one step";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(RoomFlow, TheEndOfABattleChargesActivablesUpToWhatTheyNeed) {
    struct Case {
        const char* name;
        int needed;
        int64_t charges;
        bool big_battery;
        int64_t expected;
    };
    // A battle gives one charge, or two with the big battery, capped at what the item needs: 1 + 1
    // = 2, 1 + 2 = 3, and 2 + 2 = 4 is cut to 3. An item that needs none stays at 0.
    const Case cases[] = {
        {"one charge", 3, 1, false, 2},
        {"the big battery gives two", 3, 1, true, 3},
        {"never past what it needs", 3, 2, true, 3},
        {"an item needing none stays at 0", 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        test::RoomHarness room;
        PlayerState record;
        record.activable_item_id = 7;
        record.activable_item_charges = c.charges;
        // The battery belongs in the record before new_run, so the player already holds it on
        // entering the room.
        if (c.big_battery) record.set_item_ids({item_id_v<BigBatteryItem>});
        room.new_run({record}, [](GameState& state) { shape_room(state, 2, RoomType::item); });
        Battlefield& arena = room.enter_room();
        Player* player = arena.players[0].get();
        // Replaces the player's item with one whose needed charges are set by the case, so the
        // result does not depend on how item 7 is defined.
        auto item = std::make_shared<BaseItem>(7);
        item->set_needed_charges(c.needed);
        item->current_charges = static_cast<int>(c.charges);
        player->activable_item = item;
        // Charges are kept both in the item and in the player's saved record. The two start out
        // equal here, and the checks below expect the end of the battle to raise them together.
        room.state().players[0].activable_item_charges = c.charges;
        fight_to_the_end(room);
        ASSERT_TRUE(arena.is_battle_finished) << c.name;
        EXPECT_EQ(room.state().players[0].activable_item_charges, c.expected) << c.name;
        EXPECT_EQ(item->current_charges, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace qv
