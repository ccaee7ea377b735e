/*
 * Acts for the person at the controls by feeding raw events to the tree's Input system. A pad has
 * two numbers: an id made up here and the device number Input answers with; callers use the device
 * number and pad_ids_ turns it back into the id. Players and enemies become children of the arena
 * and are also entered in its lists.
 */
#include "support/player_harness.hpp"

#include "engine/input/input.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"

namespace qv::test {

void RecordingEnemy::hurt(const EnemyHit& hit) {
    // Stored before the base class reacts, so the hit is logged whatever Enemy::hurt does with it.
    hits.push_back(hit);
    Enemy::hurt(hit);
}

Input& PlayerHarness::input() { return world_.tree().system<Input>(); }

Player* PlayerHarness::add_player(PlayerState record, Vec2 position) {
    auto& players = world_.services().game().state.players;
    // Checked before the push, so a fifth call returns null and leaves the records unchanged.
    if (players.size() >= 4) return nullptr;
    players.push_back(std::move(record));
    auto player = make_node<Player>();
    // Player numbers start at 1: the size after the push is the number of the record just added.
    player->state = PlayerStateHandle::for_player_number(static_cast<int>(players.size()));
    player->set_position(position);
    Player* placed = world_.arena().add_child(std::move(player));
    world_.arena().players.emplace_back(placed);
    return placed;
}

RecordingEnemy* PlayerHarness::add_enemy(Vec2 position, float radius) {
    auto enemy = make_node<RecordingEnemy>(radius);
    enemy->set_position(position);
    RecordingEnemy* placed = world_.arena().add_child(std::move(enemy));
    world_.arena().enemies.emplace_back(placed);
    return placed;
}

void PlayerHarness::press_key(Key key) { input().handle_key(key, true); }

void PlayerHarness::release_key(Key key) { input().handle_key(key, false); }

void PlayerHarness::move_mouse(Vec2 position) {
    // Worked out before the event is sent, while Input still holds the old position: from (100,
    // 50) to (130, 40) the motion is (30, -10).
    Vec2 relative = position - input().get_mouse_position();
    input().handle_mouse_motion(position, relative);
}

void PlayerHarness::press_mouse(Vec2 position) { input().handle_mouse_button(MouseButton::left, true, position); }

void PlayerHarness::release_mouse(Vec2 position) { input().handle_mouse_button(MouseButton::left, false, position); }

int PlayerHarness::connect_pad(const std::string& name) {
    // Ids count up from 100 and are not reused, so a pad connected again gets a new one.
    int64_t id = next_pad_id_++;
    int device = input().handle_pad_connected(id, name);
    pad_ids_[device] = id;
    return device;
}

int PlayerHarness::join_pad(const std::string& name) {
    int device = connect_pad(name);
    pad_button(device, JoyButton::x, true);
    pad_button(device, JoyButton::x, false);
    return device;
}

void PlayerHarness::disconnect_pad(int device) {
    // An unknown device is ignored here, whereas pad_axis() and pad_button() look it up with at(),
    // which throws for a device that was disconnected.
    if (auto found = pad_ids_.find(device); found != pad_ids_.end()) {
        input().handle_pad_disconnected(found->second);
        pad_ids_.erase(found);
    }
}

void PlayerHarness::pad_axis(int device, JoyAxis axis, float value) { input().handle_pad_axis(pad_ids_.at(device), axis, value); }

void PlayerHarness::pad_button(int device, JoyButton button, bool pressed) {
    input().handle_pad_button(pad_ids_.at(device), button, pressed);
}

}  // namespace qv::test
