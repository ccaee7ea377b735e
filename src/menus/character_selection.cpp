/*
 * Lets one player choose a starting item, which decides the character, and a colour. ready()
 * restores both from the game state, and _on_action_pressed() then switches between the two rows
 * or steps through the selected one. Each step writes its choice back to the game state and
 * redraws. The colours on offer are handed in through set_available_color_numbers(), while
 * on_color_changed reports a stepped colour or a call of set_enabled(). A disabled panel shows
 * only a hint on how to join.
 */
#include "menus/character_selection.hpp"

#include <algorithm>
#include <cmath>

#include "content/pictures/palette.hpp"
#include "content/pictures/pictures.hpp"
#include "content/pictures/portrait_pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/label.hpp"
#include "engine/render/rich_label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "entities/items/item_ids.hpp"
#include "menus/arrow_selector.hpp"
#include "menus/menu_selector.hpp"
#include "services/challenges.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/items.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr Vec2 PICTURE_CENTRE{210.0f, 200.0f};
constexpr float PICTURE_SCALE = 4.0f;
constexpr float SWATCH_Y = 575.0f;
// The bust sits in the gap between the description and the colour swatches.
constexpr Vec2 PORTRAIT_CENTRE{210.0f, 492.0f};
constexpr float SWATCH_STEP = 56.0f;
constexpr float SWATCH_RADIUS = 21.0f;
constexpr float DESCRIPTION_SCALE = 1.6f;
constexpr double FRAMES_PER_SECOND = 8.0;
// The shake's offsets, one every SHAKE_SECONDS / count.
constexpr float SHAKE_OFFSETS[] = {14.0f, -12.0f, 9.0f, -6.0f, 3.0f, 0.0f};

const Color PANEL(0.05f, 0.05f, 0.11f, 0.82f);
const Color PANEL_OFF(0.04f, 0.04f, 0.07f, 0.6f);
const Color TEXT(0.92f, 0.93f, 1.0f);
const Color MUTED(0.6f, 0.62f, 0.75f);
const Color OUTLINE(0.02f, 0.02f, 0.06f);

// Colour 3 sits under the picture's centre at x = 210; colour 1 lies two steps to the left, at 98.
Vec2 swatch_centre(int color_number) {
    return {PICTURE_CENTRE.x + (color_number - 3) * SWATCH_STEP, SWATCH_Y};
}

// Player numbers start at 1 and list indices at 0. A list too short for the player yields the
// fallback, and so does number 0, whose index wraps to a huge unsigned value.
int saved_entry(const std::vector<int64_t>& list, int player_number, int64_t fallback) {
    const size_t index = static_cast<size_t>(player_number - 1);
    return static_cast<int>(index < list.size() ? list[index] : fallback);
}

}  // namespace

// The child nodes are built here and not in ready(), so setters that touch them work before the
// panel is placed.
CharacterSelection::CharacterSelection(int number) : player_number(std::clamp(number, 1, 4)) {
    set_name(format("P%dCharacterSelection", player_number));
    set_size(SIZE);
    item = item_id_v<BaseHeroItem>;
    build_layout();
}

// An item missing from LOCKED_ITEMS is free from the start; a listed one stays locked until its
// challenge key is among the unlocked keys. The state is read on every call, so a new unlock
// counts at once.
bool CharacterSelection::is_item_locked(int item_id) {
    const auto& locked = challenges().LOCKED_ITEMS;
    auto found = locked.find(item_id);
    if (found == locked.end()) return false;
    const std::vector<std::string>& unlocked = game().state.unlocked_challenge_keys;
    return std::find(unlocked.begin(), unlocked.end(), found->second) == unlocked.end();
}

void CharacterSelection::build_layout() {
    auto header = make_node<Label>();
    header->set_name("ControllerNumberLabel");
    header->set_auto_translate(false);
    header->set_font_size(34);
    header->set_font_color(TEXT);
    header->set_outline_size(4);
    header->set_outline_color(OUTLINE);
    header->set_size({SIZE.x, 50.0f});
    header->set_horizontal_alignment(HorizontalAlignment::center);
    header->set_position({0.0f, 18.0f});
    header_ = add_child(std::move(header));

    marker_ = add_child(make_node<MenuSelector>());

    // The padlock only fills the sprite until the first redraw() sets the real texture.
    auto picture = make_node<Sprite>(pictures().get("padlock"));
    picture->set_name("Picture");
    picture->set_position(PICTURE_CENTRE);
    picture->set_scale({PICTURE_SCALE, PICTURE_SCALE});
    picture_ = add_child(std::move(picture));

    auto portrait = make_node<Sprite>(pictures().get("padlock"));
    portrait->set_name("Portrait");
    portrait->set_position(PORTRAIT_CENTRE);
    portrait_ = add_child(std::move(portrait));

    // The selector number stands for the row here, not for the player: 1 sends the touch actions
    // that step the item, and 2 below those that step the colour.
    auto item_arrows = make_node<ArrowSelector>(1, 350.0f);
    item_arrows->set_name("ItemArrowSelector");
    item_arrows->set_position(PICTURE_CENTRE);
    item_arrows_ = add_child(std::move(item_arrows));

    auto description = make_node<RichLabel>();
    description->set_name("Description");
    description->set_auto_translate(false);
    description->set_default_color(TEXT);
    description->set_outline_size(2);
    description->set_outline_color(OUTLINE);
    description->set_scale({DESCRIPTION_SCALE, DESCRIPTION_SCALE});
    // The label is scaled up afterwards, so its width is divided by the same factor; the text then
    // wraps 20 units from either edge of the panel.
    description->set_size({(SIZE.x - 40.0f) / DESCRIPTION_SCALE, 0.0f});
    description->set_position({20.0f, 335.0f});
    description_ = add_child(std::move(description));

    auto color_arrows = make_node<ArrowSelector>(2, 350.0f);
    color_arrows->set_name("ColorArrowSelector");
    color_arrows->set_position({PICTURE_CENTRE.x, SWATCH_Y});
    color_arrows_ = add_child(std::move(color_arrows));

    auto join = make_node<Label>();
    join->set_name("JoinLabel");
    join->set_auto_translate(false);
    join->set_font_size(30);
    join->set_font_color(MUTED);
    join->set_outline_size(3);
    join->set_outline_color(OUTLINE);
    join->set_size({SIZE.x - 60.0f, 0.0f});
    join->set_autowrap(true);
    join->set_horizontal_alignment(HorizontalAlignment::center);
    join->set_position({30.0f, 290.0f});
    join_ = add_child(std::move(join));
}

void CharacterSelection::ready() {
    BaseMenuScreen::ready();
    // Must come before update_visibility(), which keeps the marker hidden until the panel is
    // placed.
    placed_ = true;
    // From here on the base class drops the other players' input, so four panels can listen side
    // by side.
    _accepted_player_number = {player_number};
    header_->set_text(format("%s %s", tr("PLAYER"), player_number));
    const GameState& state = game().state;
    // With no saved colour the player's own number serves as the colour; the clamp also brings a
    // saved value into the valid range.
    color_number = std::clamp(saved_entry(state.selected_color_numbers, player_number, player_number), 1, COLOR_COUNT);

    const size_t slot = static_cast<size_t>(player_number - 1);
    const Character saved_character =
        slot < state.selected_characters.size() ? state.selected_characters[slot] : Character::mage;
    sorted_available_items.clear();
    std::vector<int> locked;
    item = item_id_v<BaseHeroItem>;
    // Unlocked items keep the pool's order and come first, with the locked ones after them. The
    // saved character selects its item on the way; if that item is locked, the base hero is
    // selected instead. When several items share the character, the last one in the pool wins.
    for (int id : Items::STARTING_ITEMS_POOL) {
        const bool is_locked = is_item_locked(id);
        (is_locked ? locked : sorted_available_items).push_back(id);
        if (Game::get_character(id) == saved_character) item = is_locked ? item_id_v<BaseHeroItem> : id;
    }
    sorted_available_items.insert(sorted_available_items.end(), locked.begin(), locked.end());

    redraw();
    update_visibility();
    update_touch_layout();
    // Placed at once, without a glide, because the marker has no earlier position worth moving
    // from.
    select_row(selected_, false);
    // Pads that come or go change both the join hint and whether the marker is shown.
    input_helper().inputed_joypads_changed.connect(this, [this](bool, int) { update_touch_layout(); });
}

void CharacterSelection::process(double delta) {
    BaseMenuScreen::process(delta);
    time_ += delta;
    if (picture_->get_frame_count() > 1) {
        // At 8 frames a second a sheet of 4 frames loops every half second: at 0.3 seconds the
        // product is 2.4, which gives frame 2. The single-frame padlock is skipped.
        picture_->set_frame(static_cast<int>(time_ * FRAMES_PER_SECOND) % picture_->get_frame_count());
    }
}

// The player number can be ignored because only this panel's player is accepted. Up and down stop
// at the end rows instead of wrapping. Interaction, cancel, start and pause fall to the default
// and do nothing here.
void CharacterSelection::_on_action_pressed(Action action, int /*player_number*/) {
    switch (action) {
        case Action::menu_up:
            if (selected_ == SelectedMenu::color) select_row(SelectedMenu::item);
            return;
        case Action::menu_down:
            if (selected_ == SelectedMenu::item) select_row(SelectedMenu::color);
            return;
        case Action::menu_left:
        case Action::menu_right: {
            const int step = action == Action::menu_left ? -1 : 1;
            if (selected_ == SelectedMenu::item) {
                step_item(step);
            } else {
                step_color(step);
            }
            return;
        }
        case Action::touch_menu_left_1:
        case Action::touch_menu_right_1:
            // A touch arrow selects its own row first, so a later left or right steps the row last
            // touched.
            select_row(SelectedMenu::item);
            step_item(action == Action::touch_menu_left_1 ? -1 : 1);
            return;
        case Action::touch_menu_left_2:
        case Action::touch_menu_right_2:
            select_row(SelectedMenu::color);
            step_color(action == Action::touch_menu_left_2 ? -1 : 1);
            return;
        default:
            return;
    }
}

// Resizes the marker to fit the row and moves it there. The target is converted to global
// coordinates, so it has to be worked out from where the panel stands at the time of the call.
void CharacterSelection::select_row(SelectedMenu row, bool glide) {
    selected_ = row;
    marker_->set_size(row == SelectedMenu::item ? Vec2{250.0f, 230.0f} : Vec2{300.0f, 62.0f});
    const Vec2 target = to_global(row_target(row));
    if (glide) {
        marker_->glide_to(target);
    } else {
        marker_->place_at(target);
    }
}

Vec2 CharacterSelection::row_target(SelectedMenu row) const {
    return row == SelectedMenu::item ? PICTURE_CENTRE + Vec2{0.0f, -10.0f} : Vec2{PICTURE_CENTRE.x, SWATCH_Y};
}

// Locked items can be stepped onto as well and their character is saved too; ready() falls back to
// the base hero if the item is still locked when the panel is next placed.
void CharacterSelection::step_item(int step) {
    if (sorted_available_items.empty()) return;
    sounds().play_interaction();
    const int count = static_cast<int>(sorted_available_items.size());
    auto found = std::find(sorted_available_items.begin(), sorted_available_items.end(), item);
    const int index = found == sorted_available_items.end() ? 0 : static_cast<int>(found - sorted_available_items.begin());
    // Adding count before the second remainder keeps the index from going negative: with 5 items,
    // a step of -1 from index 0 gives (-1 + 5) % 5 = 4. An item not in the list counts as index 0.
    item = sorted_available_items[static_cast<size_t>(((index + step) % count + count) % count)];
    save_character();
    redraw();
}

// Steps only through the colours on offer, so the current one jumps over those that are not. With
// an empty list nothing happens, not even the sound.
void CharacterSelection::step_color(int step) {
    if (available_color_numbers_.empty()) return;
    sounds().play_interaction();
    const int count = static_cast<int>(available_color_numbers_.size());
    auto found = std::find(available_color_numbers_.begin(), available_color_numbers_.end(), color_number);
    const int index =
        found == available_color_numbers_.end() ? 0 : static_cast<int>(found - available_color_numbers_.begin());
    color_number = available_color_numbers_[static_cast<size_t>(((index + step) % count + count) % count)];
    // Saved before the signal goes out, so a listener that reads the game state finds the new
    // colour.
    save_color();
    on_color_changed.emit();
    redraw();
}

void CharacterSelection::save_character() const {
    auto& list = game().state.selected_characters;
    const size_t index = static_cast<size_t>(player_number - 1);
    // The list is never grown: a player without an entry keeps the choice in this panel only.
    if (index < list.size()) list[index] = Game::get_character(item);
}

void CharacterSelection::save_color() const {
    auto& list = game().state.selected_color_numbers;
    const size_t index = static_cast<size_t>(player_number - 1);
    if (index < list.size()) list[index] = color_number;
}

// Keeps the current colour if it is still on offer, otherwise takes the first of the list: with
// colour 2 and the list 1, 3, 4 it becomes 1. That change is saved but sends no on_color_changed,
// so the caller has to account for it. An empty list leaves the colour as it is.
void CharacterSelection::set_available_color_numbers(std::vector<int> colors) {
    available_color_numbers_ = std::move(colors);
    if (available_color_numbers_.empty()) return;
    if (std::find(available_color_numbers_.begin(), available_color_numbers_.end(), color_number) !=
        available_color_numbers_.end()) {
        return;
    }
    color_number = available_color_numbers_.front();
    save_color();
    redraw();
}

void CharacterSelection::set_enabled(bool enabled) {
    enabled_ = enabled;
    update_visibility();
    // Sent on every call, even if neither the colour nor the enabled state has changed.
    on_color_changed.emit();
}

// Must run after any change of enabled_, placed_ or touch mode. The join hint is the exact
// opposite of the other parts. The marker is also hidden in touch mode, where the arrows are
// pressed directly.
void CharacterSelection::update_visibility() {
    picture_->set_visible(enabled_);
    portrait_->set_visible(enabled_ && !is_locked());
    item_arrows_->set_visible(enabled_);
    color_arrows_->set_visible(enabled_);
    description_->set_visible(enabled_);
    join_->set_visible(!enabled_);
    marker_->set_visible(enabled_ && placed_ && !input_helper().is_in_touch_mode());
}

void CharacterSelection::update_touch_layout() {
    const InputHelper& helper = input_helper();
    // With two pads in the list, player 3 is asked to add a controller while player 2 is told
    // which button joins. Player 1 is never asked for one.
    if (player_number != 1 && player_number > static_cast<int>(helper.inputed_joypads.size())) {
        join_->set_text(tr("ADD_CONTROLLER_TO_JOIN"));
    } else {
        join_->set_text(validate_text());
    }
    update_visibility();
    if (helper.is_in_touch_mode()) select_row(SelectedMenu::item, false);
}

std::string CharacterSelection::validate_text() const {
    const JoypadType type = input_helper().get_type_for(player_number);
    // Every other type, keyboard and touch included, gets the letter A.
    const char* letter = type == JoypadType::PLAYSTATION ? "X" : (type == JoypadType::NINTENDO ? "B" : "A");
    return format(tr("VALIDATE_TO_JOIN"), letter);
}

const std::string& CharacterSelection::get_join_text() const { return join_->get_text(); }

bool CharacterSelection::is_join_hint_visible() const { return join_->is_visible(); }

const std::string& CharacterSelection::get_description_text() const { return description_->get_text(); }

std::string CharacterSelection::get_picture_name() const {
    if (is_locked()) return "padlock";
    return format("%s_variant_%d", Game::get_costume_name(item), color_number);
}

// Empty for a locked item, as there is no portrait to show; redraw() checks the lock before it
// looks the name up.
std::string CharacterSelection::get_portrait_name() const {
    if (is_locked()) return {};
    return portrait_picture_name(Game::get_costume_name(item), color_number);
}

// Brings the text and both pictures in line with the current item and colour, so it must follow
// every change of either. A locked item shows the text of the challenge that unlocks it instead of
// its own.
void CharacterSelection::redraw() {
    std::string key = format("ITEM_%d", item);
    if (is_locked()) {
        auto found = challenges().LOCKED_ITEMS.find(item);
        if (found != challenges().LOCKED_ITEMS.end()) key = std::string(found->second);
    }
    const std::string text = tr(key);
    // The first line becomes a larger title, the second the description, and further lines are
    // dropped: "A\nB\nC" shows A above B. A text without a line break is shown whole and centred.
    const size_t line_break = text.find('\n');
    if (line_break == std::string::npos) {
        description_->set_text(format("[center]%s[/center]", text));
    } else {
        const std::string title = text.substr(0, line_break);
        std::string rest = text.substr(line_break + 1);
        if (size_t next = rest.find('\n'); next != std::string::npos) rest.resize(next);
        description_->set_text(format(
            "[center][font_size=18]%s[/font_size][font_size=4]\n\n[/font_size]%s[/center]", title, rest));
    }
    picture_->set_texture(pictures().get(get_picture_name()));
    // Costume pictures are sheets of 4 frames, the padlock a single one; the animation in
    // process() relies on this count.
    picture_->set_hframes(is_locked() ? 1 : 4);
    picture_->set_frame(0);
    if (!is_locked()) portrait_->set_texture(pictures().get(get_portrait_name()));
    // Stepping between locked and unlocked items does not go through update_visibility(), so the
    // portrait's rule is applied here too.
    portrait_->set_visible(enabled_ && !is_locked());
}

void CharacterSelection::shake() {
    // Counted even outside the tree, where no tween can run.
    ++shake_count_;
    SceneTree* tree = get_tree();
    if (!tree) return;
    if (shake_) shake_->kill();
    const Vec2 base = get_position();
    set_position(base);
    shake_ = tree->create_tween(this);
    const double step = SHAKE_SECONDS / std::size(SHAKE_OFFSETS);
    // The offsets are measured from base and do not add up: the panel goes to base + 14, then base
    // - 12, and the final 0 ends at base. All steps take an equal share of SHAKE_SECONDS.
    for (float offset : SHAKE_OFFSETS) {
        shake_->tween_property<Vec2>(
            this, [this] { return get_position(); }, [this](Vec2 at) { set_position(at); },
            base + Vec2{offset, 0.0f}, step);
    }
}

void CharacterSelection::draw(Canvas& canvas) {
    const Color main = player_color(color_number);
    canvas.draw_rect(Rect2({}, SIZE), enabled_ ? PANEL : PANEL_OFF);
    canvas.draw_rect(Rect2({}, SIZE), enabled_ ? main.with_alpha(0.85f) : MUTED.with_alpha(0.3f), false, 3.0f);
    // A disabled panel ends here, with only its dimmed background and grey frame.
    if (!enabled_) return;
    canvas.draw_rect(Rect2(0.0f, 0.0f, SIZE.x, 6.0f), main);
    for (int color = 1; color <= COLOR_COUNT; ++color) {
        // Colours not on offer stay visible but faint, so the row keeps its shape.
        const bool free = std::find(available_color_numbers_.begin(), available_color_numbers_.end(), color) !=
                          available_color_numbers_.end();
        const Vec2 at = swatch_centre(color);
        canvas.draw_circle(at, SWATCH_RADIUS, player_color(color).with_alpha(free ? 1.0f : 0.18f));
        if (color == color_number) {
            // A full circle around the chosen colour. Its outer edge reaches 28.5 from the centre,
            // and with swatches 56 apart and 21 in radius it stays clear of the neighbours.
            canvas.draw_arc(at, SWATCH_RADIUS + 6.0f, 0.0, 6.283185307179586, 40, Color::WHITE, 3.0f);
        }
    }
}

}  // namespace qv
