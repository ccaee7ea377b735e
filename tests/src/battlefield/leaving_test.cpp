/*
 * Plays whole rooms in a test harness and checks how a room is left: through a door, by the end of
 * the run, or by holding reset. A test sets up the run's state with new_run, enters the screen,
 * then acts on door nodes or the global event bus and moves time on in measured steps. Results are
 * read from the live state, the camera, the panels and the list of saves the harness records. The
 * half second between taking a door and saving the next level sets most step lengths. A test that
 * wants the exit's saves alone must clear the list after entering, because a room can save by
 * itself. The closing RoomRun test chains three rooms and checks their music and the full order of
 * saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/destroyable.hpp"
#include "battlefield/game_over.hpp"
#include "battlefield/objects/door.hpp"
#include "battlefield/objects/item_pedestal.hpp"
#include "battlefield/room_dialogs.hpp"
#include "battlefield/room_music.hpp"
#include "battlefield/rooms/generic_item_room/generic_item_room.hpp"
#include "battlefield/shake_camera.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "menus/progress_indication.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/musics.hpp"
#include "services/scene_transition.hpp"
#include "support/room_harness.hpp"
#include "support/spy.hpp"

namespace qv {
namespace {

// One frame at 60 frames a second. It is added to a step to land just past a deadline, and 3 *
// FRAME (0.05 s) is the tolerance for measured screen changes.
constexpr double FRAME = 1.0 / 60.0;

// The smallest usable player: one item and defaults for the rest. The restart test compares
// against a fresh hero(), so anything added here becomes part of what a restart must bring back.
PlayerState hero() {
    PlayerState record;
    record.set_item_ids({item_id_v<BaseHeroItem>});
    return record;
}

// A room whose battle is over at entry (a shop), with the sign read so its doors let players by.
void quiet_room(GameState& state, RoomType left, RoomType right) {
    // Taking a door from level 5 must lead to level 6; the spikes test looks for that very number
    // in the saves.
    state.level = 5;
    state.room_type = RoomType::shop;
    state.left_door_type = left;
    state.right_door_type = right;
    // Without a protection a door costs nothing and refuses nobody, so a test that needs spikes or
    // rocks sets them after calling this.
    state.left_door_protection = DoorProtection::none;
    state.right_door_protection = DoorProtection::none;
    state.read_messages = {"SIGN_FLOOR_1_MSG"};
}

// Counts the saves that carry the random generator. A door or a restart makes such a save when it
// starts a level, while the end of a battle saves without it, so this is the number of levels
// started and not of all saves.
size_t count_level_saves(const test::RoomHarness& room) {
    return static_cast<size_t>(std::count_if(room.saves.begin(), room.saves.end(),
                                             [](const test::SaveEntry& entry) { return entry.save_seed; }));
}

// A stand-in main menu, until the real one is made through the same screen type.
void register_stand_in_main_menu() {
    // The name given to the node is what the end-of-run test later looks for in the current scene,
    // so the two must match.
    scene_transition().set_screen_maker(SceneType::main_menu, [] { return make_node<Node>("MainMenuStandIn"); });
}

TEST(Leaving, ADoorHidesTheHudZoomsOntoItThenSavesTheNextLevelAndChangesTheScreen) {
    struct Case {
        const char* name;
        bool use_left;
        bool send_no_door;
        RoomType left;
        RoomType right;
        double expected_cover_seconds;
    };
    const Case cases[] = {
        {"an ordinary door: the default dissolve", true, false, RoomType::coins, RoomType::item, 0.4},
        {"a door into a start room: the slow dissolve", false, false, RoomType::item, RoomType::start, 0.8},
        {"no door sent (the boss choice): the right one", false, true, RoomType::keys, RoomType::bombs, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RoomHarness room;
        // A fresh harness per case, because the case ends in another room with the level moved on.
        room.new_run({hero()}, [&](GameState& state) { quiet_room(state, c.left, c.right); });
        Battlefield& arena = room.enter_screen();
        room.frames(2);
        // The doors take players once the battle is over, so the rest of the case means nothing if
        // this does not hold.
        ASSERT_TRUE(arena.is_battle_finished);
        // Made after the room is entered, so that hiding done during entry is not counted.
        test::SignalSpy<> touch_hidden(event_bus().hide_touch_controls);
        // In the case that sends no door, use_left is false, so this is the right door: the one
        // the camera must pick when the signal carries null.
        Door& door = *arena.doors[c.use_left ? 0 : 1].node;
        const Vec2 door_at = door.get_global_position();
        const RoomType expected_type = c.use_left ? c.left : c.right;
        // Copied now, because the live state moves on to the next level during the sequence.
        const int64_t level = room.state().level;
        room.saves.clear();

        if (c.send_no_door) {
            // Emitted straight on the bus, so Door::interact is passed over and the battlefield
            // has to choose the door itself.
            event_bus().anim_open_door.emit(nullptr);
        } else {
            door.interact(*arena.players[0].get());
        }
        EXPECT_FALSE(arena.is_hud_visible()) << "hidden at once";
        EXPECT_EQ(touch_hidden.count(), 1u);
        room.step(0.25);
        // Wide bounds show that the zoom has started and not ended, without fixing the shape of
        // its curve.
        EXPECT_GT(arena.camera().get_zoom().x, 1.2f);
        EXPECT_LT(arena.camera().get_zoom().x, 1.95f) << "half way through its move";
        EXPECT_TRUE(room.saves.empty()) << "nothing is saved before the camera is there";
        // Brings the total to 0.25 + 0.25 + 0.008 s, half a frame beyond the half second, so
        // rounding in the steps cannot leave the move one frame short.
        room.step(0.25 + FRAME / 2);
        EXPECT_FLOAT_EQ(arena.camera().get_zoom().x, 2.0f);
        EXPECT_FLOAT_EQ(arena.camera().get_zoom().y, 2.0f);
        EXPECT_LT(arena.camera().get_position().distance_to(door_at), 0.01f);

        // An assertion that stops the case, because the next line takes the first save by index.
        // More than one save would mean the level was started twice.
        ASSERT_EQ(room.saves.size(), 1u);
        const test::SaveEntry& saved = room.saves[0];
        EXPECT_TRUE(saved.save_seed);
        EXPECT_EQ(saved.state.level, level + 1);
        EXPECT_EQ(saved.state.room_type, expected_type);
        // The saved seed equals the generator's present state, so nothing may draw a random number
        // between the save and this point. Loading the save then continues the same random
        // sequence.
        EXPECT_EQ(saved.state.run_seed, static_cast<int64_t>(room.services().game().random_gen.get_state()));
        EXPECT_EQ(saved.state.left_door_type, room.state().left_door_type) << "the next room's doors are saved with it";

        const double seconds = room.seconds_until_screen_changes();
        EXPECT_NEAR(seconds, c.expected_cover_seconds, 3 * FRAME);
        ASSERT_NE(room.current_battlefield(), nullptr);
        // Only the address of the old arena is compared, so the check does not need the old
        // battlefield to be alive still.
        EXPECT_NE(room.current_battlefield(), &arena) << "a fresh battlefield";
        EXPECT_EQ(room.state().level, level + 1);
        EXPECT_EQ(room.state().room_type, expected_type);
    }
}

// Four ways out compete inside one half second: the first door at 0 s, the second door, a null
// door and the reset key at 0.2 s, and the run's end at 0.4 s. Whichever comes first must lock out
// the others until the screen has changed.
TEST(Leaving, TheFirstWayOutIsTheOnlyOneEvenWhenASecondDoorAResetAndTheRunsEndFollowWithinTheHalfSecond) {
    test::RoomHarness room;
    room.new_run({hero(), hero()}, [](GameState& state) { quiet_room(state, RoomType::coins, RoomType::item); });
    Battlefield& arena = room.enter_screen();
    room.frames(2);
    const int64_t level = room.state().level;
    room.saves.clear();

    arena.doors[0].node->interact(*arena.players[0].get());
    room.step(0.2);
    // A second player uses the other door, which leads to an item room. Had it won, the room type
    // checked below would be item and not coins.
    arena.doors[1].node->interact(*arena.players[1].get());
    event_bus().anim_open_door.emit(nullptr);
    room.hold_reset(true);
    room.step(0.2);
    event_bus().finish_run.emit();
    // The total is now 0.2 + 0.2 + 0.1 s and one frame, just past the moment when the level is
    // saved.
    room.step(0.1 + FRAME);
    room.hold_reset(false);

    EXPECT_EQ(count_level_saves(room), 1u);
    EXPECT_EQ(room.state().level, level + 1) << "one level, not two";
    EXPECT_EQ(room.state().room_type, RoomType::coins) << "the first door's room";
    // The run's end came while the door sequence was running, so its panel must not open over it.
    EXPECT_FALSE(arena.game_over_panel().is_visible());
    // Waits for the change and then one second more, so that a request queued instead of dropped
    // would show as level 7 or as a second level save.
    room.seconds_until_screen_changes();
    room.step(1.0);
    EXPECT_EQ(room.state().level, level + 1);
    EXPECT_EQ(count_level_saves(room), 1u);
    int rooms = 0;
    // Counts battlefields among the root's direct children. The cast gives null for other nodes; a
    // count of two would mean that the old room stayed or that two changes ran.
    for (size_t i = 0; i < room.tree().root().get_child_count(); ++i) {
        rooms += dynamic_cast<Battlefield*>(room.tree().root().get_child(i)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(rooms, 1);
}

// The door still gives way, but the spikes take the last hit point in the same call. The
// battlefield therefore has to notice, when it receives the door's signal, that nobody is left to
// walk through.
TEST(Leaving, ALastPlayerWhoFallsOnSpikesStaysInTheRoomAndTheRunIsLost) {
    test::RoomHarness room;
    PlayerState record = hero();
    record.max_hit_points = 2;
    // One hit point and no shield: the spikes take exactly one, so this player falls.
    record.hit_points = 1;
    record.nb_shields = 0;
    room.new_run({record}, [](GameState& state) {
        quiet_room(state, RoomType::coins, RoomType::item);
        state.left_door_protection = DoorProtection::spikes;
    });
    Battlefield& arena = room.enter_screen();
    // A player is invulnerable for a moment after entering, and spikes do not hurt an invulnerable
    // player. The assertion below makes sure that time is over.
    room.step(1.0);
    Player& player = *arena.players[0].get();
    ASSERT_FALSE(player.is_invulnerable());
    // Shows that the door did send its signal, so the refusal to leave is the battlefield's and
    // not the door's.
    test::SignalSpy<Door*> opened(event_bus().anim_open_door);
    arena.doors[0].node->interact(player);
    ASSERT_EQ(opened.count(), 1u) << "the spikes let the player by";
    ASSERT_TRUE(player.is_really_dead());
    EXPECT_FALSE(arena.is_leaving()) << "the door sequence did not start";
    EXPECT_TRUE(arena.is_hud_visible());
    room.step(0.1);
    // Level 0 is the mark of no run in progress; it has gone from 5 to 0 without passing through
    // 6.
    EXPECT_EQ(room.state().level, 0) << "the fall ends the run instead";
    for (const test::SaveEntry& entry : room.saves) EXPECT_NE(entry.state.level, 6) << "no next level";
    EXPECT_TRUE(room.tree().is_paused());
}

// On leaving, an activable item that recharges with time is set to one charge whatever it held: 0
// becomes 1 and 3 becomes 1. One with a recharge time of 0 seconds is charged by battles and keeps
// its 2.
TEST(Leaving, ATimeRechargedActivableEntersTheNextRoomWithOneChargeAndOneByBattlesKeepsItsOwn) {
    struct Case {
        const char* name;
        int64_t item_id;
        int needed_seconds;
        int64_t charges;
        int64_t expected;
    };
    const Case cases[] = {
        {"empty time recharge", 7, 12, 0, 1},
        {"full time recharge drops to one", 7, 12, 3, 1},
        {"charged by battles keeps two", 7, 0, 2, 2},
        {"no activable", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RoomHarness room;
        PlayerState record = hero();
        record.activable_item_id = c.item_id;
        record.activable_item_charges = c.charges;
        room.new_run({record}, [](GameState& state) { quiet_room(state, RoomType::coins, RoomType::item); });
        Battlefield& arena = room.enter_screen();
        room.frames(2);
        // The live item is replaced by one whose recharge time and capacity are fixed here, so the
        // case does not hang on the values that belong to item 7. An id of 0 means no item, and
        // the slot is left alone.
        if (c.item_id > 0) {
            auto item = std::make_shared<BaseItem>(static_cast<int>(c.item_id));
            // With a capacity of 3, the case holding 3 charges is a full item, and 2 is a valid
            // partial charge.
            item->set_needed_charges(3);
            item->needed_seconds_to_recharge = c.needed_seconds;
            item->current_charges = static_cast<int>(c.charges);
            arena.players[0]->activable_item = item;
        }
        // The player's record keeps its own count beside the live item's. Both are given the
        // case's value so that they agree at the moment the door is taken.
        room.state().players[0].activable_item_charges = c.charges;
        room.saves.clear();
        // The signal is sent without using the door, so only the battlefield's part of leaving is
        // under test.
        event_bus().anim_open_door.emit(arena.doors[0].node.get());
        room.step(0.5 + FRAME);
        ASSERT_EQ(room.saves.size(), 1u);
        // Read from the save and not from the live state: the change must be made before the level
        // is written.
        EXPECT_EQ(room.saves[0].state.players[0].activable_item_charges, c.expected) << "saved with the level";
    }
}

// The item adds one shield for each door while there is a free heart slot. Two hit points fill one
// slot, so 12 points and 1 shield use 6 + 1 = 7 of the 8, and one more shield fits; 12 points and
// 2 shields use all 8, and none is added.
TEST(Leaving, TheSelfRepairingShieldGivesOneShieldPerDoorWithinTheHeartSlots) {
    struct Case {
        const char* name;
        bool has_item;
        int64_t max_hit_points;
        int64_t shields;
        int64_t expected_shields;
    };
    const Case cases[] = {
        {"three hearts: one more shield", true, 6, 0, 1},
        {"seven slots used: the eighth is a shield", true, 12, 1, 2},
        {"all eight slots used: none", true, 12, 2, 2},
        {"without the item: none", false, 6, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RoomHarness room;
        PlayerState record = hero();
        if (c.has_item) record.add_item_id(item_id_v<SelfRepairingShieldItem>);
        record.max_hit_points = c.max_hit_points;
        // Full health, so the slots in use follow from the maximum and the shields alone.
        record.hit_points = c.max_hit_points;
        record.nb_shields = c.shields;
        room.new_run({record}, [](GameState& state) { quiet_room(state, RoomType::coins, RoomType::item); });
        Battlefield& arena = room.enter_screen();
        room.frames(2);
        event_bus().anim_open_door.emit(arena.doors[1].node.get());
        room.step(0.5 + FRAME);
        EXPECT_EQ(room.state().players[0].nb_shields, c.expected_shields);
        // The limit itself is checked as well as the count, so a change to MAX_HEART_SLOTS shows
        // up here even where the shield number happens to agree.
        EXPECT_LE(room.state().players[0].get_nb_hearts_and_shields(), PlayerState::MAX_HEART_SLOTS);
    }
}

// The end of a run, lost at the last fall or won at the trophy.
TEST(Leaving, TheEndOfARunSavesPausesShowsItsSummaryAndGoesToTheMainMenuWithTheSlowDissolve) {
    // Both endings share one sequence and differ in the title and in where the camera goes. The
    // title is given as its translation key and as the English text that the label displays.
    struct Case {
        const char* name;
        bool won;
        const char* title;
        const char* shown_title;
    };
    const Case cases[] = {
        {"lost", false, "GAME_OVER", "GAME OVER"},
        {"won", true, "CONGRATS", "CONGRATULATIONS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RoomHarness room;
        register_stand_in_main_menu();
        room.new_run({hero()}, [](GameState& state) {
            state.level = 3;
            state.room_type = RoomType::item;
            state.left_door_type = RoomType::coins;
            state.right_door_type = RoomType::keys;
            // The total and this run's souls get different values, so the panel's 17 cannot be
            // mistaken for 480, and the total can be checked for being unchanged at the end.
            state.total_souls = 480;
            state.run_souls = 0;
        });
        Battlefield& arena = room.enter_screen();
        room.step(0.5);
        room.state().run_souls = 17;
        // Listens for the signal sent when a run is left for the main menu; it must stay silent
        // while the summary is still shown.
        test::SignalSpy<> uploads(scene_transition().run_left);
        room.music.clear();
        room.saves.clear();

        // After a win the camera goes to the place of the rewards. After a loss it goes to the
        // player who fell, so the target is replaced in that branch.
        Vec2 target = arena.rewards_position;
        if (c.won) {
            event_bus().finish_run.emit();
        } else {
            Player& player = *arena.players[0].get();
            // The player is moved before falling, so that the camera's target is a position chosen
            // here and not wherever the room placed the player.
            player.set_position({400.0f, 700.0f});
            target = player.get_global_position();
            PlayerState& record = room.state().players[0];
            // Hit points, shields and fake hearts are all emptied, since any of them could keep
            // the player standing. The record is changed directly, without a hit, so the frames
            // that follow are needed for the game to notice the fall.
            record.hit_points = 0;
            record.nb_shields = 0;
            record.nb_fake_hearts = 0;
            room.frames(2);
        }
        // Ending a run writes one save at once, with level 0, before the camera has moved. Closing
        // the game during the summary therefore does not bring the lost or won run back.
        ASSERT_EQ(room.saves.size(), 1u);
        EXPECT_EQ(room.saves[0].state.level, 0) << "no run in progress";
        EXPECT_EQ(room.music, std::vector<RoomMusic>{RoomMusic::main_menu});
        EXPECT_TRUE(room.tree().is_paused());
        EXPECT_FALSE(arena.is_hud_visible());
        GameOver& panel = arena.game_over_panel();
        EXPECT_FALSE(panel.is_visible()) << "not before the camera is there";

        // The camera needs half a second, as it does at a door, and the panel appears only when it
        // arrives.
        room.step(0.5 + FRAME);
        EXPECT_FLOAT_EQ(arena.camera().get_zoom().x, 2.0f);
        EXPECT_LT(arena.camera().get_position().distance_to(target), 0.01f);
        ASSERT_TRUE(panel.is_visible());
        EXPECT_EQ(panel.title_label().get_text(), c.title);
        EXPECT_EQ(panel.title_label().get_displayed_text(), c.shown_title);
        EXPECT_EQ(panel.souls_label().get_displayed_text(), "Souls earned in this run: 17") << "this run's souls only";
        // The panel counts as visible from its first frame but starts almost transparent; the step
        // of 1 s that follows takes its content to full opacity.
        EXPECT_LT(panel.content().get_modulate().a, 0.1f);
        room.step(1.0);
        EXPECT_FLOAT_EQ(panel.content().get_modulate().a, 1.0f);
        // Since the panel appeared, 1 s has gone on fading in and 2 s on holding. The texts begin
        // to fade from here, so half a second later they are clearly weaker, and after another
        // half second the screen is left.
        room.step(2.0);
        EXPECT_GT(panel.texts().get_modulate().a, 0.9f) << "held 2 s";
        room.step(0.5);
        EXPECT_LT(panel.texts().get_modulate().a, 0.6f);
        EXPECT_TRUE(room.tree().is_paused()) << "the world stays still throughout";

        // No door, death or restart follows it.
        event_bus().anim_open_door.emit(nullptr);
        // Sent while the summary is up. The number of saves must stay at one: a door would save a
        // next level, and a death would end the run a second time.
        event_bus().player_death.emit(Vec2{});
        EXPECT_EQ(room.saves.size(), 1u);

        EXPECT_EQ(uploads.count(), 0u);
        room.step(0.5);
        EXPECT_EQ(uploads.count(), 1u) << "leaving for the main menu copies the save to the cloud";
        EXPECT_EQ(scene_transition().target_scene_type(), SceneType::main_menu);
        // Measures the time from the request to the new screen. The run's end uses the same 0.8 s
        // dissolve as a door into a start room.
        const double cover = room.seconds_until_screen_changes();
        EXPECT_NEAR(cover, 0.8, 3 * FRAME) << "the slow dissolve";
        ASSERT_NE(room.tree().current_scene(), nullptr);
        EXPECT_EQ(room.tree().current_scene()->get_name(), "MainMenuStandIn");
        // The run is closed but what was earned earlier is kept: the level stays 0 and the total
        // is still 480.
        EXPECT_EQ(room.state().level, 0);
        EXPECT_EQ(room.state().total_souls, 480);
    }
}

// No maker is registered for the main menu here, so the change at the end of the summary has
// nothing to build. The old room, its panel and the pause must stay, and the transition must not
// be left busy.
TEST(Leaving, WithNoMainMenuYetTheEndOfARunWaitsOnItsPanelWithoutCrashing) {
    test::RoomHarness room;
    room.new_run({hero()}, [](GameState& state) { quiet_room(state, RoomType::coins, RoomType::item); });
    Battlefield& arena = room.enter_screen();
    room.frames(2);
    event_bus().finish_run.emit();
    // Well past the 4.5 s or so that the whole summary takes, so the attempt to leave has already
    // been made.
    room.step(8.0);
    EXPECT_EQ(room.current_battlefield(), &arena);
    EXPECT_TRUE(arena.game_over_panel().is_visible());
    EXPECT_TRUE(room.tree().is_paused());
    EXPECT_FALSE(scene_transition().is_busy());
}

// The hold is 1.5 s and must be unbroken. The test tries 1.2 s and lets go, then 1.45 s, which is
// still too short, then 0.1 s more, which fires at last.
TEST(Leaving, HoldingResetForOneAndAHalfSecondsRestartsTheRunOnceFromItsFirstPlayers) {
    test::RoomHarness room;
    room.new_run({hero()}, [](GameState& state) { quiet_room(state, RoomType::coins, RoomType::item); });
    // Gained during the run: the restart forgets it.
    room.state().players[0].add_item_id(item_id_v<SelfRepairingShieldItem>);
    // Written after new_run, so these gains are in the live players but not in the copy kept from
    // the start of the run, which is what the restart uses.
    room.state().players[0].max_hit_points = 10;
    Battlefield& arena = room.enter_screen();
    room.frames(2);
    room.saves.clear();

    room.hold_reset(true);
    room.step(1.2);
    room.hold_reset(false);
    room.frames(1);
    EXPECT_EQ(arena.get_reset_key_press_duration(), 0.0) << "let go: the count starts over";
    room.hold_reset(true);
    // Had the first 1.2 s been kept, the count would have passed 1.5 s here and a save would
    // already exist.
    room.step(1.45);
    EXPECT_TRUE(room.saves.empty());
    room.step(0.1);
    ASSERT_EQ(room.saves.size(), 1u);
    EXPECT_TRUE(room.saves[0].save_seed);
    // A restart goes straight to level 1 in a start room; it does not pass through the summary or
    // the main menu.
    EXPECT_EQ(room.saves[0].state.level, 1);
    EXPECT_EQ(room.saves[0].state.room_type, RoomType::start);
    ASSERT_EQ(room.saves[0].state.players.size(), 1u);
    EXPECT_EQ(room.saves[0].state.players[0].item_ids(), hero().item_ids()) << "the players as the run began";
    EXPECT_EQ(room.saves[0].state.players[0].max_hit_points, hero().max_hit_points);
    // After firing, the count drops below zero and stays there while the key is down. That is how
    // one long hold is kept from restarting the run again.
    EXPECT_LT(arena.get_reset_key_press_duration(), 0.0);

    // Still held: the screen changes with the slow dissolve and nothing restarts again.
    EXPECT_NEAR(room.seconds_until_screen_changes(), 0.8, 3 * FRAME);
    // The key has now been down for about 1.8 s since the restart, longer than the hold needs, so
    // a count that simply began again from zero would have fired twice.
    room.step(1.0);
    EXPECT_EQ(count_level_saves(room), 1u) << "one start; the start room's own end save follows";
    EXPECT_EQ(room.state().level, 1);
    EXPECT_NE(room.current_battlefield(), &arena);
    room.hold_reset(false);
}

// The battle is over before the doors are drawn again, so each new door must be usable at once,
// except for what its new protection asks.
TEST(Leaving, RerolledDoorsAfterTheBattleStayOpenAndANewRocksDoorMustBeBombedAgain) {
    test::RoomHarness room;
    room.new_run({hero()}, [](GameState& state) {
        quiet_room(state, RoomType::coins, RoomType::item);
        state.right_door_protection = DoorProtection::rocks;
    });
    Battlefield& arena = room.enter_screen();
    room.frames(2);
    Door& right = *arena.doors[1].node;
    ASSERT_FALSE(right.destroyable().is_destroyed);
    // Sets the flag that a bomb would set, so that the next rocks drawn for this door find it
    // already destroyed.
    right.destroyable().is_destroyed = true;  // bombed

    // The draw is random, so the loop goes on until rocks come up on either side, with 300 tries
    // as a bound. The flag ends the loop after both doors of that draw have been checked.
    bool met_rocks = false;
    for (int reroll = 0; reroll < 300 && !met_rocks; ++reroll) {
        event_bus().reroll_all_doors.emit();
        for (size_t side = 0; side < arena.doors.size(); ++side) {
            const Battlefield::DoorSlot& slot = arena.doors[side];
            Door& door = *slot.node;
            // The room type lives in three places: the saved state, the slot and the door node. A
            // reroll must change all of them together, or the sign on the door would promise
            // another room than the one entered.
            EXPECT_EQ(slot.type, side == 0 ? room.state().left_door_type : room.state().right_door_type);
            EXPECT_EQ(door.get_door_type(), slot.type);
            EXPECT_EQ(door.is_visible(), slot.type != RoomType::none);
            // A door to no room is hidden and loses its protection. It is never usable, so the
            // checks below are passed over for it.
            if (slot.type == RoomType::none) {
                EXPECT_EQ(door.get_door_protection(), DoorProtection::none);
                continue;
            }
            EXPECT_TRUE(slot.usable);
            EXPECT_TRUE(door.is_interaction_allowed());
            if (door.get_door_protection() == DoorProtection::rocks) {
                met_rocks = true;
                // Here the flag set earlier matters: if the reroll left it as it was, the new
                // rocks would let the player straight through.
                EXPECT_FALSE(door.destroyable().is_destroyed) << "new rocks stand again";
                const int64_t level = room.state().level;
                door.interact(*arena.players[0].get());
                // Longer than the half second after which a level would be saved, so an accepted
                // door would have changed the level by now.
                room.step(0.6);
                EXPECT_EQ(room.state().level, level) << "blocked until bombed";
            }
        }
    }
    // Without this the rocks checks could be skipped in silence when no draw gave any.
    EXPECT_TRUE(met_rocks);
}

// A maker that remembers which player each dialog was made for.
struct DialogLog {
    // The two lists grow together: the same index in both belongs to the same call of a maker.
    std::vector<std::string> names;
    std::vector<Player*> players;
};

TEST(Leaving, RoomDialogsOpenThroughTheHubOnceTheirMakersExistBoundToTheAskingPlayer) {
    // This loop and the next one tie the pending list to the makers that exist: a dialog on the
    // list must have no maker and one off the list must have one, so the list cannot fall out of
    // date.
    for (RoomDialog dialog : PENDING_ROOM_DIALOGS) {
        EXPECT_FALSE(RoomDialogs::built().has_maker(dialog)) << RoomDialogs::class_name(dialog) << " is built: take it off the pending list";
    }
    for (int index = 0; index < ROOM_DIALOG_COUNT; ++index) {
        // The index is cast to the enumeration, which needs its values to run from 0 to
        // ROOM_DIALOG_COUNT - 1 without gaps.
        const auto dialog = static_cast<RoomDialog>(index);
        const bool pending =
            std::find(PENDING_ROOM_DIALOGS.begin(), PENDING_ROOM_DIALOGS.end(), dialog) != PENDING_ROOM_DIALOGS.end();
        EXPECT_TRUE(pending || RoomDialogs::built().has_maker(dialog)) << RoomDialogs::class_name(dialog);
    }

    test::RoomHarness room;
    room.new_run({hero(), hero()}, [](GameState& state) { quiet_room(state, RoomType::coins, RoomType::item); });
    Battlefield& arena = room.enter_screen();
    room.frames(2);
    Player& first = *arena.players[0].get();
    Player& second = *arena.players[1].get();

    // Nothing is built yet: a request opens nothing.
    const size_t children = arena.get_child_count();
    event_bus().show_play_game_dialog.emit(second);
    event_bus().show_ask_review_dialog.emit();
    EXPECT_EQ(arena.get_child_count(), children);

    DialogLog log;
    for (int index = 0; index < ROOM_DIALOG_COUNT; ++index) {
        const auto dialog = static_cast<RoomDialog>(index);
        // The dialog is captured by value because the maker runs long after this turn of the loop;
        // the log is captured by reference so that all the makers fill the same one.
        arena.dialogs.set_maker(dialog, [&log, dialog](Player* player) {
            log.names.emplace_back(RoomDialogs::class_name(dialog));
            log.players.push_back(player);
            return make_node<Node>(std::string(RoomDialogs::class_name(dialog)));
        });
    }
    EventBus& hub = event_bus();
    hub.show_play_game_dialog.emit(second);
    hub.show_kill_humanity_dialog.emit(second);
    hub.show_bury_item_dialog.emit(first);
    hub.show_throw_away_item_dialog.emit(second);
    hub.show_choose_item_dialog.emit(first);
    hub.show_choose_boss_dialog.emit(second);
    hub.show_ask_review_dialog.emit();
    // In the order in which the signals are sent above, which need not be the order of the
    // enumeration.
    const std::vector<std::string> names = {"PlayGameDialog",   "UseDeathNoteDialog", "BuryItemDialog",
                                            "ThrowAwayItemDialog", "ChooseItemDialog", "ChooseBossDialog",
                                            "AskReviewDialog"};
    EXPECT_EQ(log.names, names);
    // Two entries differ from what was sent: the boss choice was asked for by the second player
    // but its maker gets null, and the review request names no player and its maker gets the
    // first.
    const std::vector<Player*> bound = {&second, &second, &first, &second, &first, nullptr, &first};
    EXPECT_EQ(log.players, bound) << "the boss choice is nobody's; the review request is the first player's";
    EXPECT_EQ(arena.get_child_count(), children + names.size());
    for (const std::string& name : names) EXPECT_NE(arena.find_child(name, false), nullptr) << name;
}

TEST(Leaving, TheProgressIndicationReadsTheRunTimeAndTheDifficulty) {
    // 3725 s is 1 hour, 2 minutes and 5 seconds. Hours have at least two digits and do not wrap,
    // so 360000 s reads as 100 hours.
    EXPECT_EQ(ProgressIndication::format_run_time(3725), "01:02:05");
    EXPECT_EQ(ProgressIndication::format_run_time(59), "00:00:59");
    EXPECT_EQ(ProgressIndication::format_run_time(360000), "100:00:00");
    test::RoomHarness room;
    room.new_run({hero()}, [](GameState& state) {
        quiet_room(state, RoomType::coins, RoomType::item);
        state.difficulty_level = DifficultyLevel::hard;
    });
    Battlefield& arena = room.enter_screen();
    room.frames(2);
    // 61.9 s shows as 00:01:01, since the fraction is cut and not rounded. Being so close to the
    // next second also lets a short step change the text.
    room.state().time_msec = 61'900;
    // The live time is the saved time plus the ticks since this mark. Setting it to now makes that
    // difference almost nothing at the first reading.
    room.state().last_ticks_msec = static_cast<int64_t>(Clock::ticks_msec());
    ProgressIndication& progress = arena.game_over_panel().progress_indication();
    progress.update_display();
    EXPECT_EQ(progress.difficulty_label().get_text(), "Difficulty: Hard");
    EXPECT_EQ(progress.time_label().get_text(), "00:01:01");
    EXPECT_FALSE(progress.ending_name_label().is_visible());
    // 61.9 + 0.2 = 62.1 s, which reads as one second more although the saved time has not been
    // touched.
    room.step(0.2);
    progress.update_display();
    EXPECT_EQ(progress.time_label().get_text(), "00:01:02") << "the live time";
    // Naming an ending switches to the saved 61.9 s and refreshes the label by itself;
    // update_display is not called again.
    progress.set_ending_name("Ogre");
    EXPECT_EQ(progress.time_label().get_text(), "00:01:01") << "the saved time once a boss is named";
    EXPECT_TRUE(progress.ending_name_label().is_visible());
}

// Kills what stands in the arena until the battle is over.
void fight(test::RoomHarness& room) {
    // The enemies are listed again in each round because more can arrive after the first are
    // killed. The 120 rounds of 0.5 s allow one minute of game time. Running out is not reported
    // here, so callers assert that the battle is finished.
    for (int round = 0; round < 120 && !room.battlefield().is_battle_finished; ++round) {
        for (Enemy* enemy : room.enemies_in_arena()) room.kill(*enemy);
        room.step(0.5);
    }
}

// Takes the first player through a door and returns in the next room. The battle must be over and
// the door passable; a refused door shows as the same battlefield. Callers then ask the harness
// for the battlefield again, since the one that held this door has been replaced.
void go_through(test::RoomHarness& room, Door& door) {
    Battlefield* before = room.current_battlefield();
    door.interact(*room.battlefield().players[0].get());
    room.step(0.5 + FRAME);
    room.seconds_until_screen_changes();
    room.frames(1);
    EXPECT_NE(room.current_battlefield(), before);
}

// Which of the three is played is drawn at random, so tests accept any of them.
bool is_dungeon_track(MusicTrack track) {
    return track == MusicTrack::dungeon_1 || track == MusicTrack::dungeon_2 || track == MusicTrack::dungeon_3;
}

TEST(RoomRun, AFoughtRoomAnItemRoomAndABossRoomFollowEachOtherWithTheirMusicAndSaves) {
    test::RoomHarness room;
    // An empty hook takes the place of the harness's recording one, so this test looks at themes,
    // tracks and playback instead of the room.music list.
    set_room_music_hook({});  // the music service itself answers
    room.new_run({hero()}, [](GameState& state) {
        state.level = 8;
        state.room_type = RoomType::coins;
        state.left_door_type = RoomType::item;
        state.right_door_type = RoomType::keys;
        state.left_door_protection = DoorProtection::none;
        state.right_door_protection = DoorProtection::none;
        state.read_messages = {"SIGN_FLOOR_1_MSG"};
    });
    Musics& music = musics();

    // A fought room on the dungeon music.
    room.enter_screen();
    room.step(0.6);
    // The track renders ahead a slice a frame; how long depends on which one was drawn.
    for (int frame = 0; frame < 600 && !(music.player() && music.player()->is_playing()); ++frame) room.frames(1);
    EXPECT_EQ(music.get_theme(), MusicTheme::dungeon);
    // Remembered to show that the next room goes on with this track. Checking the theme alone
    // would miss a new draw among the three.
    const MusicTrack dungeon_track = music.get_track();
    EXPECT_TRUE(is_dungeon_track(dungeon_track));
    fight(room);
    ASSERT_TRUE(room.battlefield().is_battle_finished);
    go_through(room, *room.battlefield().doors[0].node);

    // The item room: the same theme, so the same track goes on.
    EXPECT_EQ(room.state().level, 9);
    EXPECT_EQ(room.state().room_type, RoomType::item);
    EXPECT_EQ(music.get_theme(), MusicTheme::dungeon);
    EXPECT_EQ(music.get_track(), dungeon_track);
    ASSERT_NE(music.player(), nullptr);
    EXPECT_TRUE(music.player()->is_playing());
    fight(room);
    ASSERT_TRUE(room.battlefield().is_battle_finished);
    // The cast gives null if the room holds another kind of reward, and the assertion then stops
    // the test before the pointer is used.
    auto* reward = dynamic_cast<GenericItemRoom*>(room.battlefield().get_reward());
    ASSERT_NE(reward, nullptr);
    ASSERT_FALSE(reward->get_offers().empty());
    room.step(1.0);
    // The count before taking the item; the saves are compared with it at the end.
    const size_t items_before = room.state().players[0].item_ids().size();
    reward->get_offers()[0]->interact(*room.battlefield().players[0].get());
    room.frames(2);
    EXPECT_EQ(room.state().players[0].item_ids().size(), items_before + 1) << "the pedestal's item is taken";
    // This door was drawn on the way into level 9. The test needs a boss behind it, so it stops
    // here if the draw gave something else.
    ASSERT_EQ(room.state().right_door_type, RoomType::boss) << "the ninth room leads to the boss";
    go_through(room, *room.battlefield().doors[1].node);

    // The boss room: the boss theme after the fade.
    EXPECT_EQ(room.state().level, 10);
    EXPECT_EQ(room.state().room_type, RoomType::boss);
    EXPECT_EQ(music.get_theme(), MusicTheme::boss);
    // The theme changes as soon as the room is entered, but the track follows only when the fade
    // is over, so time has to pass before it is read.
    room.step(3.0);
    EXPECT_TRUE(music.get_track() == MusicTrack::boss_1 || music.get_track() == MusicTrack::boss_2);
    fight(room);
    ASSERT_TRUE(room.battlefield().is_battle_finished);
    EXPECT_EQ(room.state().players[0].item_ids().size(), items_before + 1) << "the item went with the save";

    // Each battle's end saves without the generator, each door with it; taking the item saves
    // nothing of its own: it reaches the file with the next door.
    struct Seen {
        bool save_seed;
        int64_t level;
        RoomType type;
    };
    // The five saves in order: the coins battle ends, a door leads to 9, the item room's battle
    // ends, a door leads to 10, the boss battle ends.
    const Seen expected[] = {
        {false, 8, RoomType::coins},
        {true, 9, RoomType::item},
        {false, 9, RoomType::item},
        {true, 10, RoomType::boss},
        {false, 10, RoomType::boss},
    };
    ASSERT_EQ(room.saves.size(), std::size(expected));
    for (size_t index = 0; index < room.saves.size(); ++index) {
        SCOPED_TRACE(index);
        const GameState& saved = room.saves[index].state;
        EXPECT_EQ(room.saves[index].save_seed, expected[index].save_seed);
        EXPECT_EQ(saved.level, expected[index].level);
        EXPECT_EQ(saved.room_type, expected[index].type);
        // The item was taken after the save at index 2, so the saves at 0, 1 and 2 hold the old
        // count and those at 3 and 4 hold one more.
        EXPECT_EQ(saved.players[0].item_ids().size(), index < 3 ? items_before : items_before + 1);
    }
}

}  // namespace
}  // namespace qv
