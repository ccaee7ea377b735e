/*
 * Draws up to three bosses not yet chosen in the run, lets a player pick one, and writes the pick
 * with its item ids into the run's state before asking the door to open. ready() sets the order:
 * give way to a dialog already in the group, draw the bosses, draw items for them, hold the pause,
 * then fill the frames. The boss list and the two lists of item pairs run in parallel and share
 * _selected_boss_idx as their index. Menu actions and frame clicks end in select_frame() or
 * choose_boss(), which do nothing once close() has set closed_.
 */
#include "battlefield/rooms/boss_room/choose_boss_dialog.hpp"

#include <algorithm>
#include <string>

#include "battlefield/rooms/boss_room/boss_frame.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "engine/core/rng.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "engine/scene/tween.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "menus/dialog_button.hpp"
#include "services/enemies.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr Vec2 SCREEN = Display::LOGICAL_SIZE;
// Centred on the screen: 600 and 340 are half of the 1200 by 680 size.
constexpr Rect2 PANEL{SCREEN.x / 2.0f - 600.0f, SCREEN.y / 2.0f - 340.0f, 1200.0f, 680.0f};
constexpr float FRAME_SPACING = 360.0f;
constexpr float FRAMES_TOP = PANEL.position.y + 100.0f;

// One holder is enough to make the dialog alternate for everybody. With no player records this is
// false.
bool any_player_alterns_items() {
    const GameState& state = game().state;
    return std::any_of(state.players.begin(), state.players.end(),
                       [](const PlayerState& record) { return record.has_item(item_id_v<AlterningItemsItem>); });
}

}  // namespace

ChooseBossDialog::ChooseBossDialog() {
    set_name("ChooseBossDialog");
    auto title = make_node<Label>("CHOOSE_BOSS");
    title->set_position(PANEL.position + Vec2{0.0f, 30.0f});
    title->set_size({PANEL.size.x, 0.0f});
    title->set_font_size(40);
    title->set_outline_size(4);
    title->set_horizontal_alignment(HorizontalAlignment::center);
    title_ = add_child(std::move(title));

    // All the frames are made here, before it is known how many bosses there are; ready() hides
    // the surplus.
    for (size_t index = 0; index < OFFERED_BOSSES; ++index) {
        auto frame = make_node<BossFrame>();
        static constexpr const char* NAMES[OFFERED_BOSSES] = {"LeftFrame", "CenterFrame", "RightFrame"};
        frame->set_name(NAMES[index]);
        // Indices 0, 1 and 2 give -360, 0 and 360 from the screen's centre. Half a frame's width
        // is then taken off, so each frame is centred on its offset.
        const float offset = (static_cast<float>(index) - 1.0f) * FRAME_SPACING;
        frame->set_position({SCREEN.x / 2.0f + offset - BossFrame::SIZE.x / 2.0f, FRAMES_TOP});
        frames_[index] = add_child(std::move(frame));
    }
    frames_[0]->selected.connect(this, [this] { select_left_frame(); });
    frames_[1]->selected.connect(this, [this] { select_center_frame(); });
    frames_[2]->selected.connect(this, [this] { select_right_frame(); });

    auto ok = make_node<DialogButton>();
    ok->set_position(PANEL.end() - Vec2{260.0f, 80.0f});
    ok->on_pressed.connect(this, [this] { choose_boss(); });
    ok_button_ = add_child(std::move(ok));
}

std::unique_ptr<Node> ChooseBossDialog::make_in_layer() {
    auto layer = make_node<CanvasLayer>("ChooseBossLayer");
    layer->set_layer(LAYER);
    layer->add_child(make_node<ChooseBossDialog>());
    return layer;
}

void ChooseBossDialog::ready() {
    BaseDialog::ready();
    SceneTree* tree = get_tree();
    if (tree) {
        // Two players at the door in one frame ask twice: a second answer would use up a boss.
        for (Node* other : tree->get_nodes_in_group(GROUP)) {
            if (other != this && !other->is_queued_for_deletion()) {
                // Leaves before any draw is made, so the refused dialog uses up no seeded rolls
                // and adds nothing to the seen items.
                close();
                return;
            }
        }
        add_to_group(std::string(GROUP));
    }
    event_bus().hide_ui.emit();
    // The bosses come first, because draw_items() makes one entry per drawn boss.
    draw_bosses();
    draw_items();
    // Without a holder no timer is made, and show_items() takes the missing timer to mean the
    // primary pairs.
    if (any_player_alterns_items()) {
        auto timer = make_node<Timer>(ALTERNATING_SECONDS, false);
        timer->set_name("AlternatingTimer");
        timer->timeout.connect(this, &ChooseBossDialog::_on_alternating_timer_timeout);
        _alternating_timer = add_child(std::move(timer));
        _alternating_timer->start();
    }
    // The hold is kept in a member so that the pause outlasts this method; close() replaces it
    // with an empty one.
    if (tree) pause_ = tree->hold_pause();

    for (size_t index = 0; index < OFFERED_BOSSES; ++index) {
        BossFrame& shown = *frames_[index];
        // With two bosses left, frames 0 and 1 are shown and frame 2 is hidden and left unfilled.
        shown.set_visible(index < _boss_indices.size());
        if (index >= _boss_indices.size()) continue;
        // A boss index is a position in BOSS_RUSH_LOADERS. The same number is what the run saves,
        // so reordering that table would change what saved indices mean.
        const char* loader = Enemies::BOSS_RUSH_LOADERS[static_cast<size_t>(_boss_indices[index])];
        auto boss = assets().instantiate_as<Enemy>(loader);
        // If the boss cannot be instantiated, its frame stays without one but can still be
        // selected and chosen.
        if (boss) shown.set_boss(std::move(boss));
    }
    show_items();
    mark_selected_frame();

    // Starts invisible and fades to white, which is the untinted colour. The tween gets its own
    // pause mode because the tree's pause is already held by now.
    set_modulate(Color::TRANSPARENT);
    fade_ = create_tween();
    fade_->set_pause_mode(Tween::PauseMode::process);
    fade_->tween_property<Color>(
        this, [this] { return get_modulate(); }, [this](Color c) { set_modulate(c); }, Color::WHITE, FADE_SECONDS);
}

// Lists the indices not yet in the run's defeated list, shuffles them and keeps the first three.
// With 0 and 5 defeated, the candidates start as 1, 2, 3, 4, 6 and so on.
void ChooseBossDialog::draw_bosses() {
    const auto& defeated = game().state.boss_rush_defeated_boss_indices;
    std::vector<int> candidates;
    for (int index = 0; index < static_cast<int>(Enemies::BOSS_RUSH_LOADERS.size()); ++index) {
        if (std::find(defeated.begin(), defeated.end(), index) == defeated.end()) candidates.push_back(index);
    }
    // Which bosses come up is free of the run's seed; only the rewards are seeded draws.
    Rng& rng = global_rng();
    // A Fisher-Yates shuffle from the back: with i at 4, slot 3 is swapped with one of slots 0 to
    // 3. The clamp keeps j inside the list, and zero or one candidate skips the loop.
    for (size_t i = candidates.size(); i > 1; --i) {
        const int64_t last = static_cast<int64_t>(i) - 1;
        const auto j = static_cast<size_t>(std::clamp<int64_t>(rng.randi_range(0, last), 0, last));
        std::swap(candidates[i - 1], candidates[j]);
    }
    // The minimum makes this resize only ever shrink the list; growing it would add zeros, which
    // would be read as boss 0.
    candidates.resize(std::min(candidates.size(), OFFERED_BOSSES));
    _boss_indices = std::move(candidates);
}

// Draws four items per boss, the primary pair and then the secondary, so three bosses take twelve
// draws. The secondary pairs are drawn even when nobody alternates, and the order matters because
// the draws come from the run's seeded generator.
void ChooseBossDialog::draw_items() {
    std::vector<int> drawn;
    // The list is shared by all the bosses: each draw is told of every earlier one. Classes from
    // the stats pool may still repeat, since the draw does not filter those.
    auto draw_one = [&drawn] {
        const int id = RoomUtils::get_random_item(Items::ALL_RARITY_POOL, 0, drawn);
        drawn.push_back(id);
        return id;
    };
    for (size_t index = 0; index < _boss_indices.size(); ++index) {
        ItemPair items{};
        ItemPair secondary{};
        for (int& id : items) id = draw_one();
        for (int& id : secondary) id = draw_one();
        _boss_item_ids.push_back(items);
        _boss_secondary_item_ids.push_back(secondary);
    }
}

void ChooseBossDialog::_update_button_display(int player_number) { ok_button_->update_button_display(player_number); }

void ChooseBossDialog::_on_action_pressed(Action action, int /*player_number*/) {
    // Marked as handled before the checks below, so actions without a case here, and those
    // arriving after closing, are consumed too.
    if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    if (closed_) return;
    switch (action) {
        case Action::interaction: choose_boss(); break;
        case Action::menu_left:
        case Action::touch_menu_left_1: move(-1); break;
        case Action::menu_right:
        case Action::touch_menu_right_1: move(1); break;
        default: break;
    }
}

void ChooseBossDialog::select_frame(int index) {
    // Rejects frames without a boss, so while any boss is offered the selection stays a valid
    // index into the three parallel lists.
    if (closed_ || index < 0 || index >= static_cast<int>(_boss_indices.size())) return;
    _selected_boss_idx = index;
    sounds().play_interaction();
    mark_selected_frame();
}

void ChooseBossDialog::move(int step) {
    const int count = static_cast<int>(_boss_indices.size());
    if (count == 0) return;
    // Wraps at both ends. From 0 with step -1 and three bosses, -1 % 3 is -1 in C++, adding 3
    // gives 2, and the last remainder keeps 2. From 2 with step 1, the result is 0.
    select_frame(((_selected_boss_idx + step) % count + count) % count);
}

void ChooseBossDialog::mark_selected_frame() {
    for (size_t index = 0; index < OFFERED_BOSSES; ++index) {
        frames_[index]->set_is_selected(static_cast<int>(index) == _selected_boss_idx);
    }
}

void ChooseBossDialog::show_items() {
    // Both conditions are needed: the secondary pairs show only while the timer that switches them
    // back exists.
    const bool secondary = _display_secondary_items && _alternating_timer;
    for (size_t index = 0; index < _boss_indices.size(); ++index) {
        const ItemPair& pair = secondary ? _boss_secondary_item_ids[index] : _boss_item_ids[index];
        frames_[index]->show_items(pair[0], pair[1]);
    }
}

void ChooseBossDialog::_on_alternating_timer_timeout() {
    if (!_alternating_timer) return;
    // Checked again at each timeout. Once nobody holds the item, the timer is dropped and the
    // display returns to the primary pairs for good.
    if (!any_player_alterns_items()) {
        _alternating_timer->stop();
        _alternating_timer->queue_free();
        _alternating_timer = nullptr;
        _display_secondary_items = false;
    } else {
        _display_secondary_items = !_display_secondary_items;
    }
    show_items();
}

void ChooseBossDialog::choose_boss() {
    if (closed_) return;
    sounds().play_interaction();
    // With no bosses the index is still 0, and 0 < 0 is false, so nothing is read from the empty
    // lists.
    const bool chosen = _selected_boss_idx < static_cast<int>(_boss_indices.size());
    if (chosen) {
        const auto selected = static_cast<size_t>(_selected_boss_idx);
        GameState& state = game().state;
        const int64_t boss_index = _boss_indices[selected];
        state.boss_rush_selected_boss_index = boss_index;
        const ItemPair& items = _boss_item_ids[selected];
        const ItemPair& secondary = _boss_secondary_item_ids[selected];
        // Both pairs are saved whichever one is on display; GenericItemRoom reads them back to set
        // up its pedestals.
        state.boss_rush_selected_boss_item_ids.assign(items.begin(), items.end());
        state.boss_rush_selected_boss_secondary_item_ids.assign(secondary.begin(), secondary.end());
        auto& defeated = state.boss_rush_defeated_boss_indices;
        // Entered at the moment of choice, so the next draw_bosses() leaves this boss out. The
        // search keeps an index from being listed twice.
        if (std::find(defeated.begin(), defeated.end(), boss_index) == defeated.end()) defeated.push_back(boss_index);
    }
    // Closing comes before the door signal, so the pause hold has already been given up when the
    // door's listeners run.
    close();
    // With nothing offered there is no boss to go to: the door can be asked again.
    if (chosen) event_bus().anim_open_door.emit(nullptr);
}

// Also reached from ready() by a refused dialog, which has not joined the group, held the pause or
// made a timer. Setting closed_ first makes late clicks and actions do nothing while deletion is
// pending.
void ChooseBossDialog::close() {
    closed_ = true;
    remove_from_group(std::string(GROUP));
    pause_ = PauseHold();
    if (_alternating_timer) {
        _alternating_timer->stop();
        _alternating_timer->queue_free();
        _alternating_timer = nullptr;
    }
    // The dialog comes in a layer of its own, which goes with it.
    if (auto* layer = dynamic_cast<CanvasLayer*>(get_parent())) {
        layer->queue_free();
    } else {
        queue_free();
    }
}

void ChooseBossDialog::draw(Canvas& canvas) {
    // Painted back to front: a dimming sheet over the whole screen, the panel's fill, then its
    // outline, 3 units wide.
    canvas.draw_rect(Rect2({}, SCREEN), Color(0.0f, 0.0f, 0.0f, 0.55f));
    canvas.draw_rect(PANEL, Color(0.06f, 0.05f, 0.1f, 0.95f));
    canvas.draw_rect(PANEL, Color(0.8f, 0.7f, 1.0f, 0.8f), false, 3.0f);
}

}  // namespace qv
