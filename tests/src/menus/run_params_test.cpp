/*
 * Checks the run parameter screen: three rows of values, the locks on game modes, the touch layout
 * and the way to the neighbouring screens. The stepping rules are tested first as plain static
 * functions; the rest runs in a fixture that opens the real screen in a room harness and sends it
 * keys, touches and pad presses. Choices land at once in the default fields of the shared game
 * state, and they become the run's own values when the player selection starts the run. Screen
 * changes go through the scene transition, so a test has to let one finish before it uses the next
 * screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/sounds/sound_bank.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_stream.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_screen_button.hpp"
#include "engine/platform/os.hpp"
#include "engine/render/label.hpp"
#include "game_main.hpp"
#include "main_menu.hpp"
#include "menus/arrow_selector.hpp"
#include "menus/back_button.hpp"
#include "menus/menu_selector.hpp"
#include "menus/player_selection.hpp"
#include "menus/run_params.hpp"
#include "menus/run_params_frame.hpp"
#include "menus/start_button.hpp"
#include "services/game.hpp"
#include "services/scene_transition.hpp"
#include "services/sounds.hpp"
#include "support/room_harness.hpp"

namespace qv {
namespace {

using Row = RunParams::SelectedMenu;

constexpr int64_t PAD = 701;
// Longer than any dissolve there and back.
constexpr double SCREEN_CHANGE_SECONDS = 1.5;

// Sets English both in the platform override and in the game state, then registers the screens so
// that the transition can build them by type. The override lives outside the room, so the
// destructor puts it back for later tests.
class RunParamsTest : public ::testing::Test {
protected:
    RunParamsTest() {
        OS::set_preferred_languages_override({"en"});
        room.state().language_code = "en";
        register_screens(room.services().scene_transition());
    }
    ~RunParamsTest() override { OS::reset_overrides(); }

    // Replaces the scene directly, without a dissolve. The new screen shows what the game state
    // holds at that moment, so tests write their state first.
    RunParams& open() {
        room.tree().change_scene(make_node<RunParams>());
        room.frames(1);
        return current<RunParams>();
    }
    // Serves two ends: it hands out the current screen, and called as a bare statement it checks
    // which screen is showing. The reference is good only until the next screen change.
    template <typename Screen>
    Screen& current() {
        auto* screen = dynamic_cast<Screen*>(room.tree().current_scene());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Lets a screen change run to its end.
    void settle() {
        // If a dissolve ever outlasts this time, the check below fails here instead of confusing a
        // later step.
        room.step(SCREEN_CHANGE_SECONDS);
        EXPECT_FALSE(transition().is_busy());
    }
    void tap(Key key) {
        room.press_key(key);
        room.release_key(key);
    }
    // One finger, index 0, goes down and up at the same point with no frame between, which makes a
    // tap.
    void touch(Vec2 at) {
        input().handle_touch(0, true, at);
        input().handle_touch(0, false, at);
    }
    // The stream the menu sounds last started is the synthesised one of that role.
    bool last_sound_is(SoundRole role) {
        // No player or no stream yet means nothing has been played, which counts as a mismatch.
        AudioPlayer* player = sounds().own_player();
        if (!player || !player->get_stream()) return false;
        // This bank is built for the one comparison, so it is the samples that are matched, not
        // the stream objects. That works as long as a role gives the same samples each time.
        // Whether the sound is still playing is not asked.
        SoundBank bank;
        return player->get_stream()->samples() == bank.get(role)->samples();
    }
    Input& input() { return room.tree().system<Input>(); }
    SceneTransition& transition() { return room.services().scene_transition(); }

    test::RoomHarness room;
};

// Needs no fixture, since the step functions are static and take the current value as an argument.
TEST(RunParamsCycles, EachRowStepsForwardAndBackwardAndTheLegacyEasyCountsAsSimple) {
    struct ModeCase {
        GameMode from;
        GameMode next;
        GameMode previous;
    };
    // A ring of three: right from endless comes back to normal, and left from normal goes to
    // endless.
    const ModeCase modes[] = {
        {GameMode::normal, GameMode::boss_rush, GameMode::endless},
        {GameMode::boss_rush, GameMode::endless, GameMode::normal},
        {GameMode::endless, GameMode::normal, GameMode::boss_rush},
    };
    for (const ModeCase& c : modes) {
        EXPECT_EQ(RunParams::step_game_mode(c.from, 1), c.next) << RunParams::game_mode_key(c.from);
        EXPECT_EQ(RunParams::step_game_mode(c.from, -1), c.previous) << RunParams::game_mode_key(c.from);
    }
    struct DifficultyCase {
        DifficultyLevel from;
        DifficultyLevel next;
        DifficultyLevel previous;
        // Only for failure messages; the other two tables print their keys instead.
        const char* name;
    };
    // The ring is simple, medium, hard, extreme. The legacy easier has the same neighbours as
    // simple but is never a destination: right from extreme and left from medium both land on
    // simple, so one step away from easier it cannot come back.
    const DifficultyCase difficulties[] = {
        {DifficultyLevel::simple, DifficultyLevel::medium, DifficultyLevel::extreme, "simple"},
        {DifficultyLevel::easier, DifficultyLevel::medium, DifficultyLevel::extreme, "easier"},
        {DifficultyLevel::medium, DifficultyLevel::hard, DifficultyLevel::simple, "medium"},
        {DifficultyLevel::hard, DifficultyLevel::extreme, DifficultyLevel::medium, "hard"},
        {DifficultyLevel::extreme, DifficultyLevel::simple, DifficultyLevel::hard, "extreme"},
    };
    for (const DifficultyCase& c : difficulties) {
        EXPECT_EQ(RunParams::step_difficulty(c.from, 1), c.next) << c.name;
        EXPECT_EQ(RunParams::step_difficulty(c.from, -1), c.previous) << c.name;
    }
    struct AssistanceCase {
        FiringAssistance from;
        FiringAssistance next;
        FiringAssistance previous;
    };
    // Another ring of three, so left from none wraps round to auto_.
    const AssistanceCase assistances[] = {
        {FiringAssistance::none, FiringAssistance::aim, FiringAssistance::auto_},
        {FiringAssistance::aim, FiringAssistance::auto_, FiringAssistance::none},
        {FiringAssistance::auto_, FiringAssistance::none, FiringAssistance::aim},
    };
    for (const AssistanceCase& c : assistances) {
        EXPECT_EQ(RunParams::step_firing_assistance(c.from, 1), c.next) << RunParams::firing_assistance_key(c.from);
        EXPECT_EQ(RunParams::step_firing_assistance(c.from, -1), c.previous)
            << RunParams::firing_assistance_key(c.from);
    }
}

TEST_F(RunParamsTest, ALockedModeCanBeLookedAtButNotStarted) {
    // Neither of these is a challenge that opens a mode, so having some challenges done must not
    // be enough.
    room.state().unlocked_challenge_keys = {"CHALLENGE_1", "CHALLENGE_29"};
    RunParams& screen = open();
    EXPECT_EQ(screen.value_label(Row::game_mode).get_text(), "NORMAL_GAME_MODE");
    EXPECT_FALSE(screen.is_padlock_visible());

    struct Step {
        const char* key;
        GameMode mode;
    };
    const Step steps[] = {{"BOSS_RUSH_GAME_MODE", GameMode::boss_rush}, {"ENDLESS_GAME_MODE", GameMode::endless}};
    // Taken before the first refusal, as the place the frame has to return to.
    const Vec2 rest = screen.frame().get_position();
    // Two refusals happen per mode. The first is counted inside the check and the second at the
    // end of the loop, so the screen's own count goes 1, 2 for boss rush and 3, 4 for endless.
    int shakes = 0;
    for (const Step& step : steps) {
        tap(Key::right);
        // get_text gives the key and get_displayed_text the wording. If both were equal, the key
        // would be showing on screen for want of a text.
        EXPECT_EQ(screen.value_label(Row::game_mode).get_text(), step.key);
        EXPECT_NE(screen.value_label(Row::game_mode).get_displayed_text(), step.key) << "has its text";
        EXPECT_TRUE(screen.is_padlock_visible()) << step.key;
        EXPECT_EQ(room.state().default_game_mode, step.mode) << "written at once, even when locked";
        tap(Key::enter);
        EXPECT_EQ(screen.get_shake_count(), ++shakes) << step.key;
        EXPECT_TRUE(last_sound_is(SoundRole::error)) << step.key;
        EXPECT_FALSE(transition().is_busy()) << step.key << ": start is refused";
        EXPECT_EQ(room.state().default_game_mode, step.mode) << "the locked mode stays shown";
        // Three tenths into the shake the frame must be away from its place.
        room.step(RunParams::SHAKE_SECONDS * 0.3);
        EXPECT_NE(screen.frame().get_position(), rest) << step.key << ": shaking";
        // A second refusal cuts the first shake short; the frame still comes to rest in its place.
        tap(Key::enter);
        // Waits a full shake from the second press, plus a small margin. A second shake that took
        // the displaced position as its home would leave the frame beside its place for good.
        room.step(RunParams::SHAKE_SECONDS + 0.05);
        EXPECT_EQ(screen.frame().get_position(), rest) << step.key;
        ++shakes;
    }

    // The third step right closes the ring, from endless back to normal.
    tap(Key::right);
    EXPECT_EQ(screen.value_label(Row::game_mode).get_text(), "NORMAL_GAME_MODE");
    EXPECT_FALSE(screen.is_padlock_visible());
    EXPECT_TRUE(last_sound_is(SoundRole::interaction));
    tap(Key::enter);
    EXPECT_EQ(transition().target_scene_type(), SceneType::player_selection);
    // While the screen fades, a locked mode can no longer slip through.
    tap(Key::right);
    // Called directly as well as through the key, because blocking input alone would not stop a
    // button connected to this method. The escape after it must not turn the accepted start into a
    // way back.
    screen._select_right_game_mode();
    tap(Key::escape);
    EXPECT_EQ(room.state().default_game_mode, GameMode::normal);
    settle();
    EXPECT_NE(dynamic_cast<PlayerSelection*>(room.tree().current_scene()), nullptr);
    EXPECT_TRUE(room.saves.empty()) << "nothing is saved here";
}

// Each row of the table finishes at most one challenge: 28 opens boss rush, 33 opens endless,
// neither opens the other, and normal needs none.
TEST_F(RunParamsTest, EachChallengeOpensItsOwnMode) {
    struct Case {
        std::vector<std::string> done;
        GameMode mode;
        bool locked;
    };
    const Case cases[] = {
        {{}, GameMode::normal, false},
        {{"CHALLENGE_28"}, GameMode::boss_rush, false},
        {{"CHALLENGE_28"}, GameMode::endless, true},
        {{"CHALLENGE_33"}, GameMode::boss_rush, true},
        {{"CHALLENGE_33"}, GameMode::endless, false},
    };
    for (const Case& c : cases) {
        // Written before open(), because the saved mode and its padlock are checked without any
        // key press.
        room.state().unlocked_challenge_keys = c.done;
        room.state().default_game_mode = c.mode;
        RunParams& screen = open();
        const std::string name = std::string(RunParams::game_mode_key(c.mode)) + " with " +
                                 (c.done.empty() ? std::string("nothing") : c.done[0]);
        // The static check takes only the mode, so it finds the finished challenges in the shared
        // game state set above.
        EXPECT_EQ(RunParams::is_game_mode_locked(c.mode), c.locked) << name;
        EXPECT_EQ(screen.is_padlock_visible(), c.locked) << name << ": the saved mode is drawn on opening";
        screen.start();
        EXPECT_EQ(transition().is_busy(), !c.locked) << name;
        // An accepted start leaves the transition busy. It has to end before the next case, or a
        // locked mode there would seem to have started.
        settle();
    }
}

TEST_F(RunParamsTest, TheRowsWrapUpAndDownAndTheMarkerGlidesToTheValue) {
    // Saved with the old value on purpose: it has to show as easy and step like simple.
    room.state().default_difficulty_level = DifficultyLevel::easier;
    RunParams& screen = open();
    EXPECT_EQ(screen.get_selected(), Row::game_mode) << "opens on the game mode";
    EXPECT_EQ(screen.marker().get_global_position(),
              screen.value_label(Row::game_mode).get_global_rect().get_center())
        << "the marker starts there at once";
    EXPECT_EQ(screen.value_label(Row::difficulty).get_text(), "EASY_DIFFICULTY") << "the legacy easy";

    struct Move {
        Key key;
        Row to;
    };
    // Three steps up and three down each go once round the rows, so both wraps are covered: up
    // from the first row and down from the last.
    const Move moves[] = {{Key::up, Row::firing_assistance}, {Key::up, Row::difficulty}, {Key::up, Row::game_mode},
                          {Key::down, Row::difficulty},      {Key::down, Row::firing_assistance},
                          {Key::down, Row::game_mode}};
    for (const Move& move : moves) {
        tap(move.key);
        EXPECT_EQ(screen.get_selected(), move.to);
        // The selection changes at once and the marker follows later, so it is gliding right after
        // the key and exactly on the value's centre once the glide time is over.
        EXPECT_TRUE(screen.marker().is_gliding());
        room.step(MenuSelector::GLIDE_SECONDS + 0.02);
        EXPECT_EQ(screen.marker().get_global_position(), screen.value_label(move.to).get_global_rect().get_center());
    }
    EXPECT_EQ(room.state().default_game_mode, GameMode::normal) << "moving between rows changes nothing";

    // Left and right change the selected row only.
    tap(Key::down);
    // Down has moved the selection to the difficulty. Left takes easier to extreme, and the two
    // steps right go to simple and then medium.
    tap(Key::left);
    EXPECT_EQ(room.state().default_difficulty_level, DifficultyLevel::extreme) << "left from the legacy easy";
    tap(Key::right);
    tap(Key::right);
    EXPECT_EQ(room.state().default_difficulty_level, DifficultyLevel::medium) << "right from extreme wraps to simple";
    EXPECT_EQ(screen.value_label(Row::difficulty).get_text(), "MEDIUM_DIFFICULTY");
    tap(Key::down);
    // One step left arrives at none, so this row stood at aim before.
    tap(Key::left);
    EXPECT_EQ(room.state().firing_assistance, FiringAssistance::none);
    EXPECT_EQ(screen.value_label(Row::firing_assistance).get_text(), "FIRING_ASSISTANCE_NONE");
    EXPECT_EQ(room.state().default_game_mode, GameMode::normal);
    EXPECT_EQ(room.state().default_difficulty_level, DifficultyLevel::medium);

    // The on-screen arrows pick their own row, whichever is selected.
    touch(screen.arrows(Row::game_mode).right_arrow().get_global_position());
    // The firing row was selected until this touch, so the arrow both moves the selection to its
    // own row and steps the value, normal to boss rush.
    EXPECT_EQ(screen.get_selected(), Row::game_mode);
    EXPECT_EQ(room.state().default_game_mode, GameMode::boss_rush);
    touch(screen.arrows(Row::difficulty).left_arrow().get_global_position());
    EXPECT_EQ(screen.get_selected(), Row::difficulty);
    // Left from medium, set by the keys above.
    EXPECT_EQ(room.state().default_difficulty_level, DifficultyLevel::simple);
    touch(screen.arrows(Row::firing_assistance).right_arrow().get_global_position());
    EXPECT_EQ(screen.get_selected(), Row::firing_assistance);
    EXPECT_EQ(room.state().firing_assistance, FiringAssistance::aim);

    // The buttons a layout may connect step without moving the marker.
    screen._select_left_game_mode();
    // Back from boss rush, while the firing row stays selected.
    EXPECT_EQ(room.state().default_game_mode, GameMode::normal);
    // Right from simple, again without touching the selection.
    screen._select_right_difficulty();
    EXPECT_EQ(room.state().default_difficulty_level, DifficultyLevel::medium);
    EXPECT_EQ(screen.get_selected(), Row::firing_assistance);
}

TEST_F(RunParamsTest, TouchPlayHidesTheFiringRowAndTheMarkerUntilAPadIsUsed) {
    // Set before the screen is built, so that it opens in its touch layout.
    OS::set_name_override("Android");
    RunParams& screen = open();
    EXPECT_FALSE(screen.category_label(Row::firing_assistance).is_visible());
    EXPECT_FALSE(screen.value_label(Row::firing_assistance).is_visible());
    EXPECT_FALSE(screen.arrows(Row::firing_assistance).is_visible());
    EXPECT_FALSE(screen.marker().is_visible());
    // With one row fewer the frame keeps its width and takes the smaller height.
    EXPECT_EQ(screen.frame().get_size(), (Vec2{RunParams::FRAME_SIZE.x, RunParams::TOUCH_FRAME_HEIGHT}));
    for (Row row : {Row::game_mode, Row::difficulty}) {
        EXPECT_TRUE(screen.arrows(row).is_visible());
        EXPECT_TRUE(screen.value_label(row).is_visible());
    }

    // The layout has to change while the screen is open. It is checked after a button press, not
    // after the connection alone, and with no frame in between.
    input().handle_pad_connected(PAD, "Xbox Wireless Controller");
    input().handle_pad_button(PAD, JoyButton::x, true);
    input().handle_pad_button(PAD, JoyButton::x, false);
    EXPECT_TRUE(screen.value_label(Row::firing_assistance).is_visible()) << "a pad in use ends touch mode";
    EXPECT_TRUE(screen.arrows(Row::firing_assistance).is_visible());
    EXPECT_TRUE(screen.marker().is_visible());
    EXPECT_EQ(screen.frame().get_size(), RunParams::FRAME_SIZE);
}

// Walks the whole route in both directions, with a settle before each new screen is used. The
// target type is read while the transition is still running, and the bare current calls then
// confirm that the screen arrived.
TEST_F(RunParamsTest, NewGameLeadsHereTheSelectionComesBackHereAndBackGoesToTheMainMenu) {
    open_main_menu(room.tree());
    room.frames(1);
    current<MainMenu>().activate(MainMenu::SelectedMenu::new_game);
    EXPECT_EQ(transition().target_scene_type(), SceneType::run_params);
    settle();
    current<RunParams>();

    // Enter is accepted because a fresh state stands on the normal mode, which needs no challenge.
    tap(Key::enter);
    settle();
    current<PlayerSelection>();
    tap(Key::escape);
    EXPECT_EQ(transition().target_scene_type(), SceneType::run_params) << "back from the selection";
    settle();
    current<RunParams>();

    tap(Key::escape);
    EXPECT_EQ(transition().target_scene_type(), SceneType::main_menu);
    EXPECT_TRUE(last_sound_is(SoundRole::interaction));
    settle();
    current<MainMenu>();

    // The hints do the same when pressed.
    RunParams& screen = open();
    // Emits the hint's signal itself, which tests the connection to the screen without a touch.
    // The screen is left by this, so the start hint below is tried on a newly opened one.
    screen.back_hint().on_back_pressed.emit();
    EXPECT_EQ(transition().target_scene_type(), SceneType::main_menu);
    settle();
    RunParams& again = open();
    again.start_hint().on_start_pressed.emit();
    EXPECT_EQ(transition().target_scene_type(), SceneType::player_selection);
}

TEST_F(RunParamsTest, TheChosenValuesBecomeTheNextRunsAndReachTheFileWithItsFirstSave) {
    // This challenge opens boss rush, so the start further down is not refused.
    room.state().unlocked_challenge_keys = {"CHALLENGE_28"};
    RunParams& screen = open();
    tap(Key::right);  // boss rush, open
    tap(Key::down);
    tap(Key::left);
    tap(Key::left);  // medium, simple, extreme
    tap(Key::down);
    tap(Key::right);  // aim, auto
    EXPECT_EQ(screen.value_label(Row::firing_assistance).get_text(), "FIRING_ASSISTANCE_AUTO");

    // Leaving by back keeps the choices in memory.
    tap(Key::escape);
    settle();
    // The new screen can only know the choices from the game state. The reference taken at the top
    // belongs to the screen that was left, so current is asked again from here on.
    open();
    EXPECT_EQ(current<RunParams>().value_label(Row::game_mode).get_text(), "BOSS_RUSH_GAME_MODE");
    EXPECT_EQ(current<RunParams>().value_label(Row::difficulty).get_text(), "EXTREME_DIFFICULTY");
    EXPECT_TRUE(room.saves.empty());

    tap(Key::enter);
    settle();
    current<PlayerSelection>();
    // The first enter only led to the selection; this one begins the run and makes the first save.
    tap(Key::enter);
    const GameState& state = room.state();
    EXPECT_EQ(state.level, 1);
    // The mode and the difficulty exist twice: the default fields hold the choice, and these hold
    // what the run plays with. Firing assistance has a single field that serves both.
    EXPECT_EQ(state.game_mode, GameMode::boss_rush);
    EXPECT_EQ(state.difficulty_level, DifficultyLevel::extreme);
    EXPECT_EQ(state.firing_assistance, FiringAssistance::auto_);
    EXPECT_EQ(state.coins, 70) << "the run is a boss rush";
    ASSERT_EQ(room.saves.size(), 1u);
    // The save must carry both sets, so that the file keeps the choice for the next run as well as
    // the values of this one.
    EXPECT_EQ(room.saves[0].state.default_game_mode, GameMode::boss_rush);
    EXPECT_EQ(room.saves[0].state.default_difficulty_level, DifficultyLevel::extreme);
    EXPECT_EQ(room.saves[0].state.firing_assistance, FiringAssistance::auto_);
    EXPECT_EQ(room.saves[0].state.game_mode, GameMode::boss_rush);
    EXPECT_EQ(room.saves[0].state.difficulty_level, DifficultyLevel::extreme);
}

}  // namespace
}  // namespace qv
