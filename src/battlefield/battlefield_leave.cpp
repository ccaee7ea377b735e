// The ways out of a room: a door into the next one, the end of the run (lost or won), the held
// restart; and the dialogs rooms open on their way.

#include <memory>
#include <utility>

#include "battlefield/battlefield.hpp"
#include "battlefield/hud/battlefield_hud.hpp"
#include "battlefield/game_over.hpp"
#include "battlefield/objects/door.hpp"
#include "battlefield/room_music.hpp"
#include "battlefield/shake_camera.hpp"
#include "engine/input/input.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "menus/progress_indication.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/scene_transition.hpp"
#include "services/services.hpp"

namespace qv {

// Doors.

void Battlefield::_init_doors() {
    // Both slots are filled from the saved state, index 0 left and index 1 right. A slot of type
    // none is hidden and its saved protection is dropped, so a hidden door carries no lock.
    const GameState& state = game().state;
    const RoomType types[] = {state.left_door_type, state.right_door_type};
    const DoorProtection protections[] = {state.left_door_protection, state.right_door_protection};
    for (size_t side = 0; side < doors.size(); ++side) {
        DoorSlot& door = doors[side];
        door.type = types[side];
        door.visible = door.type != RoomType::none;
        door.protection = door.visible ? protections[side] : DoorProtection::none;
        // The node is made only when the slot has none, so a second call, as after a reroll,
        // updates the same two doors in place instead of stacking new ones.
        if (!door.node) {
            auto node = make_node<Door>();
            node->set_position(DOOR_POSITIONS[side]);
            door.node = entities_->add_child(std::move(node));
        }
        door.node->set_door_type(door.type);
        door.node->set_door_protection(door.protection);
    }
}

// New types go into the saved state first, then _init_doors copies them to the slots and nodes.
// Before the end of the battle that is all, since the doors are not yet open to anyone.
void Battlefield::_reroll_all_doors() {
    game().generate_doors_for_current_room(true);
    _init_doors();
    if (!is_battle_finished) return;
    // New doors after the battle are as open to the players as the old ones were.
    for (DoorSlot& door : doors) {
        // Visibility may have changed with the reroll: a side that is now none must stop being
        // usable, and one that has just appeared must become so.
        door.usable = door.visible;
        Door* node = door.node.get();
        if (node && door.visible) node->allow_interaction();
    }
}

// A weak entry whose player is gone counts as dead, so an empty list or one of stale entries gives
// false.
bool Battlefield::_has_alive_player() const {
    for (const WeakRef<Player>& entry : players) {
        const Player* player = entry.get();
        if (player && !player->is_really_dead()) return true;
    }
    return false;
}

// At once, without the heads-up display's own fade.
void Battlefield::hide_hud() { hud_->set_visible(false); }

bool Battlefield::is_hud_visible() const { return hud_->is_visible(); }

// Zoom and position run side by side for the same time, so the camera arrives just as it finishes
// zooming. The tween is returned so that the caller can await its end.
std::shared_ptr<Tween> Battlefield::zoom_camera_to(Vec2 position, bool while_paused) {
    auto tween = create_tween();
    // The end of a run zooms while the tree is held paused; without this mode the tween would
    // stand still and the coroutine awaiting it would never go on.
    if (while_paused) tween->set_pause_mode(Tween::PauseMode::process);
    tween->set_parallel(true);
    tween->set_trans(Trans::quad).set_ease(Ease::in_out);
    ShakeCamera* camera = camera_;
    tween->tween_property<Vec2>(
        camera, [camera] { return camera->get_zoom(); }, [camera](Vec2 zoom) { camera->set_zoom(zoom); },
        Vec2{static_cast<float>(LEAVING_ZOOM), static_cast<float>(LEAVING_ZOOM)}, LEAVING_CAMERA_SECONDS);
    tween->tween_property<Vec2>(
        camera, [camera] { return camera->get_position(); }, [camera](Vec2 at) { camera->set_position(at); },
        position, LEAVING_CAMERA_SECONDS);
    return tween;
}

// Called with null it takes the right door, doors[1]. The is_leaving_ flag, shared with _quit_run
// and restart_run, lets only the first way out run.
void Battlefield::_anim_open_door(Door* door) {
    // A last player who falls on spikes stays in the room.
    if (is_leaving_ || !_has_alive_player()) return;
    if (!door) door = doors[1].node.get();
    if (!door) return;
    is_leaving_ = true;
    // The type and position are read now and passed by value, so the coroutine does not need the
    // door afterwards. The position is made local to the battlefield, as the camera's target is.
    start(leave_through_door_(door->get_door_type(), to_local(door->get_global_position())));
}

Task Battlefield::leave_through_door_(RoomType door_type, Vec2 door_position) {
    hide_hud();
    event_bus().hide_touch_controls.emit();
    leaving_tween_ = zoom_camera_to(door_position, false);
    co_await leaving_tween_->finished;

    GameState& state = game().state;
    for (size_t index = 0; index < state.players.size(); ++index) {
        PlayerState& record = state.players[index];
        // An id of 0 means no activable item. Those that recharge with time start the next room
        // with one charge; an item needing 0 seconds keeps the charges it had.
        if (record.activable_item_id > 0) {
            // The player's own object knows how it recharges; a fresh one answers for a record
            // whose player is gone.
            Player* player = index < players.size() ? players[index].get() : nullptr;
            BaseItem* item = player ? player->activable_item.get() : nullptr;
            std::unique_ptr<BaseItem> fresh;
            // The player's object is used only if it is still the item on record. Otherwise a
            // fresh one is made just to read its recharge time, and it is freed at the end of this
            // pass.
            if (!item || item->get_id() != record.activable_item_id) {
                fresh = create_item(record.activable_item_id);
                item = fresh.get();
            }
            if (item && item->needed_seconds_to_recharge > 0) record.activable_item_charges = 1;
        }
        if (record.has_item(item_id_v<SelfRepairingShieldItem>)) record.add_shield();
    }
    // The level must advance before the scene changes, because the next battlefield builds its
    // doors, enemies and music from this state.
    game().set_next_level(door_type);
    scene_transition().change_scene(SceneType::battlefield,
                                    door_type == RoomType::start ? TransitionType::slow_dissolve : TransitionType::dissolve);
}

// The end of a run.

void Battlefield::_player_death(Vec2 position) {
    // With two players the first death does nothing here; the second finds nobody alive and ends
    // the run at the place of that death.
    if (!_has_alive_player()) _game_over(position);
}

void Battlefield::_game_over(Vec2 position) { _quit_run(true, position); }

void Battlefield::_finish_run() { _quit_run(false, rewards_position); }

// Won and lost runs share this path and differ in the zoom target and the panel's title. The guard
// makes a second death, or a death after the win, harmless to the sequence already started.
void Battlefield::_quit_run(bool is_game_over, Vec2 zoom_position) {
    if (is_leaving_) return;
    is_leaving_ = true;
    game().quit_run();
    play_room_music(RoomMusic::main_menu);
    // The hold is kept in a member so that the pause outlasts this call and covers the zoom and
    // the panel.
    quit_pause_ = get_tree()->hold_pause();
    start(quit_run_(is_game_over, zoom_position));
}

Task Battlefield::quit_run_(bool is_game_over, Vec2 zoom_position) {
    hide_hud();
    leaving_tween_ = zoom_camera_to(zoom_position, true);
    co_await leaving_tween_->finished;

    GameOver& panel = *game_over_;
    // Only a won run changes the title; a lost one shows the title the panel already has.
    if (!is_game_over) panel.set_title(GameOver::WON_TITLE);
    panel.set_run_souls(game().state.run_souls);
    panel.progress_indication().update_display();
    Node2D* content = &panel.content();
    Node2D* texts = &panel.texts();
    // Made transparent before the panel is shown, or it would flash at full strength for a frame
    // ahead of the fade.
    content->set_modulate(Color::TRANSPARENT);
    panel.set_visible(true);
    // The steps of this tween run one after another: the content fades in, holds, then only the
    // texts fade out, leaving the rest of the panel up for the scene's own dissolve.
    panel_tween_ = create_tween();
    panel_tween_->set_pause_mode(Tween::PauseMode::process);
    panel_tween_->tween_property<Color>(
        content, [content] { return content->get_modulate(); }, [content](Color c) { content->set_modulate(c); },
        Color::WHITE, PANEL_FADE_IN_SECONDS);
    panel_tween_->tween_interval(PANEL_HOLD_SECONDS);
    panel_tween_->tween_property<Color>(
        texts, [texts] { return texts->get_modulate(); }, [texts](Color c) { texts->set_modulate(c); },
        Color::TRANSPARENT, PANEL_FADE_OUT_SECONDS);
    co_await panel_tween_->finished;
    scene_transition().change_scene(SceneType::main_menu, TransitionType::slow_dissolve);
}

// The held restart.

void Battlefield::process(double delta) {
    if (start_ != Start::room) return;
    const Input* input = get_tree()->find_system<Input>();
    if (!input || !input->is_action_pressed("reset")) {
        // Letting go at any moment starts the count again, so short presses never add up to a
        // restart.
        reset_key_press_duration_ = 0.0;
        return;
    }
    reset_key_press_duration_ += delta;
    if (reset_key_press_duration_ > RESET_HOLD_SECONDS) {
        // Setting the count to RESET_FIRED marks this hold as spent; it is put back to zero when
        // the key is released.
        reset_key_press_duration_ = RESET_FIRED;
        restart_run();
    }
}

void Battlefield::restart_run() {
    // A hold completed while a door or the end of the run is already taking the players out is
    // ignored.
    if (is_leaving_) return;
    is_leaving_ = true;
    Game& run = game();
    run.start_new_run(run.state.initial_players);
    scene_transition().change_scene(SceneType::battlefield, TransitionType::slow_dissolve);
}

// Dialogs.

void Battlefield::_open_dialog(RoomDialog dialog, Player* player) {
    // The battlefield owns the dialog once it is added. When make returns nothing for this dialog,
    // nothing opens.
    if (auto made = dialogs.make(dialog, player)) add_child(std::move(made));
}

}  // namespace qv
