#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/lifetime.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Game;
class Input;
class SceneTree;
class TreeHook;
struct InputEvent;
struct PlayerState;

// The family of device a player holds, for the button pictures.
enum class JoypadType { TOUCH, KEYBOARD, XBOX, PLAYSTATION, NINTENDO, UNINDENTIFIED };

// Which joypads have been used, which one belongs to which player number (1 to 4), and whether
// the game is in touch mode. Device -1 is the keyboard and mouse; joypads are 0 and up. Joypad
// events are tracked while the world runs; disconnections at any time. Nothing here is saved.
class InputHelper : public Lifetime {
public:
    static constexpr int KEYBOARD_MOUSE_DEVICE = -1;

    explicit InputHelper(const Game& game);

    // Whether joypads may join and leave the player mapping freely (off during a run).
    bool accept_new_player = true;
    // Connected joypads that sent at least one event, in the order of their first event.
    std::vector<int> inputed_joypads;
    // The joypad of each player slot: position + 1 is the player number.
    std::vector<int> player_joypads;

    // is_disconnection, device.
    Signal<bool, int> inputed_joypads_changed;
    Signal<> player_joypad_added;
    Signal<> player_joypad_removed;

    // Takes its place in the tree, after the screens and players in the order events reach them.
    void attach(SceneTree& tree);

    static bool is_mobile();
    bool is_in_touch_mode() const;
    int get_player_number_for_device(int device) const;
    int get_player_number_for_event(const InputEvent& event) const;
    // -1 when that player has no joypad that is still in use.
    int get_joypad_device_for_player_number(int player_number) const;
    int get_joypad_device_for_player(const PlayerState& player) const;
    JoypadType get_type_for(int player_number) const;

    // The family a joypad's name tells, first matching row winning.
    static JoypadType get_type_for_joypad_name(std::string_view name);

private:
    void on_input_(const InputEvent& event);
    void on_joy_connection_changed_(int device, bool connected);
    Input* input_() const;

    const Game& game_;
    WeakRef<TreeHook> hook_;
};

}  // namespace qv
