/*
 * Turns seeded random draws and the state of the current room into key, mouse and pad events, one
 * batch per tick(). A tick first ends the taps of the one before, lets pads come and go, picks a
 * goal for the first player, then steers, taps and drives the pads. The senders remember what is
 * held and pass on changes only, and let_go() uses that same record to undo everything. All draws
 * come from one generator, so adding, skipping or reordering a draw changes the whole run after
 * it.
 */
#include "support/soak_bot.hpp"

#include <limits>
#include <string>

#include "battlefield/battlefield.hpp"
#include "battlefield/objects/door.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/display.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "support/room_harness.hpp"

namespace qv::test {

namespace {
constexpr Key MOVE_KEYS[] = {Key::a, Key::d, Key::w, Key::s};
// Keys a player mashes now and then: dash, bomb, activable, single use, interaction, pause.
constexpr Key ACTION_KEYS[] = {Key::space, Key::q, Key::left_shift, Key::left_ctrl, Key::e, Key::escape};
// How often each of them is pressed, per frame.
constexpr double ACTION_CHANCES[] = {1.0 / 90, 1.0 / 400, 1.0 / 300, 1.0 / 600, 1.0 / 40, 1.0 / 1500};
constexpr JoyButton PAD_ACTIONS[] = {JoyButton::right_shoulder, JoyButton::left_shoulder, JoyButton::y,
                                     JoyButton::b,              JoyButton::a,             JoyButton::start,
                                     JoyButton::back};
}  // namespace

// Input is fetched once and kept by reference, so the room and its tree must outlive the bot: the
// destructor still sends releases through it.
SoakBot::SoakBot(RoomHarness& room, uint64_t seed) : room_(room), input_(room.tree().system<Input>()), rng_(seed) {}

SoakBot::~SoakBot() { let_go(); }

// Null whenever the current scene is not a battlefield, a menu for example; callers check for
// that.
Battlefield* SoakBot::arena() const { return dynamic_cast<Battlefield*>(room_.tree().current_scene()); }

Player* SoakBot::first_player() const {
    Battlefield* room = arena();
    if (!room) return nullptr;
    for (const WeakRef<Player>& entry : room->players) {
        if (Player* player = entry.get()) return player;
    }
    return nullptr;
}

// Enemies that are gone, outside the tree or out of hit points don't count. On equal distances the
// earlier entry wins.
Enemy* SoakBot::nearest_enemy(Vec2 from) const {
    Battlefield* room = arena();
    if (!room) return nullptr;
    Enemy* best = nullptr;
    float best_distance = std::numeric_limits<float>::max();
    for (const WeakRef<Enemy>& entry : room->enemies) {
        Enemy* enemy = entry.get();
        if (!enemy || !enemy->is_inside_tree() || enemy->hit_points <= 0) continue;
        const float distance = (enemy->get_global_position() - from).length();
        if (distance < best_distance) {
            best = enemy;
            best_distance = distance;
        }
    }
    return best;
}

bool SoakBot::chance(double per_frame) { return rng_.randf() < per_frame; }

// An event goes out only when the state changes, so steer_keys() can call this each frame without
// repeating presses.
void SoakBot::key(Key which, bool down) {
    bool& held = keys_[static_cast<size_t>(which) & 0xff];
    if (held == down) return;
    held = down;
    input_.handle_key(which, down);
}

// The key stays down until the next tick() releases it. There are four slots, and further taps in
// the same tick are dropped before any press, so no key is left down without a slot.
void SoakBot::tap(Key which) {
    if (tapped_count_ >= static_cast<int>(tapped_.size())) return;
    key(which, true);
    tapped_[static_cast<size_t>(tapped_count_++)] = which;
}

// Offsets of 4 or less on an axis release both of its keys, which stops jitter around the goal:
// (30, -2) holds only d, and a zero vector lets go of all four.
void SoakBot::steer_keys(Vec2 direction) {
    key(Key::a, direction.x < -4.0f);
    key(Key::d, direction.x > 4.0f);
    key(Key::w, direction.y < -4.0f);
    key(Key::s, direction.y > 4.0f);
}

// Input takes screen positions, so the world point goes through the canvas transform first. Motion
// is sent on every call, the button only when firing changes.
void SoakBot::aim_mouse(Vec2 world_target, bool firing) {
    const Vec2 screen = world_canvas_transform(room_.tree(), Display::LOGICAL_SIZE).xform(world_target);
    input_.handle_mouse_motion(screen, {});
    if (firing != mouse_held_) input_.handle_mouse_button(MouseButton::left, firing, screen);
    mouse_held_ = firing;
}

void SoakBot::pad_button(Pad& pad, JoyButton button, bool down) {
    bool& held = pad.held[static_cast<size_t>(button)];
    if (held == down) return;
    held = down;
    input_.handle_pad_button(pad.id, button, down);
}

void SoakBot::drive_pad(Pad& pad, Vec2 from) {
    // Both numbers are drawn even when an enemy replaces them; they remain the aim only if that
    // enemy is within 1 unit, where the direction would mean little.
    Vec2 toward{static_cast<float>(rng_.randf() * 2.0 - 1.0), static_cast<float>(rng_.randf() * 2.0 - 1.0)};
    if (Enemy* target = nearest_enemy(from)) {
        const Vec2 offset = target->get_global_position() - from;
        if (offset.length() > 1.0f) toward = offset.normalized();
        input_.handle_pad_axis(pad.id, JoyAxis::right_x, toward.x);
        input_.handle_pad_axis(pad.id, JoyAxis::right_y, toward.y);
    } else if (chance(0.1)) {
        input_.handle_pad_axis(pad.id, JoyAxis::right_x, 0.0f);
        input_.handle_pad_axis(pad.id, JoyAxis::right_y, 0.0f);
    }
    if (chance(0.05)) {
        input_.handle_pad_axis(pad.id, JoyAxis::left_x, static_cast<float>(rng_.randf() * 2.0 - 1.0));
        input_.handle_pad_axis(pad.id, JoyAxis::left_y, static_cast<float>(rng_.randf() * 2.0 - 1.0));
    }
    for (JoyButton button : PAD_ACTIONS) {
        const bool held = pad.held[static_cast<size_t>(button)];
        if (held) {
            // A press lasts a little over three frames on average (1 / 0.3).
            if (chance(0.3)) pad_button(pad, button, false);
        } else if (chance(button == JoyButton::start || button == JoyButton::back ? 1.0 / 3000 : 1.0 / 120)) {
            pad_button(pad, button, true);
        }
    }
}

void SoakBot::tick() {
    ++frame_;
    // Releases come before any new tap: key() would swallow a second press of a key it still
    // records as down.
    for (int i = 0; i < tapped_count_; ++i) key(tapped_[static_cast<size_t>(i)], false);
    tapped_count_ = 0;

    // Pads join and leave at random moments.
    for (Pad& pad : pads_) {
        if (!pad.connected && chance(1.0 / 1800)) {
            // A fresh Pad forgets the buttons of the last connection, and the id counts on, so no
            // id is used twice.
            pad = Pad{};
            pad.connected = true;
            pad.id = next_pad_id_++;
            input_.handle_pad_connected(pad.id, "Xbox Wireless Controller");
        } else if (pad.connected && chance(1.0 / 2400)) {
            input_.handle_pad_disconnected(pad.id);
            pad = Pad{};
        }
    }

    Player* me = first_player();
    // Without a player both position and goal are zero, so steering releases the movement keys.
    const Vec2 at = me ? me->get_global_position() : Vec2{};
    Vec2 goal = at;
    Enemy* target = me ? nearest_enemy(at) : nullptr;
    Battlefield* room = arena();
    if (target) {
        const Vec2 away = at - target->get_global_position();
        // Closer than 170 the goal is mirrored away from the enemy: player at x 100 and enemy at
        // 200 give away -100 and goal 0, so the bot backs off to the left.
        goal = away.length() < 170.0f ? at + away : target->get_global_position();
        // Fire is let go in about one frame of fifty, so the button is also pressed anew during a
        // fight.
        aim_mouse(target->get_global_position(), !chance(0.02));
    } else {
        if (mouse_held_) aim_mouse(at, false);
        if (room && room->is_battle_finished) {
            // Either door that leads somewhere, for a while each.
            const size_t first = static_cast<size_t>(frame_ / 1200 % 2);
            for (size_t i = 0; i < room->doors.size(); ++i) {
                const auto& slot = room->doors[(first + i) % room->doors.size()];
                Door* door = slot.node.get();
                if (!door || !slot.usable || !door->is_visible()) continue;
                goal = door->get_global_position() + Vec2{0.0f, 40.0f};
                break;
            }
        }
    }

    // Wandering overrides the goal but not the aim. The tick that draws a new walk leaves the
    // movement keys as they were.
    if (wander_frames_ > 0) {
        --wander_frames_;
        steer_keys(wander_);
    } else if (chance(1.0 / 200)) {
        wander_frames_ = static_cast<int>(rng_.randi() % 60);
        wander_ = {static_cast<float>(rng_.randf() * 200.0 - 100.0), static_cast<float>(rng_.randf() * 200.0 - 100.0)};
    } else {
        steer_keys(goal - at);
    }

    for (size_t i = 0; i < std::size(ACTION_KEYS); ++i) {
        if (chance(ACTION_CHANCES[i])) tap(ACTION_KEYS[i]);
    }
    // Menus and dialogs: now and then a confirm, a cancel or a step along.
    if ((!me || room_.tree().is_paused()) && chance(1.0 / 30)) {
        constexpr Key MENU_KEYS[] = {Key::enter, Key::escape, Key::up, Key::down, Key::left, Key::right};
        tap(MENU_KEYS[rng_.randi() % std::size(MENU_KEYS)]);
    }

    for (Pad& pad : pads_) {
        if (pad.connected) drive_pad(pad, at);
    }
}

// Also leaves the records empty, so a second call sends nothing and tick() may go on afterwards.
void SoakBot::let_go() {
    for (int i = 0; i < tapped_count_; ++i) key(tapped_[static_cast<size_t>(i)], false);
    tapped_count_ = 0;
    for (Key which : MOVE_KEYS) key(which, false);
    for (Key which : ACTION_KEYS) key(which, false);
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i]) key(static_cast<Key>(i), false);
    }
    if (mouse_held_) input_.handle_mouse_button(MouseButton::left, false, {});
    mouse_held_ = false;
    for (Pad& pad : pads_) {
        if (pad.connected) input_.handle_pad_disconnected(pad.id);
        pad = Pad{};
    }
}

// Draws from the same generator as tick(), so when and how often it is called is part of the
// replay.
bool SoakBot::wants_restart() { return chance(1.0 / 7200); }

}  // namespace qv::test
