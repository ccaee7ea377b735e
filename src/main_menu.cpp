/*
 * Builds the title screen, follows the player's choice among its entries and starts what is
 * chosen. The constructor settles the language and the challenges, then creates the nodes; the
 * tree owns these, and the members are plain pointers to them. ready() fills in what depends on
 * the saved state, and refresh_from_state() runs again whenever a cloud save has been loaded.
 * Input arrives by two ways, a press on a label or an action, and both end in activate(). The
 * labels' visibility decides which entries can be reached, so movement and activation both ask it.
 */
#include "main_menu.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/pictures/pictures.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/os.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/progress_bar.hpp"
#include "menus/menu_selector.hpp"
#include "menus/pressable_label.hpp"
#include "menus/title_background.hpp"
#include "services/challenges.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/musics.hpp"
#include "services/play_games_sync.hpp"
#include "services/scene_transition.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

using SelectedMenu = MainMenu::SelectedMenu;

// The order must match SelectedMenu, because entry_key() indexes this table with the enum value.
// The keys serve as label texts and as node names.
constexpr std::array<std::string_view, MainMenu::ENTRY_COUNT> ENTRY_KEYS = {
    "RESUME", "NEW_GAME", "SECRETS", "OPTIONS", "QUIT", "TWITTER", "DISCORD",
};

// Layout on the 1920 x 1080 screen.
constexpr float LEFT_COLUMN_X = 800.0f;
constexpr float RIGHT_COLUMN_X = 1250.0f;
constexpr float FIRST_ROW_Y = 540.0f;
constexpr float ROW_STEP = 74.0f;
constexpr Vec2 ENTRY_SIZE{360.0f, 56.0f};
constexpr int ENTRY_FONT_SIZE = 40;
constexpr Vec2 PROGRESS_POSITION{760.0f, 968.0f};
// The bar measures 100 by 2 in its own units, so it covers 400 by 8 on the screen.
constexpr float PROGRESS_SCALE = 4.0f;

const Color ENTRY_COLOR(0.9f, 0.92f, 1.0f);
const Color LINK_COLOR(0.6f, 0.78f, 1.0f);
const Color OUTLINE(0.03f, 0.02f, 0.08f);
const Color TITLE_COLOR(1.0f, 0.94f, 0.8f);
const Color TITLE_SHADOW(0.5f, 0.28f, 0.95f, 0.85f);

bool holds(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Whole codes are compared: "fr" matches, while a longer form such as "fr-CA" would not.
bool is_supported_language(std::string_view code) {
    return std::find(MainMenu::LANGUAGE_CODES.begin(), MainMenu::LANGUAGE_CODES.end(), code) !=
           MainMenu::LANGUAGE_CODES.end();
}

// The enum value doubles as the row number, so reordering SelectedMenu moves entries on the
// screen. Options (3) is centred at y = 540 + 3 x 74 = 762. The links count from twitter, which
// puts discord at 540 + 74 = 614 in the right column. A hidden entry keeps its row, and the others
// do not close up.
Vec2 entry_centre(SelectedMenu entry) {
    const int index = static_cast<int>(entry);
    if (entry == SelectedMenu::twitter || entry == SelectedMenu::discord) {
        return {RIGHT_COLUMN_X, FIRST_ROW_Y + (index - static_cast<int>(SelectedMenu::twitter)) * ROW_STEP};
    }
    return {LEFT_COLUMN_X, FIRST_ROW_Y + index * ROW_STEP};
}

// Called twice with the same text, first for the offset shadow and then for the title over it. The
// label is as wide as the screen, so centring the text in it centres it on the screen.
Label* make_title_line(Node& parent, const Color& color, Vec2 offset, int outline) {
    auto* label = parent.add_child(make_node<Label>("GAME_TITLE"));
    label->set_font_size(170);
    label->set_font_color(color);
    label->set_outline_size(outline);
    label->set_outline_color(OUTLINE);
    label->set_size({1920.0f, 200.0f});
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label->set_vertical_alignment(VerticalAlignment::center);
    label->set_position(Vec2{0.0f, 150.0f} + offset);
    return label;
}

}  // namespace

// game() must be usable by now, since the saved state is read and changed before any node is made.
MainMenu::MainMenu() {
    set_name("MainMenu");
    set_size(Display::LOGICAL_SIZE);
    settle_language();
    grant_retroactive_challenges();
    build_layout();
}

// Works from its arguments alone, so a caller must pass the current visibility of resume and quit.
// The left column wraps around and skips hidden ends: with resume hidden and quit shown, up from
// new_game gives quit, and down from quit gives new_game. Right from any left entry leads to
// twitter; left from a link leads to the top entry, not to the row the player came from. Up and
// down both swap the two links.
std::optional<SelectedMenu> MainMenu::move(SelectedMenu from, Action action, bool resume_shown, bool quit_shown) {
    const SelectedMenu top = resume_shown ? SelectedMenu::resume : SelectedMenu::new_game;
    const SelectedMenu bottom = quit_shown ? SelectedMenu::quit : SelectedMenu::options;
    const bool left_column = from != SelectedMenu::twitter && from != SelectedMenu::discord;
    if (action == Action::menu_right) return left_column ? std::optional(SelectedMenu::twitter) : std::nullopt;
    if (action == Action::menu_left) return left_column ? std::nullopt : std::optional(top);
    if (action != Action::menu_up && action != Action::menu_down) return std::nullopt;
    const bool up = action == Action::menu_up;
    switch (from) {
        case SelectedMenu::resume: return up ? bottom : SelectedMenu::new_game;
        case SelectedMenu::new_game: return up ? (resume_shown ? SelectedMenu::resume : bottom) : SelectedMenu::secrets;
        case SelectedMenu::secrets: return up ? SelectedMenu::new_game : SelectedMenu::options;
        case SelectedMenu::options: return up ? SelectedMenu::secrets : (quit_shown ? SelectedMenu::quit : top);
        case SelectedMenu::quit: return up ? SelectedMenu::options : top;
        case SelectedMenu::twitter: return SelectedMenu::discord;
        case SelectedMenu::discord: return SelectedMenu::twitter;
    }
    // Each enumerator has returned above; only a value cast from outside the enum gets here.
    return std::nullopt;
}

// With 10 of 40 challenges and 20 of 100 items the maximum is 7 x 40 + 100 = 380 and the score 70
// + 20 = 90, which is 23.68 and gives 23. Rounding down keeps 379 of 380 at 99, so 100 is not
// shown early. An empty maximum gives 0 instead of a division by zero, and the clamp covers counts
// beyond the maximum.
int MainMenu::progress_percentage(int done_challenges, int discovered_items, int challenge_count,
                                  int discoverable_item_count) {
    const int maximum = CHALLENGE_WEIGHT * challenge_count + discoverable_item_count;
    if (maximum <= 0) return 0;
    const int score = CHALLENGE_WEIGHT * done_challenges + discovered_items;
    const double percentage = std::floor(static_cast<double>(score) / maximum * 100.0);
    return std::clamp(static_cast<int>(percentage), 0, 100);
}

bool MainMenu::is_quit_hidden_on_this_platform() {
    const std::string platform = OS::get_name();
    return platform == "iOS" || platform == "Web";
}

std::string_view MainMenu::entry_key(SelectedMenu entry) { return ENTRY_KEYS[static_cast<size_t>(entry)]; }

// The label's visibility is the one record of whether a run can be resumed; no separate flag has
// to be kept in step.
bool MainMenu::is_resume_shown() const { return entry_label(SelectedMenu::resume).is_visible(); }

bool MainMenu::is_quit_shown() const { return entry_label(SelectedMenu::quit).is_visible(); }

// An empty saved code means no language has been settled yet. Only the first device language is
// considered: a device listing "nl" and then "fr" gets English. The result is saved at once, so
// later starts take the other branch and no longer follow the device.
void MainMenu::settle_language() {
    Game& run = game();
    TranslationServer& translations = TranslationServer::instance();
    if (run.state.language_code.empty()) {
        const std::vector<std::string> device = OS::preferred_languages();
        const std::string code = device.empty() ? std::string() : device.front();
        if (code != "en" && is_supported_language(code)) {
            translations.set_locale(code);
            run.state.language_code = code;
        } else {
            translations.set_locale("en");
            run.state.language_code = "en";
        }
        run.persist_state();
    } else {
        translations.set_locale(run.state.language_code);
    }
}

// Each grant first checks that its key is absent, so running this for every new menu adds no
// duplicates. The list is changed in place, and this method does not save it.
void MainMenu::grant_retroactive_challenges() {
    Game& run = game();
    std::vector<std::string>& unlocked = run.state.unlocked_challenge_keys;
    if (!holds(unlocked, "CHALLENGE_17")) {
        for (const auto& [character, bosses] : run.state.beaten_bosses) {
            if (std::find(bosses.begin(), bosses.end(), FinalBoss::archangel_hard) != bosses.end() ||
                std::find(bosses.begin(), bosses.end(), FinalBoss::archangel_extreme) != bosses.end()) {
                unlocked.emplace_back("CHALLENGE_17");
                // One character with either victory is enough; stopping here keeps the key from
                // being added again for the next character.
                break;
            }
        }
    }
    if (!holds(unlocked, "CHALLENGE_25") && holds(unlocked, "CHALLENGE_19")) unlocked.emplace_back("CHALLENGE_25");
    if (!holds(unlocked, "CHALLENGE_31") && run.has_beaten_death_extreme_with_all_characters()) {
        unlocked.emplace_back("CHALLENGE_31");
    }
}

void MainMenu::build_layout() {
    background_ = add_child(make_node<TitleBackground>());
    background_->title_ornament = true;
    make_title_line(*this, TITLE_SHADOW, {7.0f, 9.0f}, 0);
    title_ = make_title_line(*this, TITLE_COLOR, {}, 10);
    title_->set_name("Title");

    marker_ = add_child(make_node<MenuSelector>(Vec2{ENTRY_SIZE.x, ENTRY_SIZE.y}));
    for (int i = 0; i < ENTRY_COUNT; ++i) {
        const auto entry = static_cast<SelectedMenu>(i);
        const bool link = entry == SelectedMenu::twitter || entry == SelectedMenu::discord;
        auto label = make_node<PressableLabel>(std::string(entry_key(entry)));
        label->set_name(std::string(entry_key(entry)));
        label->set_font_size(link ? ENTRY_FONT_SIZE - 8 : ENTRY_FONT_SIZE);
        label->set_font_color(link ? LINK_COLOR : ENTRY_COLOR);
        label->set_outline_size(4);
        label->set_outline_color(OUTLINE);
        label->set_size(ENTRY_SIZE);
        label->set_horizontal_alignment(HorizontalAlignment::center);
        label->set_vertical_alignment(VerticalAlignment::center);
        label->set_position(entry_centre(entry) - ENTRY_SIZE * 0.5f);
        // The entry is captured by value, as the loop variable is gone by the time of a press.
        // Selecting comes first, so the marker moves to the pressed entry even if activate() then
        // refuses.
        label->pressed.connect(this, [this, entry] {
            select(entry, true);
            activate(entry);
        });
        entries_[static_cast<size_t>(i)] = add_child(std::move(label));
    }
    // Quit is decided once, by platform. Resume depends on the save and is left to
    // refresh_from_state().
    entry_label(SelectedMenu::quit).set_visible(!is_quit_hidden_on_this_platform());

    auto privacy = make_node<PressableLabel>("PRIVACY_POLICY");
    privacy->set_font_size(20);
    privacy->set_font_color(LINK_COLOR.with_alpha(0.8f));
    privacy->set_size({300.0f, 30.0f});
    privacy->set_horizontal_alignment(HorizontalAlignment::right);
    privacy->set_position({1590.0f, 1030.0f});
    privacy->pressed.connect(this, [] { OS::open_url(PRIVACY_POLICY_URL); });
    privacy_ = add_child(std::move(privacy));

    auto caption = make_node<Label>("PROGRESS");
    caption->set_font_size(24);
    caption->set_font_color(ENTRY_COLOR.with_alpha(0.8f));
    caption->set_size({300.0f, 40.0f});
    caption->set_horizontal_alignment(HorizontalAlignment::right);
    caption->set_vertical_alignment(VerticalAlignment::center);
    // The right edge falls at 760 - 320 + 300 = 740, 20 short of the bar, and the vertical middle
    // at 968 - 16 + 20 = 972, which is also the bar's.
    caption->set_position(PROGRESS_POSITION + Vec2{-320.0f, -16.0f});
    add_child(std::move(caption));

    auto bar = make_node<ProgressBar>();
    bar->set_name("ProgressBar");
    bar->set_size({PROGRESS_BAR_LENGTH, PROGRESS_BAR_HEIGHT});
    // With a range of 0 to 100, a percentage can be set as the value without conversion.
    bar->set_range(0.0, PROGRESS_BAR_LENGTH);
    bar->set_scale({PROGRESS_SCALE, PROGRESS_SCALE});
    bar->set_position(PROGRESS_POSITION);
    bar->set_background_color(Color(0.2f, 0.2f, 0.35f, 0.8f));
    bar->set_fill_color(Color(0.55f, 0.8f, 1.0f));
    bar_ = add_child(std::move(bar));

    auto indicator = make_node<Sprite>(pictures().get("progress_indicator"));
    indicator->set_name("ProgressIndicator");
    indicator_ = bar_->add_child(std::move(indicator));
    // As a child of the bar the indicator inherits its scale of 4; a quarter cancels that, so the
    // picture keeps its own size while its position is still counted in percent.
    indicator_->set_scale({1.0f / PROGRESS_SCALE, 1.0f / PROGRESS_SCALE});

    auto percentage = make_node<Label>();
    // The text is a formatted number, not a translation key.
    percentage->set_auto_translate(false);
    percentage->set_font_size(28);
    percentage->set_font_color(ENTRY_COLOR);
    percentage->set_outline_size(3);
    percentage->set_outline_color(OUTLINE);
    percentage->set_size({120.0f, 40.0f});
    percentage->set_vertical_alignment(VerticalAlignment::center);
    percentage->set_position(PROGRESS_POSITION + Vec2{PROGRESS_BAR_LENGTH * PROGRESS_SCALE + 24.0f, -16.0f});
    percentage_label_ = add_child(std::move(percentage));
}

void MainMenu::ready() {
    BaseMenuScreen::ready();
    refresh_from_state();
    // refresh_from_state() places the marker only when there is no run to resume. This line covers
    // the other case, and must follow it because the selection may have changed.
    marker_->place_at(entry_label(selected_).get_global_rect().get_center());
    musics().play_main_menu_music();
    update_touch_layout();
    input_helper().inputed_joypads_changed.connect(this, [this](bool, int) { update_touch_layout(); });
    play_games_sync().cloud_save_loaded.connect(this, [this] { refresh_from_state(); });
}

// The x position is the percentage itself, in the bar's units. The height swings between -3.6 and
// -2.4 units, 2.4 screen units either way after scaling, about once in 2.1 seconds.
void MainMenu::process(double delta) {
    BaseMenuScreen::process(delta);
    time_ += delta;
    // The indicator bobs over the end of the filled part.
    indicator_->set_position({static_cast<float>(percentage_),
                              -3.0f + 0.6f * static_cast<float>(std::sin(time_ * 3.0))});
}

// Level 0 stands for no run to resume. The selection is then moved to new_game, so it cannot rest
// on the entry being hidden; otherwise the player's selection is kept, which matters when a cloud
// save arrives while the menu is open.
void MainMenu::refresh_from_state() {
    if (game().state.level == 0) {
        select(SelectedMenu::new_game, false);
        entry_label(SelectedMenu::resume).set_visible(false);
    } else {
        entry_label(SelectedMenu::resume).set_visible(true);
    }
    const Challenges& table = challenges();
    percentage_ = progress_percentage(table.get_done_challenges_count(), table.get_discovered_item_count(),
                                      static_cast<int>(Challenges::CHALLENGES.size()),
                                      static_cast<int>(table.get_discoverable_item_ids().size()));
    bar_->set_value(percentage_);
    indicator_->set_position({static_cast<float>(percentage_), indicator_->get_position().y});
    percentage_label_->set_text(format("%d%%", percentage_));
}

// The selection changes at once and only the marker takes time, so an interaction during the glide
// activates the new entry.
void MainMenu::select(SelectedMenu entry, bool glide) {
    selected_ = entry;
    const Vec2 centre = entry_label(entry).get_global_rect().get_center();
    if (glide) {
        marker_->glide_to(centre);
    } else {
        marker_->place_at(centre);
    }
}

// Touch mode hides only the marker; selected_ stays as it was for when it shows again.
void MainMenu::update_touch_layout() { marker_->set_visible(!input_helper().is_in_touch_mode()); }

// The player number is ignored, so any player can steer the menu. A move that leads nowhere leaves
// the selection and marker alone.
void MainMenu::_on_action_pressed(Action action, int /*player_number*/) {
    if (action == Action::interaction) {
        activate(selected_);
        return;
    }
    if (std::optional<SelectedMenu> next = move(selected_, action, is_resume_shown(), is_quit_shown())) {
        select(*next, true);
    }
}

// Shared by label presses and the interaction action. The busy check stands before the switch, so
// it holds back quitting and the outside links as well as screen changes.
void MainMenu::activate(SelectedMenu entry) {
    // A screen change is refused while one runs: a press then does nothing at all.
    if (scene_transition().is_busy()) return;
    switch (entry) {
        case SelectedMenu::resume:
            // Callers may pass any entry, so a hidden resume is refused here too, before the sound
            // and before the state is touched.
            if (!is_resume_shown()) return;
            sounds().play_interaction();
            input_helper().accept_new_player = false;
            // The time spent away is not play time.
            game().state.last_ticks_msec = static_cast<int64_t>(Clock::ticks_msec());
            scene_transition().change_scene(SceneType::battlefield, TransitionType::slow_dissolve);
            return;
        case SelectedMenu::new_game:
            sounds().play_interaction();
            scene_transition().change_scene(SceneType::run_params);
            return;
        case SelectedMenu::secrets:
            sounds().play_interaction();
            scene_transition().change_scene(SceneType::secrets);
            return;
        case SelectedMenu::options:
            sounds().play_interaction();
            scene_transition().change_scene(SceneType::settings);
            return;
        case SelectedMenu::quit:
            if (is_quit_shown()) OS::request_quit();
            return;
        case SelectedMenu::twitter:
            // The links open outside the game, with no transition, and the menu stays as it is.
            OS::open_url(TWITTER_URL);
            return;
        case SelectedMenu::discord:
            OS::open_url(DISCORD_URL);
            return;
    }
}

}  // namespace qv
