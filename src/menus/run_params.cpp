/*
 * Runs the menu that sets up a new run: three rows of choices inside one frame, of which one is
 * selected. The constructor builds the nodes, and ready() fills them from the game state. Actions
 * arrive in _on_action_pressed(), which moves the selection or calls step_row(); that writes the
 * new value to the game state and draw_row() shows it. The padlock that draw_row() sets decides
 * whether start() leaves or shakes the frame. Both ways out pass through leave_for(), which sets
 * leaving_ to shut out further input.
 */
#include "menus/run_params.hpp"

#include <algorithm>
#include <string>

#include "content/pictures/pictures.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "menus/arrow_selector.hpp"
#include "menus/back_button.hpp"
#include "menus/menu_selector.hpp"
#include "menus/run_params_frame.hpp"
#include "menus/start_button.hpp"
#include "menus/title_background.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/scene_transition.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

using SelectedMenu = RunParams::SelectedMenu;

// The order of each list is the order in which the arrows step, wrapping at both ends.
constexpr GameMode GAME_MODES[] = {GameMode::normal, GameMode::boss_rush, GameMode::endless};
constexpr DifficultyLevel DIFFICULTIES[] = {DifficultyLevel::simple, DifficultyLevel::medium, DifficultyLevel::hard,
                                            DifficultyLevel::extreme};
constexpr FiringAssistance ASSISTANCES[] = {FiringAssistance::none, FiringAssistance::aim, FiringAssistance::auto_};

struct RowNames {
    const char* category_key;
    const char* category_node;
    const char* value_node;
    const char* arrows_node;
};
// Indexed by SelectedMenu, so the entries must keep the enum's order.
constexpr RowNames ROWS[RunParams::ROW_COUNT] = {
    {"GAME_MODE_CAT", "GameModeCatLabel", "GameModeLabel", "GameModeTouchArrowSelector"},
    {"DIFFICULTY_CAT", "DifficultyCatLabel", "DifficultyLabel", "DifficultyTouchArrowSelector"},
    {"FIRING_ASSISTANCE_CAT", "FiringAssistanceCatLabel", "FiringAssistanceLabel", "FiringAssistanceTouchArrowSelector"},
};

// Layout: the frame centred on the 1920 x 1080 screen, rows inside it in frame coordinates.
constexpr Vec2 FRAME_POSITION{(Display::LOGICAL_SIZE.x - RunParams::FRAME_SIZE.x) * 0.5f, 430.0f};
constexpr float FIRST_ROW_Y = 37.5f;
constexpr float ROW_STEP = 65.0f;
constexpr float CATEGORY_X = 50.0f;
constexpr Vec2 CATEGORY_SIZE{390.0f, 56.0f};
// The value, its arrows and the padlock are all placed from this centre: the value's box spans 620
// to 900, and the padlock sits at 960.
constexpr float VALUE_CENTRE_X = 760.0f;
constexpr Vec2 VALUE_SIZE{280.0f, 56.0f};
constexpr float ARROW_SPACING = 560.0f;
constexpr float PADLOCK_OFFSET_X = 200.0f;
constexpr float PADLOCK_SCALE = 1.25f;
// The shake's offsets, one every SHAKE_SECONDS / count.
constexpr float SHAKE_OFFSETS[] = {16.0f, -14.0f, 10.0f, -7.0f, 3.0f, 0.0f};

const Color TEXT(0.92f, 0.93f, 1.0f);
const Color MUTED(0.68f, 0.72f, 0.88f);
const Color OUTLINE(0.02f, 0.02f, 0.06f);

// Finds the value in its list and moves by step, wrapping round. Adding count handles negative
// steps, as % keeps the sign in C++: from index 0 of 3, step -1 gives (-1 + 3) % 3 = 2. A value
// not in the list counts as the first entry.
template <typename T, size_t N>
T step_in(const T (&cycle)[N], T value, int step) {
    const int count = static_cast<int>(N);
    const auto found = std::find(std::begin(cycle), std::end(cycle), value);
    const int index = found == std::end(cycle) ? 0 : static_cast<int>(found - std::begin(cycle));
    return cycle[static_cast<size_t>(((index + step) % count + count) % count)];
}

// Centre lines of the rows in the frame: 37.5, 102.5 and 167.5.
float row_y(SelectedMenu row) { return FIRST_ROW_Y + static_cast<int>(row) * ROW_STEP; }

template <typename Hint>
Hint* place_hint(Node& parent, Vec2 centre) {
    auto* hint = parent.add_child(make_node<Hint>());
    hint->set_size({400.0f, 64.0f});
    // The position is the top left corner, so half the size is taken off the centre; the two must
    // change together.
    hint->set_position(centre - Vec2{200.0f, 32.0f});
    return hint;
}

}  // namespace

RunParams::RunParams() {
    set_name("RunParams");
    set_size(Display::LOGICAL_SIZE);
    build_layout();
}

GameMode RunParams::step_game_mode(GameMode mode, int step) { return step_in(GAME_MODES, mode, step); }

DifficultyLevel RunParams::step_difficulty(DifficultyLevel level, int step) {
    // easier is not in the stepped list. It counts as simple, so a step right gives medium and a
    // step left extreme.
    if (level == DifficultyLevel::easier) level = DifficultyLevel::simple;
    return step_in(DIFFICULTIES, level, step);
}

FiringAssistance RunParams::step_firing_assistance(FiringAssistance assistance, int step) {
    return step_in(ASSISTANCES, assistance, step);
}

std::string_view RunParams::game_mode_key(GameMode mode) {
    switch (mode) {
        case GameMode::boss_rush: return "BOSS_RUSH_GAME_MODE";
        case GameMode::endless: return "ENDLESS_GAME_MODE";
        case GameMode::normal: break;
    }
    return "NORMAL_GAME_MODE";
}

std::string_view RunParams::firing_assistance_key(FiringAssistance assistance) {
    switch (assistance) {
        case FiringAssistance::none: return "FIRING_ASSISTANCE_NONE";
        case FiringAssistance::auto_: return "FIRING_ASSISTANCE_AUTO";
        case FiringAssistance::aim: break;
    }
    return "FIRING_ASSISTANCE_AIM";
}

// A mode is locked until its challenge's key is in the saved list of unlocked ones. Normal mode
// names no challenge and so is open from the start.
bool RunParams::is_game_mode_locked(GameMode mode) {
    std::string_view challenge;
    if (mode == GameMode::boss_rush) challenge = BOSS_RUSH_CHALLENGE;
    if (mode == GameMode::endless) challenge = ENDLESS_CHALLENGE;
    if (challenge.empty()) return false;
    const std::vector<std::string>& unlocked = game().state.unlocked_challenge_keys;
    return std::find(unlocked.begin(), unlocked.end(), challenge) == unlocked.end();
}

void RunParams::build_layout() {
    background_ = add_child(make_node<TitleBackground>());
    background_->circle_centre = {960.0f, 540.0f};

    auto title = make_node<Label>("NEW_GAME");
    title->set_name("Title");
    title->set_font_size(64);
    title->set_font_color(TEXT);
    title->set_outline_size(6);
    title->set_outline_color(OUTLINE);
    title->set_size({Display::LOGICAL_SIZE.x, 100.0f});
    title->set_horizontal_alignment(HorizontalAlignment::center);
    title->set_vertical_alignment(VerticalAlignment::center);
    title->set_position({0.0f, 250.0f});
    add_child(std::move(title));

    auto frame = make_node<RunParamsFrame>();
    frame->set_size(FRAME_SIZE);
    frame->set_position(FRAME_POSITION);
    frame_ = add_child(std::move(frame));
    // Inside the frame, so that it shakes with the rows.
    marker_ = frame_->add_child(make_node<MenuSelector>(Vec2{VALUE_SIZE.x, VALUE_SIZE.y - 4.0f}));

    // One pass builds a row's label, value and arrows, kept in three arrays under the same index
    // so that a row number reaches all three.
    for (int i = 0; i < ROW_COUNT; ++i) {
        const RowNames& names = ROWS[i];
        const float y = row_y(static_cast<SelectedMenu>(i));

        auto category = make_node<Label>(names.category_key);
        category->set_name(names.category_node);
        category->set_font_size(30);
        category->set_font_color(MUTED);
        category->set_outline_size(3);
        category->set_outline_color(OUTLINE);
        category->set_size(CATEGORY_SIZE);
        category->set_vertical_alignment(VerticalAlignment::center);
        category->set_position({CATEGORY_X, y - CATEGORY_SIZE.y * 0.5f});
        categories_[static_cast<size_t>(i)] = frame_->add_child(std::move(category));

        auto value = make_node<Label>();
        value->set_name(names.value_node);
        value->set_font_size(38);
        value->set_font_color(TEXT);
        value->set_outline_size(4);
        value->set_outline_color(OUTLINE);
        value->set_size(VALUE_SIZE);
        value->set_horizontal_alignment(HorizontalAlignment::center);
        value->set_vertical_alignment(VerticalAlignment::center);
        value->set_position(Vec2{VALUE_CENTRE_X, y} - VALUE_SIZE * 0.5f);
        values_[static_cast<size_t>(i)] = frame_->add_child(std::move(value));

        // Arrow selectors are numbered from 1, as are the touch actions: row 0 pairs with
        // touch_menu_left_1 and touch_menu_right_1.
        auto arrows = make_node<ArrowSelector>(i + 1, ARROW_SPACING);
        arrows->set_name(names.arrows_node);
        arrows->set_position({VALUE_CENTRE_X, y});
        arrows_[static_cast<size_t>(i)] = frame_->add_child(std::move(arrows));
    }

    auto padlock = make_node<Sprite>(pictures().get("padlock"));
    padlock->set_name("Padlock");
    padlock->set_position({VALUE_CENTRE_X + PADLOCK_OFFSET_X, row_y(SelectedMenu::game_mode)});
    padlock->set_scale({PADLOCK_SCALE, PADLOCK_SCALE});
    // Hidden until draw_row() finds the mode locked.
    padlock->set_visible(false);
    padlock_ = frame_->add_child(std::move(padlock));

    start_hint_ = place_hint<StartButton>(*this, {1280.0f, 930.0f});
    start_hint_->on_start_pressed.connect(this, [this] { start(); });
    back_hint_ = place_hint<BackButton>(*this, {640.0f, 930.0f});
    back_hint_->on_back_pressed.connect(this, [this] { back(); });
}

void RunParams::ready() {
    BaseMenuScreen::ready();
    for (int i = 0; i < ROW_COUNT; ++i) draw_row(static_cast<SelectedMenu>(i));
    update_touch_layout();
    // Without a glide, so the marker does not slide in from the frame's corner.
    select_row(SelectedMenu::game_mode, false);
    input_helper().inputed_joypads_changed.connect(this, [this](bool, int) { update_touch_layout(); });
}

void RunParams::_on_action_pressed(Action action, int /*player_number*/) {
    // Once leaving, nothing may change what the next screen gets (a locked mode, say).
    if (leaving_) return;
    switch (action) {
        case Action::menu_up:
            // Up from the first row goes to the last, and down from the last to the first.
            select_row(selected_ == SelectedMenu::game_mode ? SelectedMenu::firing_assistance
                                                            : static_cast<SelectedMenu>(static_cast<int>(selected_) - 1));
            return;
        case Action::menu_down:
            select_row(selected_ == SelectedMenu::firing_assistance
                           ? SelectedMenu::game_mode
                           : static_cast<SelectedMenu>(static_cast<int>(selected_) + 1));
            return;
        case Action::menu_left: step_row(selected_, -1); return;
        case Action::menu_right: step_row(selected_, 1); return;
        case Action::touch_menu_left_1:
        case Action::touch_menu_right_1:
            // The touched row is selected before it is stepped, so the marker and later left or
            // right actions follow the touch.
            select_row(SelectedMenu::game_mode);
            step_row(SelectedMenu::game_mode, action == Action::touch_menu_left_1 ? -1 : 1);
            return;
        case Action::touch_menu_left_2:
        case Action::touch_menu_right_2:
            select_row(SelectedMenu::difficulty);
            step_row(SelectedMenu::difficulty, action == Action::touch_menu_left_2 ? -1 : 1);
            return;
        case Action::touch_menu_left_3:
        case Action::touch_menu_right_3:
            select_row(SelectedMenu::firing_assistance);
            step_row(SelectedMenu::firing_assistance, action == Action::touch_menu_left_3 ? -1 : 1);
            return;
        case Action::cancel: back(); return;
        case Action::start: start(); return;
        default: return;
    }
}

// Called directly, these four bypass the check in _on_action_pressed(), so they test leaving_
// themselves. They change the value but leave the selection where it is.
void RunParams::_select_left_game_mode() {
    if (!leaving_) step_row(SelectedMenu::game_mode, -1);
}
void RunParams::_select_right_game_mode() {
    if (!leaving_) step_row(SelectedMenu::game_mode, 1);
}
void RunParams::_select_left_difficulty() {
    if (!leaving_) step_row(SelectedMenu::difficulty, -1);
}
void RunParams::_select_right_difficulty() {
    if (!leaving_) step_row(SelectedMenu::difficulty, 1);
}

void RunParams::select_row(SelectedMenu row, bool glide) {
    selected_ = row;
    // The global centre is turned back into frame coordinates by the marker, whose parent is the
    // frame, within this same call. So the target is right even when the frame is shifted by a
    // shake.
    const Vec2 centre = value_label(row).get_global_rect().get_center();
    if (glide) {
        marker_->glide_to(centre);
    } else {
        marker_->place_at(centre);
    }
}

// The choice goes straight into the game state, with no confirm step, so going back keeps it. Only
// the changed row is drawn again.
void RunParams::step_row(SelectedMenu row, int step) {
    sounds().play_interaction();
    GameState& state = game().state;
    switch (row) {
        case SelectedMenu::game_mode:
            state.default_game_mode = step_game_mode(state.default_game_mode, step);
            break;
        case SelectedMenu::difficulty:
            state.default_difficulty_level = step_difficulty(state.default_difficulty_level, step);
            break;
        case SelectedMenu::firing_assistance:
            state.firing_assistance = step_firing_assistance(state.firing_assistance, step);
            break;
    }
    draw_row(row);
}

void RunParams::draw_row(SelectedMenu row) {
    const GameState& state = game().state;
    Label& value = *values_[static_cast<size_t>(row)];
    switch (row) {
        case SelectedMenu::game_mode:
            padlock_->set_visible(false);
            value.set_text(std::string(game_mode_key(state.default_game_mode)));
            // start() goes by this visibility, so a change of mode that is not followed by
            // draw_row() would leave the check on the old mode.
            padlock_->set_visible(is_game_mode_locked(state.default_game_mode));
            return;
        case SelectedMenu::difficulty:
            value.set_text(std::string(state.get_default_difficulty_label()));
            return;
        case SelectedMenu::firing_assistance:
            value.set_text(std::string(firing_assistance_key(state.firing_assistance)));
            return;
    }
}

bool RunParams::is_padlock_visible() const { return padlock_->is_visible(); }

void RunParams::update_touch_layout() {
    // Touch mode hides the firing assistance row: its label, value and arrows go, the marker with
    // them, and the frame shrinks to TOUCH_FRAME_HEIGHT. The values in the game state and the
    // selected row stay as they are.
    const bool touch = input_helper().is_in_touch_mode();
    const size_t firing = static_cast<size_t>(SelectedMenu::firing_assistance);
    arrows_[firing]->set_visible(!touch);
    categories_[firing]->set_visible(!touch);
    values_[firing]->set_visible(!touch);
    marker_->set_visible(!touch);
    frame_->set_size({FRAME_SIZE.x, touch ? TOUCH_FRAME_HEIGHT : FRAME_SIZE.y});
}

void RunParams::start() {
    if (leaving_) return;
    // A locked mode refuses with a sound and a shake, and leaving_ stays false so the player can
    // pick another.
    if (is_padlock_visible()) {
        sounds().play_error();
        shake();
        return;
    }
    sounds().play_interaction();
    leave_for(SceneType::player_selection);
}

void RunParams::back() {
    if (leaving_) return;
    sounds().play_interaction();
    leave_for(SceneType::main_menu);
}

void RunParams::leave_for(SceneType screen) {
    SceneTransition& transition = scene_transition();
    transition.change_scene(screen);
    // The transition may refuse the change, for instance while this screen still dissolves in.
    // leaving_ is therefore set only when the target really is the asked screen; set blindly, it
    // would lock the menu with no way out.
    leaving_ = transition.target_scene_type() == screen;
}

void RunParams::shake() {
    ++shake_count_;
    SceneTree* tree = get_tree();
    if (!tree) return;
    // An unfinished shake would go on writing the frame's position against the new one.
    if (shake_) shake_->kill();
    // From the frame's place, not from where an interrupted shake left it.
    frame_->set_position(FRAME_POSITION);
    shake_ = tree->create_tween(frame_);
    const double step = SHAKE_SECONDS / std::size(SHAKE_OFFSETS);
    for (float offset : SHAKE_OFFSETS) {
        // Targets are absolute places round FRAME_POSITION, so errors do not add up: 16 to the
        // right, then 14 to the left of it, and so on down to 0, which puts the frame back
        // exactly.
        shake_->tween_property<Vec2>(
            frame_, [this] { return frame_->get_position(); }, [this](Vec2 at) { frame_->set_position(at); },
            FRAME_POSITION + Vec2{offset, 0.0f}, step);
    }
}

}  // namespace qv
