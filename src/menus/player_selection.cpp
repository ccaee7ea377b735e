/*
 * Runs the screen where up to four players join, choose and start a run. The constructor lays out
 * the columns and hints; ready() then enables columns by the number of assigned pads and shares
 * out the colours. Joined pads and colour changes come back through signals and repeat those
 * steps, while input() turns cancel and start into back() and start(). start() checks the enabled
 * columns, builds a player record from each and hands them to the game before the scene changes.
 */
#include "menus/player_selection.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "menus/character_selection.hpp"
#include "menus/back_button.hpp"
#include "menus/base_button_hint.hpp"
#include "menus/start_button.hpp"
#include "menus/title_background.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/player_state.hpp"
#include "services/scene_transition.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr float WIDGET_TOP = 190.0f;
constexpr float WIDGET_GAP = 50.0f;

const Color TEXT(0.92f, 0.93f, 1.0f);
const Color OUTLINE(0.02f, 0.02f, 0.06f);

}  // namespace

PlayerSelection::PlayerSelection() {
    set_name("PlayerSelection");
    set_size(Display::LOGICAL_SIZE);
    background_ = add_child(make_node<TitleBackground>());
    background_->circle_centre = {960.0f, 540.0f};

    auto title = make_node<Label>("PLAYER_SELECTION");
    title->set_font_size(64);
    title->set_font_color(TEXT);
    title->set_outline_size(6);
    title->set_outline_color(OUTLINE);
    title->set_size({Display::LOGICAL_SIZE.x, 100.0f});
    title->set_horizontal_alignment(HorizontalAlignment::center);
    title->set_vertical_alignment(VerticalAlignment::center);
    title->set_position({0.0f, 50.0f});
    add_child(std::move(title));

    // With a 1920 wide screen: 4 * 420 + 3 * 50 = 1830, so the first column starts at 45 and the
    // same margin is left on the right.
    const float total = WIDGET_COUNT * CharacterSelection::SIZE.x + (WIDGET_COUNT - 1) * WIDGET_GAP;
    const float left = (Display::LOGICAL_SIZE.x - total) * 0.5f;
    for (int i = 0; i < WIDGET_COUNT; ++i) {
        auto widget = make_node<CharacterSelection>(i + 1);
        widget->set_position({left + i * (CharacterSelection::SIZE.x + WIDGET_GAP), WIDGET_TOP});
        widget->on_color_changed.connect(this, [this] { recompute_colors(); });
        widgets_[static_cast<size_t>(i)] = add_child(std::move(widget));
    }
    start_hint_ = place_button_hint<StartButton>(*this, {1280.0f, 930.0f});
    start_hint_->on_start_pressed.connect(this, [this] { start(); });
    back_hint_ = place_button_hint<BackButton>(*this, {640.0f, 930.0f});
    back_hint_->on_back_pressed.connect(this, [this] { back(); });
}

void PlayerSelection::ready() {
    Control::ready();
    // Columns are enabled before colours are shared out, since only enabled ones take part in
    // that.
    enable_widgets();
    recompute_colors();
    InputHelper& helper = input_helper();
    helper.player_joypad_added.connect(this, [this] { on_player_joypads_changed(); });
    helper.player_joypad_removed.connect(this, [this] { on_player_joypads_changed(); });
}

void PlayerSelection::enable_widgets() {
    const size_t pads = input_helper().player_joypads.size();
    // The first pad joins player 1 beside the keyboard; each further pad brings the next player.
    for (int i = 0; i < WIDGET_COUNT; ++i) {
        // No pad or one pad gives player 1 alone; two pads give players 1 and 2.
        const bool enabled = i == 0 || pads > static_cast<size_t>(i);
        // Only a real change is passed on, so columns that stay as they were are not set again.
        if (widgets_[static_cast<size_t>(i)]->is_enabled() != enabled) widgets_[static_cast<size_t>(i)]->set_enabled(enabled);
    }
}

void PlayerSelection::on_player_joypads_changed() {
    enable_widgets();
    sounds().play_interaction();
    start_hint_->set_visible(std::any_of(widgets_.begin(), widgets_.end(),
                                         [](const CharacterSelection* widget) { return widget->is_enabled(); }));
}

void PlayerSelection::recompute_colors() {
    // In order, so that on a clash the earlier column yields to the newcomer. A column that has
    // not joined keeps its saved colour for when its player comes.
    for (CharacterSelection* widget : widgets_) {
        if (!widget->is_enabled()) continue;
        std::vector<int> colors;
        for (int color = 1; color <= CharacterSelection::COLOR_COUNT; ++color) {
            // Colours are read live, so a column sees what earlier ones settled on in this pass.
            // If columns 1 and 2 both hold colour 1 and the others have not joined, column 1 is
            // offered 2 to 5. At most three colours are taken by others, so at least two remain to
            // offer.
            const bool taken = std::any_of(widgets_.begin(), widgets_.end(), [&](const CharacterSelection* other) {
                return other != widget && other->is_enabled() && other->color_number == color;
            });
            if (!taken) colors.push_back(color);
        }
        widget->set_available_color_numbers(std::move(colors));
    }
}

void PlayerSelection::input(const InputEvent& event) {
    Control::input(event);
    const std::vector<int>& pads = input_helper().player_joypads;
    // Stays -1 for the keyboard and for a pad without a player.
    int position = -1;
    if (event.is_joypad()) {
        auto found = std::find(pads.begin(), pads.end(), event.device);
        if (found != pads.end()) position = static_cast<int>(found - pads.begin());
    }
    if (event.is_action_pressed("cancel")) {
        // A pad that belongs to no player answers for the last column; a fifth pad for none.
        const int column = position < 0 ? WIDGET_COUNT - 1 : position;
        const bool column_enabled = column < WIDGET_COUNT && widgets_[static_cast<size_t>(column)]->is_enabled();
        // A key or player 1's pad goes back whatever the columns show; another pad only while its
        // column has not joined, so the second pad's cancel does nothing here once column 2 is
        // enabled.
        if (event.is_key() || position == 0 || (column < WIDGET_COUNT && !column_enabled)) {
            back();
            return;
        }
    }
    if (event.is_action_pressed("start")) start();
}

void PlayerSelection::back() {
    // While this screen still dissolves in, the change would be refused: the press waits for none.
    if (scene_transition().is_busy()) return;
    sounds().play_interaction();
    scene_transition().change_scene(SceneType::run_params);
}

void PlayerSelection::start() {
    // One run per visit: a second press while the screen changes starts nothing. A press while
    // this screen still dissolves in starts nothing either, or the run would begin with no way
    // to leave the screen.
    if (started_ || scene_transition().is_busy()) return;
    bool refused = false;
    for (CharacterSelection* widget : widgets_) {
        // No early exit, so each locked column shakes; a locked item in a column that has not
        // joined blocks nothing.
        if (widget->is_enabled() && widget->is_locked()) {
            widget->shake();
            refused = true;
        }
    }
    if (refused) {
        sounds().play_error();
        return;
    }
    Game& run = game();
    std::vector<PlayerState> players;
    for (CharacterSelection* widget : widgets_) {
        if (!widget->is_enabled()) continue;
        run.add_discovered_item(widget->item);
        PlayerState record;
        record.color_number = widget->color_number;
        // The item is in the record before on_obtain() runs, so that call works on a record that
        // already holds it.
        record.add_item_id(widget->item);
        if (std::unique_ptr<BaseItem> starting = create_item(widget->item)) starting->on_obtain(record);
        players.push_back(std::move(record));
    }
    if (players.empty()) {
        sounds().play_error();
        return;
    }
    sounds().play_interaction();
    // Set only past the refusals, so a refused start can be tried again.
    started_ = true;
    // The game takes the records before the change to the battlefield is asked for.
    run.start_new_run(std::move(players));
    scene_transition().change_scene(SceneType::battlefield, TransitionType::slow_dissolve);
}

}  // namespace qv
