/*
 * Turns joypad events into two lists that the queries read: inputed_joypads holds devices that
 * have sent an event, and player_joypads gives each its player number by position. attach must
 * come first, since it hooks up both event sources. on_input_ then fills the lists and
 * on_joy_connection_changed_ takes devices out. A joypad unplugged during a run keeps its slot but
 * leaves inputed_joypads, so its player reads as keyboard and mouse until it sends an event again.
 */
#include "services/input_helper.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine/input/input.hpp"
#include "engine/platform/os.hpp"
#include "engine/scene/scene_tree.hpp"
#include "services/game.hpp"
#include "utils/tree_hook.hpp"

namespace qv {

namespace {

struct JoypadFamilyRow {
    std::array<std::string_view, 6> name_parts;
    JoypadType type;
};

// Parts of the lower-cased joypad name; the first matching row wins.
constexpr JoypadFamilyRow JOYPAD_FAMILIES[] = {
    {{"nintendo", "switch", "snes", "joy-con"}, JoypadType::NINTENDO},
    {{"xbox", "x360", "xinput"}, JoypadType::XBOX},
    {{"ps", "sony", "dualsense", "dualshock", "powera core controller", "nacon revolution unlimited pro controller"},
     JoypadType::PLAYSTATION},
};

constexpr std::string_view CANCEL_ACTION = "cancel";

bool contains(const std::vector<int>& list, int device) {
    return std::find(list.begin(), list.end(), device) != list.end();
}

// Position in the list, or -1.
int position_of(const std::vector<int>& list, int device) {
    auto it = std::find(list.begin(), list.end(), device);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

InputHelper::InputHelper(const Game& game) : game_(game) {}

void InputHelper::attach(SceneTree& tree) {
    // A second call while the node lives would handle each event twice.
    if (hook_) return;
    // Pausable: joypad events are not tracked while the world is paused.
    auto hook = make_node<TreeHook>("InputHelper", *this);
    hook->on_input = [this](const InputEvent& event) { on_input_(event); };
    hook_ = tree.root().add_child(std::move(hook));
    // Input reaches the newest nodes first: placed first, it sees an event after every screen and player.
    tree.root().move_child(hook_.get(), 0);
    tree.system<Input>().joy_connection_changed.connect(this, &InputHelper::on_joy_connection_changed_);
}

// Null before attach, or once the hook node has left the tree, so callers check it each time.
Input* InputHelper::input_() const {
    TreeHook* hook = hook_.get();
    SceneTree* tree = hook ? hook->get_tree() : nullptr;
    return tree ? tree->find_system<Input>() : nullptr;
}

bool InputHelper::is_mobile() {
    std::string platform = OS::get_name();
    return platform == "Android" || platform == "iOS";
}

// On a phone, the first joypad event ends touch mode; it returns when the last used joypad
// disconnects.
bool InputHelper::is_in_touch_mode() const { return inputed_joypads.empty() && is_mobile(); }

// With player_joypads {2, 0}, device 0 is player 2; an unmapped device, or the keyboard, counts as
// player 1.
int InputHelper::get_player_number_for_device(int device) const {
    int position = position_of(player_joypads, device);
    return position < 0 ? 1 : position + 1;
}

int InputHelper::get_player_number_for_event(const InputEvent& event) const {
    return event.is_joypad() ? get_player_number_for_device(event.device) : 1;
}

int InputHelper::get_joypad_device_for_player_number(int player_number) const {
    if (player_number < 1 || player_number > static_cast<int>(player_joypads.size())) return KEYBOARD_MOUSE_DEVICE;
    int device = player_joypads[static_cast<size_t>(player_number - 1)];
    return contains(inputed_joypads, device) ? device : KEYBOARD_MOUSE_DEVICE;
}

// Matches by address, so the player must be an element of the game's own list; a copy gets the
// keyboard device.
int InputHelper::get_joypad_device_for_player(const PlayerState& player) const {
    const auto& players = game_.state.players;
    for (size_t i = 0; i < players.size(); ++i) {
        if (&players[i] == &player) return get_joypad_device_for_player_number(static_cast<int>(i) + 1);
    }
    return KEYBOARD_MOUSE_DEVICE;
}

JoypadType InputHelper::get_type_for(int player_number) const {
    if (is_in_touch_mode()) return JoypadType::TOUCH;
    int device = get_joypad_device_for_player_number(player_number);
    if (device == KEYBOARD_MOUSE_DEVICE) return JoypadType::KEYBOARD;
    Input* input = input_();
    return get_type_for_joypad_name(input ? input->get_joy_name(device) : std::string());
}

JoypadType InputHelper::get_type_for_joypad_name(std::string_view name) {
    std::string lower = ascii_lower(name);
    for (const JoypadFamilyRow& row : JOYPAD_FAMILIES) {
        for (std::string_view part : row.name_parts) {
            // Rows with fewer than six parts are padded with empty views, and an empty part would
            // be found in any name.
            if (!part.empty() && lower.find(part) != std::string::npos) return row.type;
        }
    }
    return JoypadType::UNINDENTIFIED;
}

void InputHelper::on_input_(const InputEvent& event) {
    if (!event.is_joypad() || event.device == KEYBOARD_MOUSE_DEVICE) return;
    Input* input = input_();
    // An event from a joypad already gone must not put it back in the lists.
    if (!input || !input->is_joy_connected(event.device)) return;
    int device = event.device;

    bool is_new = !contains(inputed_joypads, device);
    if (is_new) inputed_joypads.push_back(device);

    bool cancel_pressed = event.is_action_pressed(CANCEL_ACTION);
    int position = position_of(player_joypads, device);
    if (accept_new_player && cancel_pressed && position > 0) {
        // Player 1's joypad never leaves this way.
        player_joypads.erase(player_joypads.begin() + position);
        player_joypad_removed.emit();
    } else if ((accept_new_player || player_joypads.size() < game_.state.players.size()) && position < 0 &&
               !cancel_pressed && !event.is_action_released(CANCEL_ACTION)) {
        // Outside free joining, a joypad may still fill a slot while fewer are mapped than there
        // are players. Both edges of cancel are excluded: without the release check, letting go of
        // the button that just removed a joypad would add it again.
        player_joypads.push_back(device);
        player_joypad_added.emit();
    }

    // Sent last, so listeners find both lists already updated.
    if (is_new) inputed_joypads_changed.emit(false, device);
}

void InputHelper::on_joy_connection_changed_(int device, bool connected) {
    // A new connection changes nothing here; a joypad counts from its first event.
    if (connected) return;
    if (int position = position_of(inputed_joypads, device); position >= 0) {
        inputed_joypads.erase(inputed_joypads.begin() + position);
        inputed_joypads_changed.emit(true, device);
    }
    if (!accept_new_player) return;
    // During a run the mapping is kept: the player reads keyboard and mouse until the pad is back.
    if (int position = position_of(player_joypads, device); position >= 0) {
        player_joypads.erase(player_joypads.begin() + position);
        player_joypad_removed.emit();
    }
}

}  // namespace qv
