/*
 * Plays the player selection screen through simulated keys and pads and checks the columns, the
 * saved choices and the run that comes out of them. The fixture owns one room harness, whose game
 * state is both the input and the output: a test fills in saved characters, colours and challenges
 * first, then opens the screen, which takes them up as it is built. Input goes straight to the
 * input system, so most checks follow a press without running a frame. Starting or going back is
 * read from the scene transition, and saves from the harness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "content/pictures/portrait_pictures.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/os.hpp"
#include "entities/items/item_ids.hpp"
#include "game_main.hpp"
#include "menus/character_selection.hpp"
#include "menus/player_selection.hpp"
#include "menus/pressable_label.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/items.hpp"
#include "services/scene_transition.hpp"
#include "support/room_harness.hpp"

namespace qv {
namespace {

constexpr int64_t PAD_A = 601;
constexpr int64_t PAD_B = 602;
constexpr int64_t PAD_C = 603;

// A fresh room is built for each test, so state, saves and connected pads do not carry over.
// Screens are registered in the constructor because the tests reach them by SceneType through the
// transition.
class PlayerSelectionTest : public ::testing::Test {
protected:
    PlayerSelectionTest() { register_screens(room.services().scene_transition()); }
    ~PlayerSelectionTest() override { OS::reset_overrides(); }

    // Puts the screen in directly, without the transition, so no dissolve is running when the test
    // begins its presses. A second call replaces the screen, and references taken from the first
    // must not be used after it.
    PlayerSelection& open() {
        room.tree().change_scene(make_node<PlayerSelection>());
        room.frames(1);
        auto* screen = dynamic_cast<PlayerSelection*>(room.tree().current_scene());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    void tap(Key key) {
        room.press_key(key);
        room.release_key(key);
    }
    // Press and release go in back to back with no frame between them, so the effect has to come
    // from the events themselves.
    void pad_tap(int64_t pad, JoyButton button) {
        input().handle_pad_button(pad, button, true);
        input().handle_pad_button(pad, button, false);
    }
    Input& input() { return room.tree().system<Input>(); }
    SceneTransition& transition() { return room.services().scene_transition(); }

    test::RoomHarness room;
};

TEST_F(PlayerSelectionTest, EachPadThatJoinsBringsTheNextPlayerAndCancelTakesItOutThenGoesBack) {
    input().handle_pad_connected(PAD_A, "Xbox Wireless Controller");
    input().handle_pad_connected(PAD_B, "PS4 Controller");
    input().handle_pad_connected(PAD_C, "Pro Controller");
    PlayerSelection& screen = open();
    // Reads the columns afresh at each call. Widgets are numbered from 1, so flags[0] stands for
    // player 1.
    auto enabled = [&] {
        std::vector<bool> flags;
        for (int n = 1; n <= 4; ++n) flags.push_back(screen.widget(n).is_enabled());
        return flags;
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false})) << "player 1 has the keyboard";
    EXPECT_EQ(screen.widget(2).get_join_text(), "Connect a controller to join");

    // Player 1 already plays by keyboard, so the first pad adds no column: one pad gives one
    // player, two pads give two, three give three.
    pad_tap(PAD_A, JoyButton::x);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false})) << "the first pad joins player 1";
    EXPECT_EQ(screen.widget(2).get_join_text(), "Connect a controller to join") << "one pad used so far";
    pad_tap(PAD_B, JoyButton::x);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false})) << "the second pad is player 2";
    // Joins with y where the others used x, so joining is not tied to a single button.
    pad_tap(PAD_C, JoyButton::y);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(screen.widget(4).is_join_hint_visible());
    EXPECT_FALSE(screen.widget(3).is_join_hint_visible());

    // Player 2's pad moves its own column only.
    const int before = screen.widget(2).item;
    // The stick is pushed to 0.8 and then let go, so no held direction is left over for the steps
    // that follow.
    input().handle_pad_axis(PAD_B, JoyAxis::left_x, 0.8f);
    input().handle_pad_axis(PAD_B, JoyAxis::left_x, 0.0f);
    EXPECT_NE(screen.widget(2).item, before);
    EXPECT_EQ(screen.widget(1).item, item_id_v<BaseHeroItem>);

    // Pads A, B and C hold players 1, 2 and 3. When B leaves, C moves up to player 2, column 3
    // closes, and B becomes a connected pad without a player, which is why column 3 now invites a
    // press instead of asking for a controller.
    pad_tap(PAD_B, JoyButton::b);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false})) << "cancel: the pads behind move up";
    EXPECT_EQ(screen.widget(3).get_join_text(), "Press A to join") << "a used pad is there to join";
    EXPECT_FALSE(transition().is_busy());
    // The same button on the same pad now has no column to close, so it leaves the screen.
    pad_tap(PAD_B, JoyButton::b);
    EXPECT_EQ(transition().target_scene_type(), SceneType::run_params) << "a pad of no player goes back";
}

TEST_F(PlayerSelectionTest, ThePlayerWhoJoinsKeepsItsColourAndTheEarlierColumnYields) {
    // Index 0 is player 1. Players 1 and 2 share colour 2 in the record, which is no clash until
    // player 2 joins.
    room.state().selected_color_numbers = {2, 2, 3, 4};
    PlayerSelection& screen = open();
    EXPECT_EQ(screen.widget(1).color_number, 2);
    input().handle_pad_connected(PAD_A, "Xbox Wireless Controller");
    input().handle_pad_connected(PAD_B, "Xbox Wireless Controller");
    pad_tap(PAD_A, JoyButton::x);
    pad_tap(PAD_B, JoyButton::x);
    ASSERT_TRUE(screen.widget(2).is_enabled());
    // The newcomer keeps 2, and the column that was there first moves from 2 to 1.
    EXPECT_EQ(screen.widget(1).color_number, 1);
    EXPECT_EQ(screen.widget(2).color_number, 2);
    EXPECT_EQ(room.state().selected_color_numbers[0], 1) << "written into the record at once";

    // Browsing colours skips the ones taken.
    tap(Key::down);
    EXPECT_EQ(screen.widget(1).get_selected_row(), CharacterSelection::SelectedMenu::color);
    // Player 1 holds 1 and player 2 holds 2, so right goes from 1 over 2 to 3. Colour 3 is
    // recorded for player 3, but a player who has not joined blocks nothing. Two steps left then
    // go from 3 over 2 to 1, and from 1 round to 5.
    tap(Key::right);
    EXPECT_EQ(screen.widget(1).color_number, 3);
    tap(Key::left);
    tap(Key::left);
    EXPECT_EQ(screen.widget(1).color_number, 5) << "wraps past the first";
}

TEST_F(PlayerSelectionTest, LockedCharactersComeLastCannotStartAndASavedOneBecomesTheHero) {
    room.state().unlocked_challenge_keys = {"CHALLENGE_2"};
    room.state().selected_characters[0] = Character::cyborg;  // locked
    PlayerSelection& screen = open();
    CharacterSelection& widget = screen.widget(1);
    EXPECT_EQ(widget.item, item_id_v<BaseHeroItem>);
    const std::vector<int> expected_start = {item_id_v<BaseHeroItem>, item_id_v<PyromaniacItem>, item_id_v<NoHeartItem>,
                                             item_id_v<QuadShotItem>};
    // Locked characters are moved back, not dropped, so the list is as long as the whole pool.
    // Only the first four places and the last one are pinned here.
    ASSERT_EQ(widget.sorted_available_items.size(), Items::STARTING_ITEMS_POOL.size());
    EXPECT_TRUE(std::equal(expected_start.begin(), expected_start.end(), widget.sorted_available_items.begin()));
    EXPECT_EQ(widget.sorted_available_items.back(), item_id_v<BankerItem>);

    tap(Key::left);
    EXPECT_EQ(widget.item, item_id_v<BankerItem>) << "left from the hero wraps to the last locked one";
    EXPECT_TRUE(widget.is_locked());
    EXPECT_EQ(widget.get_picture_name(), "padlock");
    EXPECT_EQ(widget.get_portrait_name(), "") << "no portrait beside the padlock";
    // The expected text goes through tr as well, so the check does not depend on the language in
    // use.
    EXPECT_NE(widget.get_description_text().find(tr("CHALLENGE_32")), std::string::npos);
    EXPECT_EQ(room.state().selected_characters[0], Character::banker) << "saved even when locked";
    tap(Key::right);
    EXPECT_EQ(widget.item, item_id_v<BaseHeroItem>);

    // Back on the locked banker, start is answered with a shake. Level 0 means that no run was
    // begun.
    tap(Key::left);
    tap(Key::enter);
    EXPECT_EQ(widget.get_shake_count(), 1);
    EXPECT_EQ(room.state().level, 0) << "no run";
    EXPECT_FALSE(transition().is_busy());

    // Built again, the saved locked character gives way to the hero.
    PlayerSelection& again = open();
    EXPECT_EQ(again.widget(1).item, item_id_v<BaseHeroItem>);
}

TEST_F(PlayerSelectionTest, AStartPressedWhileTheScreenStillDissolvesInWaitsForTheNextPress) {
    // Goes through the transition instead of open(), because the dissolve itself is what this test
    // needs.
    transition().change_scene(SceneType::player_selection);
    // The limit of 120 frames ends the loop even if the screen never arrives.
    for (int frame = 0; frame < 120 && !dynamic_cast<PlayerSelection*>(room.tree().current_scene()); ++frame) room.frames(1);
    room.frames(1);
    ASSERT_TRUE(transition().is_busy()) << "the cover still lifts";
    // Emptied here so that the later check sees only what the key press caused.
    room.saves.clear();
    tap(Key::enter);
    room.frames(1);
    EXPECT_EQ(room.state().level, 0) << "no run begun behind the dissolve";
    EXPECT_TRUE(room.saves.empty());

    while (transition().is_busy()) room.frames(1);
    ASSERT_NE(dynamic_cast<PlayerSelection*>(room.tree().current_scene()), nullptr);
    tap(Key::enter);
    EXPECT_EQ(room.state().level, 1);
    room.step(2.0);
    EXPECT_NE(dynamic_cast<Battlefield*>(room.tree().current_scene()), nullptr) << "the run's screen follows";
}

TEST_F(PlayerSelectionTest, StartingMakesARecordPerJoinedPlayerWithItsStartingItemAndColour) {
    room.state().unlocked_challenge_keys = {"CHALLENGE_2"};
    // Four characters and colours are recorded, but only two players join, so the run must take
    // the first two entries and leave the rest.
    room.state().selected_characters = {Character::zombie, Character::pyromaniac, Character::mage, Character::mage};
    room.state().selected_color_numbers = {3, 5, 1, 2};
    input().handle_pad_connected(PAD_A, "Xbox Wireless Controller");
    input().handle_pad_connected(PAD_B, "Xbox Wireless Controller");
    PlayerSelection& screen = open();
    pad_tap(PAD_A, JoyButton::x);
    pad_tap(PAD_B, JoyButton::x);
    ASSERT_TRUE(screen.widget(2).is_enabled());
    // Position 0 means the description begins with the name, not merely that it contains it.
    EXPECT_EQ(screen.widget(1).get_description_text().find("[center][font_size=18]Zombie[/font_size]"), 0u);
    // The picture follows the colour as well as the character: zombie with colour 3 gives variant
    // 3.
    EXPECT_EQ(screen.widget(1).get_picture_name(), "zombie_variant_3");
    EXPECT_EQ(screen.widget(1).get_portrait_name(), portrait_picture_name("zombie", 3));

    room.saves.clear();
    // Player 2's pad starts the run, so starting is not reserved for player 1.
    pad_tap(PAD_B, JoyButton::start);
    const GameState& state = room.state();
    EXPECT_EQ(state.level, 1);
    ASSERT_EQ(state.players.size(), 2u);
    EXPECT_EQ(state.players[0].item_ids(), (std::vector<int64_t>{item_id_v<NoHeartItem>}));
    EXPECT_EQ(state.players[0].color_number, 3);
    EXPECT_EQ(state.players[0].max_hit_points, 0) << "the zombie's item took its hearts for shields";
    EXPECT_GT(state.players[0].nb_shields, 0);
    // Compared with a default record: the pyromaniac's item leaves the hit points alone, unlike
    // the zombie's.
    EXPECT_EQ(state.players[1].max_hit_points, PlayerState{}.max_hit_points);
    EXPECT_EQ(state.players[1].item_ids(), (std::vector<int64_t>{item_id_v<PyromaniacItem>}));
    EXPECT_EQ(state.players[1].color_number, 5);
    // Starting items count as discovered from the moment the run begins.
    for (int64_t id : {item_id_v<NoHeartItem>, item_id_v<PyromaniacItem>}) {
        EXPECT_NE(std::find(state.discovered_item_ids.begin(), state.discovered_item_ids.end(), id),
                  state.discovered_item_ids.end());
    }
    EXPECT_FALSE(room.services().input_helper().accept_new_player) << "joining closes with the run";
    ASSERT_EQ(room.saves.size(), 1u);
    EXPECT_TRUE(room.saves[0].save_seed);
    EXPECT_EQ(transition().target_scene_type(), SceneType::battlefield);
    // The transition is already under way, so this press must not make a second save.
    tap(Key::enter);
    EXPECT_EQ(room.saves.size(), 1u) << "a second press starts nothing";
}

}  // namespace
}  // namespace qv
