/*
 * Tests the main menu at three levels: its static functions for moves and percentage, menus built
 * alone to see what construction does to the saved state, and menus opened in a room's tree and
 * driven by keys, clicks and signals. The menu and the tests meet in the room's game state, which
 * is mostly filled before the menu is built, because that is when it is read. Platform overrides
 * and the locale are global, so the fixture sets them before each test and puts them back
 * afterwards. The last test asks for each scene type in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/i18n/translation_server.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/os.hpp"
#include "engine/ui/progress_bar.hpp"
#include "game_main.hpp"
#include "main_menu.hpp"
#include "menus/menu_selector.hpp"
#include "menus/pressable_label.hpp"
#include "services/challenges.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/play_games_sync.hpp"
#include "services/scene_transition.hpp"
#include "support/room_harness.hpp"

namespace qv {
namespace {

using Menu = MainMenu::SelectedMenu;
using Action = BaseMenuScreen::Action;

class MainMenuTest : public ::testing::Test {
protected:
    // The room is a member, so it is already built when this body runs; the language override
    // therefore reaches the menus created later, and the screens can be registered with the room's
    // transition service.
    MainMenuTest() {
        OS::set_preferred_languages_override({"en"});
        register_screens(room.services().scene_transition());
    }
    ~MainMenuTest() override {
        OS::reset_overrides();
        // The translation server is a singleton and building a menu can change its locale, so a
        // following test would otherwise start in the wrong language.
        TranslationServer::instance().set_locale("en");
    }

    // Runs one frame before reading the current scene. The menu lives in the room's tree and not
    // in the fixture, so take the reference from the latest call when opening repeatedly.
    MainMenu& open() {
        open_main_menu(room.tree());
        room.frames(1);
        auto* menu = dynamic_cast<MainMenu*>(room.tree().current_scene());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // No time passes between press and release, so a tap can't turn into the repeat of a held
    // direction.
    void tap(Key key) {
        room.press_key(key);
        room.release_key(key);
    }

    test::RoomHarness room;
};

TEST(MainMenuNavigation, EveryMoveOfTheTableWithAndWithoutResumeAndQuit) {
    // An empty target means that the action leads nowhere, which also holds for an action that
    // isn't a direction, such as interaction.
    struct Case {
        Menu from;
        Action action;
        bool resume;
        bool quit;
        std::optional<Menu> to;
    };
    const std::optional<Menu> nothing;
    // Resume, new game, secrets, options and quit form a ring in which hidden entries are skipped:
    // up from new game gives resume, quit when resume is hidden, and options when both are hidden.
    // Twitter and Discord form a ring of two to the right of it. Left from there goes to the first
    // entry shown, resume or else new game.
    const Case cases[] = {
        {Menu::resume, Action::menu_up, true, true, Menu::quit},
        {Menu::resume, Action::menu_up, true, false, Menu::options},
        {Menu::resume, Action::menu_down, true, true, Menu::new_game},
        {Menu::resume, Action::menu_right, true, true, Menu::twitter},
        {Menu::resume, Action::menu_left, true, true, nothing},
        {Menu::new_game, Action::menu_up, true, true, Menu::resume},
        {Menu::new_game, Action::menu_up, false, true, Menu::quit},
        {Menu::new_game, Action::menu_up, false, false, Menu::options},
        {Menu::new_game, Action::menu_down, false, true, Menu::secrets},
        {Menu::new_game, Action::menu_right, false, true, Menu::twitter},
        {Menu::secrets, Action::menu_up, true, true, Menu::new_game},
        {Menu::secrets, Action::menu_down, true, true, Menu::options},
        {Menu::secrets, Action::menu_left, true, true, nothing},
        {Menu::options, Action::menu_up, true, true, Menu::secrets},
        {Menu::options, Action::menu_down, true, true, Menu::quit},
        {Menu::options, Action::menu_down, true, false, Menu::resume},
        {Menu::options, Action::menu_down, false, false, Menu::new_game},
        {Menu::options, Action::menu_right, false, false, Menu::twitter},
        {Menu::quit, Action::menu_up, true, true, Menu::options},
        {Menu::quit, Action::menu_down, true, true, Menu::resume},
        {Menu::quit, Action::menu_down, false, true, Menu::new_game},
        {Menu::quit, Action::menu_right, false, true, Menu::twitter},
        {Menu::twitter, Action::menu_up, true, true, Menu::discord},
        {Menu::twitter, Action::menu_down, true, true, Menu::discord},
        {Menu::twitter, Action::menu_right, true, true, nothing},
        {Menu::twitter, Action::menu_left, true, true, Menu::resume},
        {Menu::twitter, Action::menu_left, false, true, Menu::new_game},
        {Menu::discord, Action::menu_up, true, true, Menu::twitter},
        {Menu::discord, Action::menu_down, false, true, Menu::twitter},
        {Menu::discord, Action::menu_left, false, false, Menu::new_game},
        {Menu::discord, Action::menu_right, false, false, nothing},
        {Menu::secrets, Action::interaction, true, true, nothing},
    };
    for (const Case& c : cases) {
        // The message spells out the row, since the comparison alone wouldn't tell which of the
        // many cases failed.
        EXPECT_EQ(MainMenu::move(c.from, c.action, c.resume, c.quit), c.to)
            << MainMenu::entry_key(c.from) << " with action " << BaseMenuScreen::action_name(c.action)
            << (c.resume ? ", resume shown" : ", no resume") << (c.quit ? ", quit shown" : ", no quit");
    }
}

TEST(MainMenuProgress, ThePercentageIsARealDivisionFloored) {
    struct Case {
        int challenges;
        int items;
        int expected;
    };
    // A challenge weighs as much as seven items, so the full count is 32 * 7 + 135 = 359. Ten
    // challenges and twenty items give 90 / 359, or 25.07 percent, floored to 25. One item short
    // of everything is 358 / 359 and must stay at 99; four items just pass one percent, three
    // don't.
    const Case cases[] = {{0, 0, 0}, {32, 135, 100}, {10, 20, 25}, {32, 134, 99}, {0, 4, 1}, {0, 3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(MainMenu::progress_percentage(c.challenges, c.items, 32, 135), c.expected)
            << c.challenges << " challenges, " << c.items << " items";
    }
    // With both totals zero the division would have a zero divisor, so this case has to be
    // answered separately.
    EXPECT_EQ(MainMenu::progress_percentage(0, 0, 0, 0), 0) << "nothing to count";
}

TEST_F(MainMenuTest, WithNoRunSavedResumeIsHiddenAndUpFromNewGameWrapsToQuitOrToSettingsOnTheWeb) {
    for (const char* platform : {"Linux", "Web", "iOS", "Android"}) {
        OS::set_name_override(platform);
        MainMenu& menu = open();
        // Quit is absent on iOS as well as on the Web, so in both cases up from new game must wrap
        // to options.
        const bool quit_shown = std::string(platform) == "Linux" || std::string(platform) == "Android";
        EXPECT_FALSE(menu.is_resume_shown()) << platform;
        EXPECT_EQ(menu.is_quit_shown(), quit_shown) << platform;
        EXPECT_EQ(menu.get_selected(), Menu::new_game) << platform;
        EXPECT_EQ(menu.marker().get_global_position(), menu.entry_label(Menu::new_game).get_global_rect().get_center())
            << platform << ": the marker starts on the entry at once";
        tap(Key::up);
        EXPECT_EQ(menu.get_selected(), quit_shown ? Menu::quit : Menu::options) << platform;
        // The 0.02 s beyond the glide time let the marker arrive fully, which is why exact
        // equality can be asked for below.
        room.step(MenuSelector::GLIDE_SECONDS + 0.02);
        EXPECT_EQ(menu.marker().get_global_position(),
                  menu.entry_label(menu.get_selected()).get_global_rect().get_center())
            << platform << ": the marker glided there";
    }
}

TEST_F(MainMenuTest, OnFirstStartTheDeviceLanguageIsTakenWhenSupportedElseEnglishAndSaved) {
    struct Case {
        std::vector<std::string> device;
        std::string expected;
    };
    // Swedish stands for an unsupported language and falls back to English, as does an empty list.
    // With several languages the first supported one wins, here Hindi before French.
    const Case cases[] = {{{"fr"}, "fr"}, {{"sv"}, "en"}, {{"en"}, "en"}, {{}, "en"}, {{"hi", "fr"}, "hi"}};
    for (const Case& c : cases) {
        // An empty language code is what marks a first start. The recorded saves are cleared too,
        // so that the count below covers this one menu.
        room.state().language_code.clear();
        OS::set_preferred_languages_override(c.device);
        room.saves.clear();
        // Construction alone must choose, apply and save the language; the menu is never placed in
        // a tree and no frame runs.
        MainMenu menu;
        EXPECT_EQ(room.state().language_code, c.expected) << c.expected;
        EXPECT_EQ(TranslationServer::instance().get_locale(), c.expected);
        ASSERT_EQ(room.saves.size(), 1u) << "saved at once";
        EXPECT_EQ(room.saves[0].state.language_code, c.expected);
    }
    // With a code already stored, the French device must change nothing and cause no save.
    room.state().language_code = "de";
    OS::set_preferred_languages_override({"fr"});
    room.saves.clear();
    MainMenu menu;
    EXPECT_EQ(TranslationServer::instance().get_locale(), "de") << "a saved language stands";
    EXPECT_TRUE(room.saves.empty());
}

TEST_F(MainMenuTest, OlderSavesGetTheirRetroactiveChallengesOnceWithoutASave) {
    GameState& state = room.state();
    // Without a language code the menu would choose one and save it, and the check for no saves
    // below would fail.
    state.language_code = "en";
    state.beaten_bosses[Character::mage] = {FinalBoss::villain, FinalBoss::archangel_hard};
    state.beaten_bosses[Character::zombie] = {FinalBoss::archangel_hard};
    state.unlocked_challenge_keys = {"CHALLENGE_19"};
    room.saves.clear();
    // Built twice on the same state: the second menu must find the keys already there and not add
    // them again.
    MainMenu first;
    MainMenu second;
    // Order counts in this comparison: the key held before stays first and the granted ones are
    // appended.
    const std::vector<std::string> expected = {"CHALLENGE_19", "CHALLENGE_17", "CHALLENGE_25"};
    EXPECT_EQ(state.unlocked_challenge_keys, expected);
    EXPECT_TRUE(room.saves.empty());

    // With no beaten bosses there is nothing to grant, so the list stays empty.
    state.unlocked_challenge_keys.clear();
    state.beaten_bosses.clear();
    MainMenu plain;
    EXPECT_TRUE(state.unlocked_challenge_keys.empty());
}

TEST_F(MainMenuTest, TheBarAndTheTextShowTheFlooredPercentage) {
    GameState& state = room.state();
    // Ten challenges and twenty items make 10 * 7 + 20 = 90 of 359, which floors to 25 percent.
    for (int i = 0; i < 10; ++i) state.unlocked_challenge_keys.emplace_back(Challenges::CHALLENGES[i].key);
    std::vector<int> discoverable = room.services().challenges().get_discoverable_item_ids();
    for (int i = 0; i < 20; ++i) state.discovered_item_ids.push_back(discoverable[i]);
    MainMenu& menu = open();
    EXPECT_EQ(menu.get_percentage(), 25);
    EXPECT_DOUBLE_EQ(menu.progress_bar().get_value(), 25.0) << "one unit of the bar per percent";
    EXPECT_EQ(menu.progress_bar().get_size().x, MainMenu::PROGRESS_BAR_LENGTH);
    bool shown = false;
    // Only direct children are searched, so moving the percentage label deeper into the menu would
    // make this fail.
    for (const auto& child : menu.get_children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) shown = shown || label->get_displayed_text() == "25%";
    }
    EXPECT_TRUE(shown);
}

TEST_F(MainMenuTest, ACloudCopyArrivingWhileShownRefreshesTheMenuInPlace) {
    MainMenu& menu = open();
    ASSERT_FALSE(menu.is_resume_shown());
    // A level above zero is enough for a run to resume; the menu on screen has already been built
    // without one.
    room.state().level = 7;
    room.state().unlocked_challenge_keys = {"CHALLENGE_1", "CHALLENGE_2"};
    // No frame runs after the signal, so the refresh must be complete when emit returns.
    room.services().play_games_sync().cloud_save_loaded.emit();
    EXPECT_TRUE(menu.is_resume_shown());
    // Two challenges count 14, and 14 / 359 is 3.9 percent, floored to 3.
    EXPECT_EQ(menu.get_percentage(), 3) << "14 / 359";
}

TEST_F(MainMenuTest, ResumeClosesJoiningForgetsTheTimeAwayAndGoesBackToTheRun) {
    room.new_run({PlayerState{}});
    // An old tick value, so that the equality below can only come from resuming.
    room.state().last_ticks_msec = 1;
    MainMenu& menu = open();
    EXPECT_TRUE(menu.is_resume_shown());
    EXPECT_EQ(menu.get_selected(), Menu::resume);
    // A minute spent in the menu. Resuming must set the stored ticks to the present clock, so that
    // this minute leaves no gap.
    room.clock().advance_msec(60'000);
    tap(Key::enter);
    EXPECT_FALSE(room.services().input_helper().accept_new_player);
    EXPECT_EQ(room.state().last_ticks_msec, static_cast<int64_t>(room.clock().msec()));
    // The target is known as soon as the key is handled, but the battlefield enters the tree only
    // while the transition runs, hence the two seconds before looking for it.
    EXPECT_EQ(room.services().scene_transition().target_scene_type(), SceneType::battlefield);
    room.step(2.0);
    EXPECT_NE(room.tree().root().find_child("Battlefield", false), nullptr);
}

TEST_F(MainMenuTest, LinksOpenTheirPagesNewGameLeadsToTheRunParametersAndQuitEndsTheProgram) {
    MainMenu& menu = open();
    // The list of opened addresses is global and may hold entries from earlier, so the checks
    // count from its present length.
    const size_t before = OS::opened_urls().size();
    menu.activate(Menu::twitter);
    menu.activate(Menu::discord);
    menu.privacy_link().pressed.emit();
    // Must be an assert, as the lines below index three entries past the old length.
    ASSERT_EQ(OS::opened_urls().size(), before + 3);
    EXPECT_EQ(OS::opened_urls()[before], MainMenu::TWITTER_URL);
    EXPECT_EQ(OS::opened_urls()[before + 1], MainMenu::DISCORD_URL);
    EXPECT_EQ(OS::opened_urls()[before + 2], MainMenu::PRIVACY_POLICY_URL);
    // Each address must also be on the platform layer's list of allowed ones.
    for (std::string_view url : {MainMenu::TWITTER_URL, MainMenu::DISCORD_URL, MainMenu::PRIVACY_POLICY_URL}) {
        EXPECT_TRUE(OS::is_allowed_url(url)) << url;
    }

    menu.activate(Menu::quit);
    EXPECT_TRUE(OS::is_quit_requested());
    // The request is global and would otherwise still stand for whatever runs next.
    OS::clear_quit_request();

    // A click on the entry activates it.
    const Vec2 at = menu.entry_label(Menu::new_game).get_global_rect().get_center();
    room.tree().system<Input>().handle_mouse_button(MouseButton::left, true, at);
    room.tree().system<Input>().handle_mouse_button(MouseButton::left, false, at);
    EXPECT_EQ(room.services().scene_transition().target_scene_type(), SceneType::run_params);
}

TEST(Screens, EveryScreenHasItsMakerOrIsListedAsStillToCome) {
    for (int index = 0; index < SCENE_TYPE_COUNT; ++index) {
        // A new room for each type, so that a transition still under way can't influence the next
        // request.
        test::RoomHarness room;
        register_screens(room.services().scene_transition());
        const auto type = static_cast<SceneType>(index);
        const bool pending = std::find(std::begin(SCREENS_STILL_TO_COME), std::end(SCREENS_STILL_TO_COME), type) !=
                             std::end(SCREENS_STILL_TO_COME);
        room.services().scene_transition().change_scene(type);
        // A transition that is busy right after the request shows that a maker was found; a screen
        // listed as still to come must leave it idle.
        EXPECT_EQ(room.services().scene_transition().is_busy(), !pending) << "screen " << index;
        // Nothing is checked after this second; it lets a started transition go on and build its
        // screen.
        room.step(1.0);
    }
}

}  // namespace
}  // namespace qv
