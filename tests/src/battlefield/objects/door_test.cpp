/*
 * Checks one door at a time: when it refuses a player, what it costs, what its label, picture,
 * raven and sound are, and which signal it sends when it gives way. The fixture supplies a player
 * and a run on level 3 with the first sign already read; a test changes that state, adds a door to
 * the arena and calls interact. A door that opens is marked consumed and emits anim_open_door with
 * itself, and that signal is what most checks count. Moving to the next level is not the door's
 * work, so the last test builds a real Battlefield to follow a door to the next room.
 */
#include "battlefield/objects/door.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/destroyable.hpp"
#include "effects/text_effect.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "entities/player/player.hpp"
#include "content/pictures/pictures.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_stream.hpp"
#include "services/challenges.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "support/player_harness.hpp"
#include "support/spy.hpp"
#include "support/test_assets.hpp"

namespace qv {
namespace {

using Keys = std::vector<std::string>;

// Warnings and damage appear as text nodes added under the player. They are returned in child
// order, so the newest comes last, and they stay until they expire, so a test must allow for texts
// left from an earlier step.
std::vector<std::string> texts_over(const Player& player) {
    std::vector<std::string> texts;
    for (const auto& child : player.get_children()) {
        if (auto* effect = dynamic_cast<const TextEffect*>(child.get())) texts.push_back(effect->text);
    }
    return texts;
}

// Gives an empty string when nothing floats over the player, which matches none of the refusal
// keys.
std::string last_text(const Player& player) {
    auto texts = texts_over(player);
    return texts.empty() ? std::string() : texts.back();
}

// The fixture's door tests share one player and one run state within a test, so loops must set
// back whatever a previous case has changed.
class DoorTest : public testing::Test {
protected:
    DoorTest() {
        PlayerState record;
        record.set_item_ids({item_id_v<BaseHeroItem>});
        player = harness.add_player(std::move(record));
        // An ordinary level in an ordinary room, with the sign read, so that a door refuses only
        // for the reason a test gives it.
        state().level = 3;
        state().room_type = RoomType::item;
        state().read_messages = {"SIGN_FLOOR_1_MSG"};
    }
    GameState& state() { return harness.services().game().state; }
    // The type and protection are set before the door joins the arena, and interaction is allowed
    // by hand, as a room does when its battle ends. The arena owns the door; the pointer returned
    // is good until the door is freed.
    Door* add_door(RoomType type, DoorProtection protection) {
        auto door = make_node<Door>();
        door->set_door_type(type);
        door->set_door_protection(protection);
        Door* placed = harness.arena().entities().add_child(std::move(door));
        placed->allow_interaction();
        return placed;
    }
    void past_invulnerability() { harness.step(1.0); }

    test::PlayerHarness harness;
    // Owned by the harness; this is only a way to reach it.
    Player* player = nullptr;
};

TEST_F(DoorTest, EveryDoorRefusesUntilTheFirstFloorSignIsRead) {
    state().read_messages.clear();
    // Keys for the locked door and, below, the challenges that open the heaven and hell doors:
    // with these, the unread sign is the only reason left to refuse.
    state().nb_keys = 3;
    state().unlocked_challenge_keys = {"CHALLENGE_4", "CHALLENGE_13"};
    test::SignalSpy<Door*> opened(event_bus().anim_open_door);
    for (DoorProtection protection : {DoorProtection::none, DoorProtection::key, DoorProtection::spikes,
                                      DoorProtection::heaven_door, DoorProtection::hell_gate}) {
        SCOPED_TRACE(static_cast<int>(protection));
        // Read again for each door, so a door that took a hit point before checking the sign would
        // be caught.
        const int hit_points = static_cast<int>(player->state->hit_points);
        Door* door = add_door(RoomType::item, protection);
        door->interact(*player);
        EXPECT_EQ(last_text(*player), "READ_SIGN_WARNING");
        EXPECT_FALSE(door->is_consumed());
        EXPECT_EQ(state().nb_keys, 3);
        EXPECT_EQ(player->state->hit_points, hit_points);
    }
    EXPECT_EQ(opened.count(), 0u);
    // An open hell gate changes the level as it is used, so the level staying at 3 shows that the
    // sign is checked before that too.
    EXPECT_EQ(state().level, 3);
}

// The sign's picture is made when first asked for. A door without a room must never ask, whichever
// setter is called, and a type that has a sign must.
TEST_F(DoorTest, ADoorToNoRoomAsksForNoMissingSignPicture) {
    Door* door = add_door(RoomType::none, DoorProtection::none);
    door->set_door_protection(DoorProtection::key);
    EXPECT_FALSE(door->is_visible());
    EXPECT_FALSE(pictures().is_made(Door::sign_picture_for(RoomType::none)));
    door->set_door_type(RoomType::shop);
    EXPECT_TRUE(pictures().is_made(Door::sign_picture_for(RoomType::shop)));
}

// Walks each protection through a player who can pay and one who cannot. The table gives the text
// of a refusal, the keys left and the hit points lost.
TEST_F(DoorTest, EachProtectionRefusesOrTakesItsPrice) {
    struct Case {
        const char* name;
        DoorProtection protection;
        int keys;
        bool dark_key;
        bool invulnerable;
        std::vector<std::string> challenges;
        bool opens;
        const char* refusal;
        int keys_after;
        int hurt;
    };
    const Case cases[] = {
        {"free", DoorProtection::none, 0, false, false, {}, true, "", 0, 0},
        {"key spent", DoorProtection::key, 1, false, false, {}, true, "", 0, 0},
        {"no key", DoorProtection::key, 0, false, false, {}, false, "NO_KEY", 0, 0},
        {"dark key", DoorProtection::key, 0, true, false, {}, true, "", 0, 1},
        {"dark key through invulnerability", DoorProtection::key, 0, true, true, {}, true, "", 0, 1},
        {"spikes", DoorProtection::spikes, 2, false, false, {}, true, "", 2, 1},
        {"spikes on an invulnerable player", DoorProtection::spikes, 0, false, true, {}, true, "", 0, 0},
        {"rocks standing", DoorProtection::rocks, 0, false, false, {}, false, "BLOCKED_DOOR", 0, 0},
        {"heaven shut", DoorProtection::heaven_door, 1, false, false, {}, false, "BLOCKED_DOOR", 1, 0},
        {"heaven open", DoorProtection::heaven_door, 0, false, false, {"CHALLENGE_4"}, true, "", 0, 0},
        {"hell shut", DoorProtection::hell_gate, 0, false, false, {"CHALLENGE_4"}, false, "BLOCKED_DOOR", 0, 0},
        {"chained", DoorProtection::chained, 5, true, false, {"CHALLENGE_4", "CHALLENGE_13"}, false, "BLOCKED_DOOR", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().nb_keys = c.keys;
        state().unlocked_challenge_keys = c.challenges;
        // The item list is replaced as a whole, so a dark key from an earlier case is not carried
        // into the next.
        player->state->set_item_ids(c.dark_key ? std::vector<int64_t>{item_id_v<BaseHeroItem>, item_id_v<DarkKeyItem>}
                                               : std::vector<int64_t>{item_id_v<BaseHeroItem>});
        // Back to 6 hit points with no shield, so that any damage shows in the hit points and is
        // not taken by a shield.
        player->state->hit_points = 6;
        player->state->nb_shields = 0;
        // Five seconds, which covers the whole case and ends during the 6 s step at the bottom of
        // the loop.
        if (c.invulnerable) player->start_invulnerability(5.0);
        test::SignalSpy<Door*> opened(event_bus().anim_open_door);
        Door* door = add_door(RoomType::shop, c.protection);
        // Counted before the door is used, because a text from an earlier step could still be
        // there.
        const size_t texts_before = texts_over(*player).size();
        door->interact(*player);
        EXPECT_EQ(door->is_consumed(), c.opens);
        EXPECT_EQ(opened.count(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(std::get<0>(opened.calls[0]), door);
        }
        // An empty refusal means the door is expected to open. Then a hurt player gets one new
        // text and an unhurt one gets none; key doors are left out of that count.
        if (*c.refusal) {
            EXPECT_EQ(last_text(*player), c.refusal);
        } else if (c.protection != DoorProtection::key) {
            EXPECT_EQ(texts_over(*player).size(), texts_before + (c.hurt ? 1u : 0u));
        }
        EXPECT_EQ(state().nb_keys, c.keys_after);
        // The dark key takes its hit point even from an invulnerable player (6 becomes 5), while
        // spikes leave an invulnerable player at 6.
        EXPECT_EQ(player->state->hit_points, 6 - c.hurt);
        // A refused door stays usable; a used one does nothing more.
        const bool consumed = door->is_consumed();
        // The second use must not emit again. A door that refused is not tried twice here, since
        // it would merely refuse again.
        if (consumed) {
            door->interact(*player);
            EXPECT_EQ(opened.count(), 1u);
        }
        door->queue_free();
        // Long enough for the invulnerability and the floating texts to end and for the freed door
        // to go, so the next case starts clean.
        harness.step(6.0);
    }
}

TEST_F(DoorTest, RocksGiveWayToABombAndThePassageThenOpens) {
    Door* door = add_door(RoomType::chest, DoorProtection::rocks);
    EXPECT_EQ(door->get_picture_name(), "rocks_door");
    // Standing rocks have a collision layer, which is what lets something hit them; once destroyed
    // they have none.
    EXPECT_FALSE(door->destroyable().is_destroyed);
    EXPECT_NE(door->destroyable().get_collision_layer(), 0u);
    door->interact(*player);
    EXPECT_EQ(last_text(*player), "BLOCKED_DOOR");
    // Destroying the rocks clears the way but does not use the door: the picture changes, the door
    // is still not consumed, and the player must interact again to leave.
    door->destroyable().destroy(player, true);
    EXPECT_EQ(door->get_picture_name(), "no_door");
    EXPECT_EQ(door->destroyable().get_collision_layer(), 0u);
    EXPECT_FALSE(door->is_consumed());
    door->interact(*player);
    EXPECT_TRUE(door->is_consumed());

    // Only rocks can be bombed.
    Door* plain = add_door(RoomType::item, DoorProtection::key);
    // A door with no rocks reports its destroyable part as already destroyed, so there is nothing
    // for a bomb to hit and nothing left to block the way.
    EXPECT_TRUE(plain->destroyable().is_destroyed);
    EXPECT_EQ(plain->destroyable().get_collision_layer(), 0u);
}

// A used door stays silent, but it does not stop the other one: both emit once. Letting only the
// first door end the room is the battlefield's rule.
TEST_F(DoorTest, EachDoorGivesWayOnceAndAUsedDoorDoesNothingMore) {
    Door* left = add_door(RoomType::shop, DoorProtection::none);
    Door* right = add_door(RoomType::item, DoorProtection::none);
    test::SignalSpy<Door*> opened(event_bus().anim_open_door);
    left->interact(*player);
    left->interact(*player);
    right->interact(*player);
    ASSERT_EQ(opened.count(), 2u);
    EXPECT_EQ(std::get<0>(opened.calls[0]), left);
    EXPECT_EQ(std::get<0>(opened.calls[1]), right);
}

TEST_F(DoorTest, TheHellGateLeadsToLevelFiftyOneFromAnyLevel) {
    // One level below the target and one that already equals it: the gate sets the level and does
    // not add to it.
    for (int64_t level : {40, 50}) {
        SCOPED_TRACE(level);
        // Each level gets its own harness, since using the gate changes the run for good.
        test::PlayerHarness fresh;
        PlayerState record;
        record.set_item_ids({item_id_v<BaseHeroItem>});
        Player* walker = fresh.add_player(std::move(record));
        GameState& run = fresh.services().game().state;
        run.level = level;
        run.read_messages = {"SIGN_FLOOR_1_MSG"};
        run.unlocked_challenge_keys = {"CHALLENGE_13"};
        auto door = make_node<Door>();
        door->set_door_type(RoomType::item);
        door->set_door_protection(DoorProtection::hell_gate);
        Door* gate = fresh.arena().entities().add_child(std::move(door));
        EXPECT_EQ(gate->get_picture_name(), "hell_stairs");
        gate->allow_interaction();
        gate->interact(*walker);
        EXPECT_TRUE(gate->is_consumed());
        // The gate sets the level just before the one it leads to, because set_next_level then
        // adds one: 50 becomes 51.
        EXPECT_EQ(run.level, Door::HELL_GATE_LEVEL);
        // What the room's hand-off then does with it.
        fresh.services().game().set_next_level(gate->get_door_type());
        EXPECT_EQ(run.level, 51);
        // With ten rooms to a floor, level 51 is (51 - 1) / 10 + 1 = floor 6, and the remainder 0
        // makes it room 1.
        EXPECT_EQ(run.get_floor_number(), 6);
        EXPECT_EQ(run.get_room_number(), 1);
    }
}

TEST_F(DoorTest, TheLabelFollowsTheFirstRuleThatHolds) {
    // The order the cases prove: a room type still locked by a challenge names that challenge
    // first; then a heaven or hell protection gives its own text; then a horseman who is due; and
    // last the room type's usual description. A trial behind a heaven door, for example, shows
    // CHALLENGE_24 and not DOOR_HEAVEN. Visibility is separate: a shut heaven door hides whatever
    // label it has.
    struct Case {
        RoomType type;
        DoorProtection protection;
        int64_t level;
        size_t horsemen;
        std::vector<std::string> challenges;
        const char* label;
        bool visible;
    };
    const Case cases[] = {
        {RoomType::offering, DoorProtection::none, 3, 0, {}, "CHALLENGE_23", true},
        {RoomType::offering, DoorProtection::none, 3, 0, {"CHALLENGE_23"}, "DOOR_OFFERING", true},
        {RoomType::crypt, DoorProtection::chained, 3, 0, {}, "CHALLENGE_25", true},
        {RoomType::trial, DoorProtection::heaven_door, 3, 0, {}, "CHALLENGE_24", false},
        {RoomType::boss, DoorProtection::heaven_door, 3, 0, {}, "DOOR_HEAVEN", false},
        {RoomType::boss, DoorProtection::heaven_door, 3, 0, {"CHALLENGE_4"}, "DOOR_HEAVEN", true},
        {RoomType::boss, DoorProtection::hell_gate, 3, 0, {"CHALLENGE_13"}, "DOOR_HELL", true},
        {RoomType::newspaper, DoorProtection::none, 25, 0, {}, "DOOR_HORSEMEN_2", true},
        {RoomType::boss, DoorProtection::none, 39, 3, {}, "DOOR_HORSEMEN_4", true},
        {RoomType::boss, DoorProtection::none, 39, 4, {}, "DOOR_BOSS", true},
        {RoomType::boss, DoorProtection::none, 29, 3, {}, "DOOR_BOSS", true},
        {RoomType::blood_donation, DoorProtection::key, 3, 0, {}, "BLOOD_DONATION_MACHINE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state().level = c.level;
        // Only the number of entries differs between cases. On level 39, three beaten announce the
        // fourth horseman, and four leave the plain boss label.
        state().beaten_horsemen.assign(c.horsemen, 1);
        state().unlocked_challenge_keys = c.challenges;
        Door* door = add_door(c.type, c.protection);
        EXPECT_EQ(door->door_label().get_text(), c.label);
        EXPECT_EQ(door->is_label_to_be_visible(), c.visible);
        EXPECT_EQ(door->door_label().is_visible(), c.visible);
        // The glyph follows the label: player 2's appears if the label may be shown, otherwise the
        // value stays 0, which also means that no player is being prompted.
        door->show_description(2);
        EXPECT_EQ(door->get_glyph_player(), c.visible ? 2 : 0);
        door->hide_description();
        EXPECT_EQ(door->get_glyph_player(), 0);
        door->queue_free();
        // One frame lets the queued removal take place before the next door is added.
        harness.frames(1);
    }
}

TEST_F(DoorTest, AHeavenDoorOpenedInTheRoomShowsItsStairsAndLabelWhenSetAgain) {
    Door* door = add_door(RoomType::boss, DoorProtection::heaven_door);
    EXPECT_EQ(door->get_picture_name(), "heaven_door");
    door->interact(*player);
    EXPECT_EQ(last_text(*player), "BLOCKED_DOOR");
    EXPECT_FALSE(door->door_label().is_visible());
    state().unlocked_challenge_keys.push_back("CHALLENGE_4");
    // The same protection is set again, and that is what makes the door look at the unlocked
    // challenges anew. The setter must therefore not skip its work when the value has not changed.
    door->set_door_protection(DoorProtection::heaven_door);
    EXPECT_EQ(door->get_picture_name(), "heaven_stairs");
    EXPECT_TRUE(door->door_label().is_visible());
    door->interact(*player);
    EXPECT_TRUE(door->is_consumed());
}

TEST_F(DoorTest, TheRavenMarksTheRouteToTheChosenFinalBoss) {
    // The route depends on the chosen boss: heaven doors for the angel, the archangel and death,
    // the hell gate for the demon. The archangel's also runs through newspaper rooms, and death's
    // through offering rooms as long as the gods are not offended.
    struct Case {
        FinalBoss boss;
        RoomType type;
        DoorProtection protection;
        bool gods_offended;
        bool raven;
    };
    const Case cases[] = {
        {FinalBoss::villain, RoomType::boss, DoorProtection::heaven_door, false, false},
        {FinalBoss::angel, RoomType::boss, DoorProtection::heaven_door, false, true},
        {FinalBoss::angel, RoomType::newspaper, DoorProtection::none, false, false},
        {FinalBoss::archangel, RoomType::newspaper, DoorProtection::none, false, true},
        {FinalBoss::archangel, RoomType::item, DoorProtection::heaven_door, false, true},
        {FinalBoss::demon, RoomType::item, DoorProtection::hell_gate, false, true},
        {FinalBoss::demon, RoomType::item, DoorProtection::heaven_door, false, false},
        {FinalBoss::death, RoomType::offering, DoorProtection::none, false, true},
        {FinalBoss::death, RoomType::offering, DoorProtection::none, true, false},
        {FinalBoss::death, RoomType::item, DoorProtection::heaven_door, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.boss));
        // The choice is in place before the door is built, so the door can settle whether to show
        // its raven while it is being set up.
        state().selected_boss = c.boss;
        state().gods_offended = c.gods_offended;
        Door* door = add_door(c.type, c.protection);
        EXPECT_EQ(door->is_raven_shown(), c.raven);
        door->queue_free();
        harness.frames(1);
    }
}

// The role of the sound the shared player last started, told by its samples.
bool last_sound_is(SoundRole role) {
    AudioPlayer* own = sounds().own_player();
    // No player or no stream counts as a different sound.
    if (!own || !own->get_stream()) return false;
    // The streams are separate objects, so their samples are compared. This needs a new bank to
    // yield equal samples for the same role.
    SoundBank bank;
    return own->get_stream()->samples() == bank.get(role)->samples();
}

TEST_F(DoorTest, TheDoorSoundsAsItOpensAndTheRavenCallsOnItsRoute) {
    Door* plain = add_door(RoomType::item, DoorProtection::none);
    plain->interact(*player);
    EXPECT_TRUE(last_sound_is(SoundRole::door));

    // Spikes open without the door's sound.
    sounds().play_interaction();
    // The interaction sound was played just before, so the plain door's sound is no longer the
    // last one and cannot answer for this door.
    Door* spiked = add_door(RoomType::item, DoorProtection::spikes);
    spiked->interact(*player);
    EXPECT_FALSE(last_sound_is(SoundRole::door));

    state().selected_boss = FinalBoss::angel;
    sounds().play_interaction();
    Door* heaven = add_door(RoomType::boss, DoorProtection::heaven_door);
    ASSERT_TRUE(heaven->is_raven_shown());
    // Just before the delay runs out the raven is still silent; 0.2 s later, 0.1 s past the delay,
    // it has called.
    harness.step(Door::RAVEN_CALL_DELAY - 0.1);
    EXPECT_FALSE(last_sound_is(SoundRole::raven));
    harness.step(0.2);
    EXPECT_TRUE(last_sound_is(SoundRole::raven));
}

TEST_F(DoorTest, TheLabelWaitsForTheEndOfTheBattle) {
    // Built here and not by add_door, because that helper allows interaction at once and this test
    // needs the state before it.
    auto door = make_node<Door>();
    door->set_door_type(RoomType::shop);
    Door* placed = harness.arena().entities().add_child(std::move(door));
    EXPECT_FALSE(placed->door_label().is_visible());
    placed->allow_interaction();
    EXPECT_TRUE(placed->door_label().is_visible());
}

TEST_F(DoorTest, ADoorWithoutARoomIsHiddenAndNeverAcceptsPlayers) {
    auto door = make_node<Door>();
    door->set_door_type(RoomType::none);
    Door* placed = harness.arena().entities().add_child(std::move(door));
    EXPECT_FALSE(placed->is_interaction_allowed());
    // The room makes the same call for both of its doors when the battle ends, so the door itself
    // has to turn it down when there is no room behind it.
    placed->allow_interaction();
    EXPECT_FALSE(placed->is_interaction_allowed());
    EXPECT_FALSE(placed->is_visible());
}

TEST_F(DoorTest, InTheBossRushABossDoorOpensTheChoiceUntilTwoBossesAreLeft) {
    ASSERT_TRUE(TranslationServer::instance().load_directory(test::asset_directory() / "translations"));
    state().game_mode = GameMode::boss_rush;
    // With no sign read, an ordinary door would refuse. The boss door in this mode must not ask
    // for it.
    state().read_messages.clear();
    int choice_count = 0;
    Lifetime listener;
    event_bus().show_choose_boss_dialog.connect(&listener, [&choice_count](Player&) { ++choice_count; });
    test::SignalSpy<Door*> opened(event_bus().anim_open_door);
    Door* boss = add_door(RoomType::boss, DoorProtection::none);
    boss->interact(*player);
    // Used a second time, it asks again: opening the choice does not consume the door, so a player
    // who closes the dialog can come back.
    boss->interact(*player);
    EXPECT_EQ(choice_count, 2);
    EXPECT_EQ(opened.count(), 0u);

    // Two left: the final-battle conversation, and the door opens once it is read.
    for (int64_t index = 0; index < 18; ++index) state().boss_rush_defeated_boss_indices.push_back(index);
    // Filled beforehand, to show that the final battle throws away what had been chosen.
    state().boss_rush_selected_boss_item_ids = {3, 4};
    test::SignalSpy<const Keys&, const std::string&, int> conversation(boss->conversation_requested);
    boss->interact(*player);
    EXPECT_EQ(state().boss_rush_selected_boss_index, -2);
    EXPECT_TRUE(state().boss_rush_selected_boss_item_ids.empty());
    ASSERT_EQ(conversation.count(), 1u);
    EXPECT_EQ(std::get<0>(conversation.calls[0]).front(), "BOSS_RUSH_FINAL_BATTLE_MSG_1");
    EXPECT_EQ(std::get<1>(conversation.calls[0]), Door::CONVERSATION_SPEAKER);
    EXPECT_EQ(std::get<2>(conversation.calls[0]), 1);
    EXPECT_EQ(opened.count(), 0u);
    // Called directly, in place of a conversation read to its end. Until this happens the door has
    // sent its request but has not opened.
    boss->_on_final_battle_messages_read();
    EXPECT_EQ(opened.count(), 1u);
    EXPECT_EQ(choice_count, 2);

    // Another door goes on as usual, the sign rule included.
    Door* shop = add_door(RoomType::shop, DoorProtection::none);
    // The sign list is still empty here, so the refusal shows that the exception belongs to boss
    // doors and not to the whole mode.
    shop->interact(*player);
    EXPECT_EQ(last_text(*player), "READ_SIGN_WARNING");
    state().read_messages = {"SIGN_FLOOR_1_MSG"};
    shop->interact(*player);
    EXPECT_TRUE(shop->is_consumed());
}

TEST_F(DoorTest, EveryTextADoorShowsHasItsEnglishText) {
    ASSERT_TRUE(TranslationServer::instance().load_directory(test::asset_directory() / "translations"));
    // Keys that doors use on their own account; those that depend on the room type or on a
    // challenge are added from their tables below, so a new row there is covered without a change
    // here.
    std::vector<std::string> keys = {"READ_SIGN_WARNING", "NO_KEY", "KEY_USED", "BLOCKED_DOOR", "DOOR_HEAVEN",
                                     "DOOR_HELL", "DOOR_HORSEMEN_1", "DOOR_HORSEMEN_2", "DOOR_HORSEMEN_3",
                                     "DOOR_HORSEMEN_4", "BOSS_RUSH_FINAL_BATTLE_MSG_1"};
    for (std::string_view description : Rooms::DOOR_DESCRIPTIONS) {
        // A room type with an empty description has no text to look for.
        if (!description.empty()) keys.emplace_back(description);
    }
    for (const auto& row : Challenges::LOCKED_DOORS) keys.emplace_back(row.key);
    // Each key is checked against English itself, whatever language is current, and named on
    // failure so that the missing one can be found.
    for (const std::string& key : keys) EXPECT_FALSE(TranslationServer::instance().text_in("en", key).empty()) << key;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(DoorRoomTest, ARoomPlacesBothDoorsFromTheSaveAndOpensThemWhenItsBattleEnds) {
    test::PlayerHarness harness;
    GameState& state = harness.services().game().state;
    state.level = 1;
    state.room_type = RoomType::start;
    state.left_door_type = RoomType::shop;
    state.left_door_protection = DoorProtection::key;
    state.right_door_type = RoomType::none;
    // Given on purpose to a door without a room: the battlefield must drop the spikes, as the
    // check below shows.
    state.right_door_protection = DoorProtection::spikes;
    PlayerState record;
    record.set_item_ids({item_id_v<BaseHeroItem>});
    // The battlefield makes its own player from this record, so the harness's add_player is not
    // used.
    state.players.push_back(record);
    auto* room = harness.tree().root().add_child(make_node<Battlefield>());
    // Time for the room to be set up and, as a start room with nothing to fight, to end its battle
    // and open its doors.
    harness.step(0.5);
    ASSERT_TRUE(room->doors[0].node);
    ASSERT_TRUE(room->doors[1].node);
    Door& left = *room->doors[0].node;
    Door& right = *room->doors[1].node;
    EXPECT_EQ(left.get_position(), Battlefield::DOOR_POSITIONS[0]);
    EXPECT_EQ(left.get_door_type(), RoomType::shop);
    EXPECT_EQ(left.get_door_protection(), DoorProtection::key);
    EXPECT_EQ(left.get_picture_name(), "locked_door");
    // No room behind: hidden, unprotected and closed for good.
    EXPECT_FALSE(right.is_visible());
    EXPECT_EQ(right.get_door_protection(), DoorProtection::none);
    EXPECT_TRUE(room->is_battle_finished);
    EXPECT_TRUE(left.is_interaction_allowed());
    EXPECT_FALSE(right.is_interaction_allowed());

    // Through the locked door with a key: the next level is the shop, once.
    state.read_messages = {"SIGN_FLOOR_1_MSG"};
    // Exactly one key, so the count falling to 0 shows that it was spent on this door.
    state.nb_keys = 1;
    ASSERT_FALSE(room->players.empty());
    Player* player = room->players.front().get();
    ASSERT_NE(player, nullptr);
    left.interact(*player);
    EXPECT_EQ(state.nb_keys, 0);
    // A second request to leave, sent while the first is running. It names no door and must be
    // dropped, or the level would move on twice.
    event_bus().anim_open_door.emit(nullptr);
    // Just over the half second the camera takes to reach the door, after which the level goes
    // from 1 to 2.
    harness.step(0.55);
    EXPECT_EQ(state.level, 2) << "the level moves on once the camera is at the door";
    EXPECT_EQ(state.room_type, RoomType::shop);
    // Waits as long again, so that a second request merely delayed would show here as level 3.
    harness.step(0.5);
    EXPECT_EQ(state.level, 2);
}

}  // namespace
}  // namespace qv
