/*
 * Builds the whole battle display once in the constructor and afterwards only updates it. What it
 * builds hangs under a single fade node, so one tween on that node's colour shows or hides
 * everything together. Bus and input signals connected on entering the tree drive the fading and
 * the touch controls, while refresh and update_boss_health_bar have to be called with the current
 * players and bosses. The raw pointers kept as members point at nodes in the tree, so a node held
 * this way must not be freed on its own.
 */
#include "battlefield/hud/battlefield_hud.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "battlefield/hud/activable_indicator.hpp"
#include "battlefield/hud/health_bar.hpp"
#include "battlefield/hud/heart.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/input/touch_screen_button.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/tween.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

constexpr Vec2 SCREEN = Display::LOGICAL_SIZE;
// Half the heart picture, 26 by 24. The sign of a corner's steps decides which way hearts and dash
// marks are shifted by it.
constexpr float HEART_HALF_W = Heart::SIZE / 2.0f;
constexpr float HEART_HALF_H = Heart::PICTURE_HEIGHT / 2.0f;
// The item slots sit beyond the two heart rows, toward the middle.
constexpr float INDICATOR_DEPTH = 240.0f;
// The size set aside for an indicator. On the right and at the bottom its origin is moved back by
// this much, so that it extends toward the edge and not past it.
constexpr float INDICATOR_WIDTH = 160.0f;
constexpr float INDICATOR_HEIGHT = 110.0f;
// Same order as the values in refresh, because icon, label and value are matched by index alone.
constexpr const char* COUNTER_PICTURES[] = {"coin_icon", "key_icon", "bomb_icon", "souls_icon"};

}  // namespace

BattlefieldHud::BattlefieldHud() {
    set_name("HUD");
    set_layer(1);
    // Has to exist before the build steps, which add their nodes under it.
    fade_ = add_child(make_node<Node2D>("ColorFade"));
    build_counters();
    build_corners();
    auto bar = make_node<HealthBar>();
    bar->set_position({SCREEN.x / 2.0f, 60.0f});
    // Scaled by 5, the 120 by 6 bar covers 600 by 30.
    bar->set_scale({5.0f, 5.0f});
    // Stays hidden until a caller shows it through boss_bar(), since updating the hit points never
    // does.
    bar->set_visible(false);
    boss_bar_ = fade_->add_child(std::move(bar));
    build_touch_controls();
}

void BattlefieldHud::enter_tree() {
    CanvasLayer::enter_tree();
    EventBus& hub = event_bus();
    hub.hide_ui.connect(this, [this] { fade_ui(false); });
    hub.display_ui.connect(this, [this] { fade_ui(true); });
    hub.display_touch_controls.connect(this, [this] { update_touch_interface(); });
    hub.hide_touch_controls.connect(this, &BattlefieldHud::hide_touch_controls);
    hub.show_action_button.connect(this, &BattlefieldHud::show_action_button);
    hub.hide_action_button.connect(this, &BattlefieldHud::hide_action_button);
    // The signal's arguments are ignored because update_touch_interface asks the input helper for
    // the current mode itself.
    input_helper().inputed_joypads_changed.connect(this, [this](bool, int) { update_touch_interface(); });
}

void BattlefieldHud::build_counters() {
    for (size_t index = 0; index < counters_.size(); ++index) {
        // Counters stand 150 apart: index 2 gives x = 22 + 300 = 322, with the icon at 342 and the
        // label at 368.
        const float x = 22.0f + 150.0f * static_cast<float>(index);
        auto icon = make_node<Sprite>(pictures().get(COUNTER_PICTURES[index]));
        icon->set_position({x + 20.0f, 46.0f});
        const Vec2 size = icon->get_rect().size;
        // Brings each picture to a height of 40 whatever its own size, so one 16 high is scaled by
        // 2.5. A picture without height keeps a scale of 1 instead of dividing by zero.
        const float fit = size.y > 0.0f ? 40.0f / size.y : 1.0f;
        icon->set_scale({fit, fit});
        fade_->add_child(std::move(icon));
        auto label = make_node<Label>();
        label->set_name(std::string("Counter") + std::to_string(index));
        label->set_position({x + 46.0f, 26.0f});
        label->set_font_size(30);
        label->set_outline_size(4);
        label->set_auto_translate(false);
        label->set_text("0");
        counters_[index] = fade_->add_child(std::move(label));
    }
    auto level = make_node<Label>();
    level->set_name("LevelLabel");
    level->set_position({SCREEN.x - 260.0f, 28.0f});
    level->set_font_size(32);
    level->set_outline_size(4);
    level->set_auto_translate(false);
    level_label_ = fade_->add_child(std::move(level));
}

void BattlefieldHud::build_corners() {
    for (size_t index = 0; index < corners_.size(); ++index) {
        Corner& corner = corners_[index];
        // The corners run top left, top right, bottom left, bottom right: odd indexes lie on the
        // right, indexes 2 and 3 at the bottom.
        const bool right = index % 2 == 1;
        const bool bottom = index >= 2;
        // refresh_corner multiplies by these steps and reads their signs, so one layout serves all
        // four corners. The bottom right one, index 3, gets -62 for both.
        corner.hx = right ? -STEP : STEP;
        corner.hy = bottom ? -STEP : STEP;
        // Node names count from 1 while the indexes count from 0, so corner 0 is named Corner1.
        corner.root = fade_->add_child(make_node<Node2D>("Corner" + std::to_string(index + 1)));
        corner.hearts = corner.root->add_child(make_node<Node2D>("Hearts"));
        corner.dashes = corner.root->add_child(make_node<Node2D>("Dashes"));
        const float x = right ? SCREEN.x - HEARTS_POSITION.x : HEARTS_POSITION.x;
        const float hearts_y = bottom ? SCREEN.y - HEARTS_POSITION.y : HEARTS_POSITION.y;
        const float dashes_y = bottom ? SCREEN.y - DASHES_POSITION.y : DASHES_POSITION.y;
        corner.hearts->set_position({x, hearts_y});
        corner.dashes->set_position({x, dashes_y});
        auto indicator = make_node<ActivableIndicator>();
        const float ix = right ? SCREEN.x - HEARTS_POSITION.x - INDICATOR_WIDTH : HEARTS_POSITION.x;
        const float iy = bottom ? SCREEN.y - INDICATOR_DEPTH - INDICATOR_HEIGHT : INDICATOR_DEPTH;
        indicator->set_position({ix, iy});
        corner.indicator = corner.root->add_child(std::move(indicator));
    }
}

// Each button starts hidden and joins touch_controls_, the list display_touch_controls switches as
// one. The action also names the picture, so the action dash needs a picture called touch_dash.
TouchScreenButton* BattlefieldHud::add_touch_button(const char* name, const char* action, Vec2 at, float radius) {
    auto button = make_node<TouchScreenButton>(name);
    button->set_action(action);
    button->set_position(at);
    // The touch area is a square centred on the button: a radius of 44 reaches from -44 to 44 on
    // both axes.
    button->set_touch_rect(Rect2(-radius, -radius, 2 * radius, 2 * radius));
    auto look = make_node<Sprite>(pictures().get(std::string("touch_") + action));
    button->add_child(std::move(look));
    button->set_visible(false);
    TouchScreenButton* placed = fade_->add_child(std::move(button));
    touch_controls_.push_back(placed);
    return placed;
}

void BattlefieldHud::build_touch_controls() {
    // The item buttons by the counters, pause by the level, dash, bomb and action at hand's reach.
    add_touch_button("ActivableTouchButton", "activable", {680.0f, 60.0f}, 44.0f);
    add_touch_button("SingleUseTouchButton", "single_use", {790.0f, 60.0f}, 44.0f);
    add_touch_button("PauseTouchButton", "pause", {SCREEN.x - 320.0f, 50.0f}, 40.0f);
    // The frames share their positions with the dash and bomb buttons below, so moving a button
    // means moving its frame too. They join touch_controls_ directly, as they are plain sprites
    // without an action.
    for (auto [name, at] : {std::pair{"DashFrame", Vec2{SCREEN.x - 150.0f, SCREEN.y - 300.0f}},
                            std::pair{"BombFrame", Vec2{SCREEN.x - 320.0f, SCREEN.y - 150.0f}}}) {
        auto frame = make_node<Sprite>(pictures().get("touch_frame"));
        frame->set_name(name);
        frame->set_position(at);
        frame->set_visible(false);
        touch_controls_.push_back(fade_->add_child(std::move(frame)));
    }
    add_touch_button("DashTouchButton", "dash", {SCREEN.x - 150.0f, SCREEN.y - 300.0f}, 70.0f);
    add_touch_button("BombTouchButton", "bomb", {SCREEN.x - 320.0f, SCREEN.y - 150.0f}, 70.0f);
    // Has to be the last control added, because the pop_back below takes whatever is at the end of
    // the list.
    action_button_ = add_touch_button("ActionTouchButton", "interaction", {SCREEN.x - 150.0f, SCREEN.y - 130.0f}, 70.0f);
    // The action button comes and goes with what a player stands at, not with the controls.
    touch_controls_.pop_back();
}

// Refresh.

void BattlefieldHud::refresh(const std::vector<WeakRef<Player>>& players) {
    const GameState& state = game().state;
    const int64_t values[] = {state.coins, state.nb_keys, state.nb_bombs, state.total_souls};
    for (size_t index = 0; index < counters_.size(); ++index) counters_[index]->set_text(std::to_string(values[index]));
    const size_t count = players.size();
    // Starts at 1, so the first corner's indicator is never hidden here. With two players, index 1
    // is shown and indexes 2 and 3 are hidden.
    for (size_t index = 1; index < corners_.size(); ++index) corners_[index].indicator->set_visible(index < count);
    // Players beyond the fourth have no corner and are passed over, and an entry whose player is
    // gone leaves its corner as it was.
    for (size_t index = 0; index < count && index < corners_.size(); ++index) {
        if (Player* player = players[index].get()) refresh_corner(index, *player);
    }
}

// Brings one corner in line with its player: heart nodes are added or removed until their number
// fits and are then given their frames, the dash marks are rebuilt from nothing, and the indicator
// is handed the player. Without a player state the corner is left untouched.
void BattlefieldHud::refresh_corner(size_t index, Player& player) {
    if (!player.state) return;
    const PlayerState& record = *player.state;
    Corner& corner = corners_[index];
    // At most two rows of four.
    const int64_t slots = std::clamp<int64_t>(record.get_nb_hearts_and_shields(), 0, 8);

    std::vector<Heart*> hearts = hearts_of(index);
    while (static_cast<int64_t>(hearts.size()) > slots) {
        Heart* last = hearts.back();
        hearts.pop_back();
        // The deletion is deferred, so the node is still a child for now. Popping it from the
        // local list is what lets the loop end.
        last->queue_free();
    }
    while (static_cast<int64_t>(hearts.size()) < slots) {
        const size_t k = hearts.size();
        auto heart = make_node<Heart>();
        // The first four hearts fill one row and the next four a second row one step toward the
        // middle. In the top left corner, k = 5 lands at (62, 62).
        heart->set_position({static_cast<float>(k % HEARTS_PER_ROW) * corner.hx, k < HEARTS_PER_ROW ? 0.0f : corner.hy});
        // The picture lies inside the corner, from its slot toward the middle.
        heart->set_picture_offset({corner.hx > 0 ? HEART_HALF_W : -HEART_HALF_W, corner.hy > 0 ? HEART_HALF_H : -HEART_HALF_H});
        hearts.push_back(corner.hearts->add_child(std::move(heart)));
    }

    // Hit points fill the hearts from the first slot, two to a heart, and come before the other
    // kinds. Of the slots left, the last ones are shields, those before them fake hearts and the
    // rest empty. With 6 slots, 3 hit points, 1 fake heart and 1 shield the row reads full, half,
    // empty, empty, fake, shield.
    int64_t remaining = record.hit_points;
    // A negative count would move the borders between the kinds of slots, so it is taken as zero.
    const int64_t fakes = std::max<int64_t>(record.nb_fake_hearts, 0);
    const int64_t shields = std::max<int64_t>(record.nb_shields, 0);
    Heart* last_red = nullptr;
    for (int64_t k = 0; k < slots; ++k) {
        Heart& heart = *hearts[static_cast<size_t>(k)];
        // Hearts are reused between refreshes, so a drain shown earlier has to be cleared before
        // the last red heart gets the current one.
        heart.set_blood_drain_progression(0.0);
        if (remaining >= 2) {
            heart.set_full();
            remaining -= 2;
            last_red = &heart;
        } else if (remaining >= 1) {
            heart.set_half();
            remaining -= 1;
            last_red = &heart;
        } else if (k < slots - fakes - shields) {
            heart.set_empty();
        } else if (k < slots - shields) {
            heart.set_fake();
        } else {
            heart.set_shield();
        }
    }
    // Only the last heart holding hit points shows the drain. When no slot is red there is nothing
    // to mark.
    if (last_red && player.blood_drain_progression > 0.0) last_red->set_blood_drain_progression(player.blood_drain_progression);

    // Dashes: with a single heart row, the first two players' marks come up beside it.
    for (const auto& mark : corner.dashes->get_children()) mark->queue_free();
    const bool raised = index < 2 && slots <= HEARTS_PER_ROW;
    const int dashes = std::max(player.remaining_dashes, 0);
    for (int k = 0; k < dashes; ++k) {
        auto mark = make_node<Sprite>(pictures().get(DASH_PICTURE));
        mark->set_name("Dash");
        mark->set_scale({DASH_MARK_SCALE, DASH_MARK_SCALE});
        // Drawn beside the heart row it belongs to, past its four slots.
        const float beside = (HEARTS_PER_ROW * STEP + 16.0f) / DASH_MARK_SCALE;
        // The offset is scaled along with the picture, hence the divisions by the mark's scale: (4
        // * 62 + 16) / 3 = 88 before scaling comes out as 264.
        mark->set_offset({corner.hx > 0 ? beside : -beside, (corner.hy > 0 ? HEART_HALF_H : -HEART_HALF_H) / DASH_MARK_SCALE});
        // Marks past the fourth reuse the columns of the first four, as only the column depends on
        // k. Raising moves a mark one step up: at the top, 167 - 62 = 105, level with the hearts
        // at 103.
        mark->set_position({static_cast<float>(k % HEARTS_PER_ROW) * corner.hx, raised ? -corner.hy : 0.0f});
        corner.dashes->add_child(std::move(mark));
    }

    corner.indicator->set_player_number(player.get_player_number());
    corner.indicator->set_activable_item(player);
    corner.indicator->set_single_use_item(player);
}

// Returns the hearts in slot order, since refresh_corner adds and removes them only at the end.
// Hearts queued for deletion are still children, and counting them would make a second refresh in
// the same frame remove too many.
std::vector<Heart*> BattlefieldHud::hearts_of(size_t corner) const {
    std::vector<Heart*> hearts;
    for (const auto& child : corners_[corner].hearts->get_children()) {
        if (auto* heart = dynamic_cast<Heart*>(child.get()); heart && !heart->is_queued_for_deletion()) hearts.push_back(heart);
    }
    return hearts;
}

// Right after a refresh the old marks are still children beside the new ones, so those queued for
// deletion are left out.
size_t BattlefieldHud::dash_count_of(size_t corner) const {
    size_t count = 0;
    for (const auto& child : corners_[corner].dashes->get_children()) {
        if (!child->is_queued_for_deletion()) ++count;
    }
    return count;
}

// Touch screens.

void BattlefieldHud::update_touch_interface() {
    const bool touch = input_helper().is_in_touch_mode();
    // Only the first corner makes room for the touch controls: its indicator grows by half, and
    // its hearts and dashes move down by 24. Both cases write every value, so leaving touch mode
    // puts the corner back.
    Corner& first = corners_[0];
    display_touch_controls(touch);
    const float scale = touch ? TOUCH_INDICATOR_SCALE : 1.0f;
    first.indicator->set_scale({scale, scale});
    first.hearts->set_position(touch ? TOUCH_HEARTS_POSITION : HEARTS_POSITION);
    first.dashes->set_position(touch ? TOUCH_DASHES_POSITION : DASHES_POSITION);
}

void BattlefieldHud::display_touch_controls(bool display) {
    // Remembers the action button only when the controls go from shown to hidden. Without the
    // check on touch_controls_shown_, a second hide would find the button already hidden and
    // overwrite a remembered true with false. The flag is updated last because this line needs its
    // old value.
    if (!display && touch_controls_shown_) action_button_was_visible_ = action_button_->is_visible();
    for (Node2D* control : touch_controls_) control->set_visible(display);
    if (display) action_button_->set_visible(action_button_was_visible_);
    if (!display) action_button_->set_visible(false);
    touch_controls_shown_ = display;
}

void BattlefieldHud::show_action_button() {
    // Outside touch mode the request is dropped, not kept for later.
    if (input_helper().is_in_touch_mode()) action_button_->set_visible(true);
}

void BattlefieldHud::hide_action_button() { action_button_->set_visible(false); }

bool BattlefieldHud::is_action_button_shown() const { return action_button_->is_visible(); }

// Fading.

void BattlefieldHud::fade_ui(bool display) {
    // Needed for a fade in after an earlier fade out has hidden the layer: the tween would
    // otherwise run unseen, and its callback leaves a hidden layer hidden.
    set_visible(true);
    // A fade still running would write the same colour as the new one, and its callback could hide
    // a display that is being shown again.
    if (fade_tween_) fade_tween_->kill();
    fade_tween_ = create_tween();
    // A dialogue opened while the world is paused still hides the display.
    fade_tween_->set_pause_mode(Tween::PauseMode::process);
    Node2D* fade = fade_;
    fade_tween_->tween_property<Color>(
        fade, [fade] { return fade->get_modulate(); }, [fade](Color c) { fade->set_modulate(c); },
        display ? Color::WHITE : Color::TRANSPARENT, FADE_SECONDS);
    fade_tween_->tween_callback(this, [this, display] {
        // A display hidden meanwhile (a door taken) stays hidden.
        if (is_visible()) set_visible(display);
    });
}

// Boss bar.

void BattlefieldHud::update_boss_health_bar(const std::vector<WeakRef<Enemy>>& bosses) {
    Enemy* chosen = nullptr;
    for (const WeakRef<Enemy>& entry : bosses) {
        Enemy* boss = entry.get();
        // Bosses that are gone or have no hit points left cannot be chosen.
        if (!boss || boss->hit_points <= 0) continue;
        // A spectral choice gives way to the first later boss that is not spectral, and after that
        // nothing replaces it. Given living bosses spectral A, solid B and solid C, B is chosen.
        if (!chosen || (chosen->is_spectral && !boss->is_spectral)) chosen = boss;
    }
    if (chosen) {
        boss_bar_->set_hit_points(static_cast<int>(chosen->hit_points), static_cast<int>(chosen->max_hit_points));
    } else {
        // Zero hit points make the bar hide itself, and the maximum is not read in that case.
        boss_bar_->set_hit_points(0, 1);
    }
}

}  // namespace qv
