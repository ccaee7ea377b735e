/*
 * Turns raw device input into events and polled action state. A handle_* call builds an
 * InputEvent; parse_input_event matches it to actions, records what each binding contributes
 * through set_source and refresh, and only then queues the event for the tree, so a node handling
 * it already polls the new state. An action keeps a list of its active sources, from which its
 * per-device slots are worked out, slot 0 covering every device. Presses and releases are stamped
 * with a frame counter, which after_process must advance once per frame for the just-pressed
 * queries to expire.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/default_bindings.hpp"
#include "engine/input/input_backend.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {
namespace {

// Stands for presses made by code. The type fills the top byte of the id, so this never equals a
// physical binding's id, and code and a key can hold one action independently.
constexpr InputBinding CODE_SOURCE{InputBinding::Type::action, 0, 0};

// Any negative device maps to slot 0, pad 0 to slot 1 and pad 15 to slot 16, the last one.
int slot_of(int device) { return device < 0 ? 0 : device + 1; }

}  // namespace

Input::Input(SceneTree& tree) : tree_(tree) { load_default_bindings(map_); }

Input::~Input() = default;

void Input::set_backend(InputBackend* backend) {
    backend_ = backend;
    // The pointer may have been hidden before a back end was attached, so the stored choice is
    // passed on now.
    if (backend_) backend_->set_pointer_visible(mouse_visible_);
}

void Input::handle_key(Key key, bool pressed, bool echo) {
    InputEvent event;
    event.type = InputEvent::Type::key;
    event.key = key;
    event.pressed = pressed;
    // A release is never a repeat: match_actions leaves the state alone for echoes, so the key
    // would stay held.
    event.echo = echo && pressed;
    parse_input_event(std::move(event));
}

void Input::handle_mouse_button(MouseButton button, bool pressed, Vec2 position) {
    // Stored before the event goes out, so a handler that polls the position gets this one.
    mouse_position_ = position;
    InputEvent event;
    event.type = InputEvent::Type::mouse_button;
    event.mouse_button = button;
    event.pressed = pressed;
    event.position = position;
    parse_input_event(std::move(event));
}

void Input::handle_mouse_motion(Vec2 position, Vec2 relative) {
    mouse_position_ = position;
    InputEvent event;
    event.type = InputEvent::Type::mouse_motion;
    event.position = position;
    event.relative = relative;
    parse_input_event(std::move(event));
}

// Gives the pad the smallest unconnected slot: with 0 and 1 in use and 0 unplugged, the next pad
// becomes 0. Announcing a connected pad again returns its number and emits nothing.
int Input::handle_pad_connected(int64_t pad_id, std::string name) {
    int known = device_of(pad_id);
    if (known >= 0) return known;
    int device = 0;
    while (device < static_cast<int>(pads_.size()) && pads_[device].connected) ++device;
    if (device >= MAX_PADS) return -1;
    // Slots are reused but never erased, so a device number stays a valid index into pads_.
    if (device == static_cast<int>(pads_.size())) pads_.emplace_back();
    pads_[device] = Pad{pad_id, std::move(name), true, {}, 0.0};
    joy_connection_changed.emit(device, true);
    return device;
}

void Input::handle_pad_disconnected(int64_t pad_id) {
    int device = device_of(pad_id);
    if (device < 0) return;
    // Done before the signal, so listeners already see the pad's actions released. No event is
    // sent for these releases; they show only in the polled state.
    release_device(device);
    pads_[device].connected = false;
    joy_connection_changed.emit(device, false);
}

void Input::handle_pad_button(int64_t pad_id, JoyButton button, bool pressed) {
    int device = device_of(pad_id);
    if (device < 0) return;  // a pad never announced is not ours to read
    InputEvent event;
    event.type = InputEvent::Type::joy_button;
    event.device = device;
    event.joy_button = button;
    event.pressed = pressed;
    parse_input_event(std::move(event));
}

void Input::handle_pad_axis(int64_t pad_id, JoyAxis axis, float value) {
    int device = device_of(pad_id);
    if (device < 0) return;
    InputEvent event;
    event.type = InputEvent::Type::joy_motion;
    event.device = device;
    event.joy_axis = axis;
    event.axis_value = std::clamp(value, -1.0f, 1.0f);
    parse_input_event(std::move(event));
}

void Input::handle_touch(int64_t finger_id, bool pressed, Vec2 position) {
    auto known = std::find(fingers_.begin(), fingers_.end(), finger_id);
    int index;
    if (pressed) {
        if (known != fingers_.end()) {
            index = static_cast<int>(known - fingers_.begin());
        } else {
            // The index is taken before push_back, which may invalidate the iterator; with no free
            // entry it equals the old size, where the new finger lands. If fingers 7 and 9 are
            // down and 7 lifts, finger 12 gets index 0 and 9 keeps index 1.
            auto free = std::find(fingers_.begin(), fingers_.end(), -1);
            index = static_cast<int>(free - fingers_.begin());
            if (free == fingers_.end()) fingers_.push_back(finger_id);
            else *free = finger_id;
        }
    } else {
        if (known == fingers_.end()) return;
        index = static_cast<int>(known - fingers_.begin());
        *known = -1;
    }
    InputEvent event;
    event.type = InputEvent::Type::screen_touch;
    event.finger_index = index;
    event.pressed = pressed;
    event.position = position;
    parse_input_event(std::move(event));
}

void Input::handle_drag(int64_t finger_id, Vec2 position, Vec2 relative) {
    auto known = std::find(fingers_.begin(), fingers_.end(), finger_id);
    if (known == fingers_.end()) return;
    InputEvent event;
    event.type = InputEvent::Type::screen_drag;
    event.finger_index = static_cast<int>(known - fingers_.begin());
    event.position = position;
    event.relative = relative;
    parse_input_event(std::move(event));
}

void Input::parse_input_event(InputEvent event) {
    // An event passed in with old matches would otherwise keep them beside the new ones.
    event.match_count = 0;
    switch (event.type) {
        case InputEvent::Type::key:
            match_actions(event, InputBinding::key(event.key), 0.0f);
            break;
        case InputEvent::Type::mouse_button: {
            uint32_t bit = 1u << static_cast<int>(event.mouse_button);
            mouse_buttons_ = event.pressed ? (mouse_buttons_ | bit) : (mouse_buttons_ & ~bit);
            match_actions(event, InputBinding::mouse(event.mouse_button), 0.0f);
            break;
        }
        case InputEvent::Type::joy_button:
            match_actions(event, InputBinding::pad(event.joy_button), 0.0f);
            break;
        case InputEvent::Type::joy_motion:
            // The sign given here decides nothing in match_actions, which reads the direction from
            // each binding.
            match_actions(event, InputBinding::axis(event.joy_axis, 1), event.axis_value);
            break;
        case InputEvent::Type::action: {
            int index = map_.find_index(event.action);
            // An unknown action changes no state, but the event is still sent, without matches.
            if (index < 0) break;
            float strength = event.pressed ? std::clamp(event.strength, 0.0f, 1.0f) : 0.0f;
            // The match views the map's name, not event.action: the event is moved later, and a
            // short string's characters move with it.
            event.add_match({map_.action(index).name, event.pressed, strength, strength});
            set_source(index, event.device, CODE_SOURCE.source_id(), event.pressed, strength, strength);
            break;
        }
        default: break;
    }
    send(std::move(event));
}

// Works out what the event means for each binding of its source. With left_y at -0.7, move_up
// (dead zone 0.25) is pressed with raw 0.7 and strength (0.7 - 0.25) / 0.75 = 0.6, while move_down
// gets a release with raw 0.
void Input::match_actions(InputEvent& event, const InputBinding& source, float value) {
    map_.for_each_binding_of(source, [&](int index, const InputBinding& binding) {
        const InputMap::Action& action = map_.action(index);
        bool pressed;
        float strength;
        float raw;
        if (binding.type == InputBinding::Type::joy_axis) {
            // The other half of the axis reads as a release, so swinging a stick across lets go.
            bool same_direction = value == 0.0f || (value < 0.0f) == (binding.axis_sign < 0);
            float magnitude = std::fabs(value);
            raw = same_direction ? magnitude : 0.0f;
            // With a dead zone of 0 a centred stick would pass the first comparison, hence the
            // test against zero.
            pressed = same_direction && magnitude >= action.deadzone && magnitude > 0.0f;
            // A dead zone of 1 leaves no span to divide by; a full push then counts as strength 1.
            float span = 1.0f - action.deadzone;
            strength = !pressed ? 0.0f : span <= 0.0f ? 1.0f : std::clamp((magnitude - action.deadzone) / span, 0.0f, 1.0f);
        } else {
            pressed = event.pressed;
            strength = raw = pressed ? 1.0f : 0.0f;
        }
        // Matches past MAX_ACTIONS are dropped from the event, but set_source still runs for them.
        event.add_match({action.name, pressed, strength, raw});
        // Repeats get a match, for callers that allow echoes, but leave the polled state as the
        // first press set it.
        if (!event.echo) set_source(index, event.device, binding.source_id(), pressed, strength, raw);
    });
}

// Adds, updates or removes one source of an action, then recomputes the slots it affects. If W and
// the pad's up button both hold move_up, releasing W removes only its own source and the action
// stays pressed.
void Input::set_source(int action, int device, uint32_t id, bool pressed, float strength, float raw_strength) {
    ActionState& state = state_at(action);
    auto it = std::find_if(state.sources.begin(), state.sources.end(),
                           [&](const Source& source) { return source.device == device && source.id == id; });
    // A stick inside the dead zone stays listed as unpressed, because get_vector needs its raw
    // value.
    if (!pressed && raw_strength <= 0.0f) {
        if (it != state.sources.end()) state.sources.erase(it);
    } else if (it != state.sources.end()) {
        it->pressed = pressed;
        it->strength = strength;
        it->raw_strength = raw_strength;
    } else {
        state.sources.push_back(Source{device, id, pressed, strength, raw_strength});
    }
    if (device >= 0) refresh(state, device);
    refresh(state, ALL_DEVICES);
}

// Rebuilds a slot from the sources: pressed if any is, with the largest strengths. A negative
// device takes in all of them.
void Input::refresh(ActionState& state, int device) {
    if (device >= MAX_PADS) return;
    DeviceState& slot = state.devices[static_cast<size_t>(slot_of(device))];
    bool pressed = false;
    float strength = 0.0f;
    float raw = 0.0f;
    for (const Source& source : state.sources) {
        if (device >= 0 && source.device != device) continue;
        pressed = pressed || source.pressed;
        strength = std::max(strength, source.strength);
        raw = std::max(raw, source.raw_strength);
    }
    // Only a change is stamped, so a second key on a held action is no new press. A tap within one
    // frame sets both stamps, and both just-queries answer true.
    if (pressed && !slot.pressed) slot.pressed_frame = frame_;
    if (!pressed && slot.pressed) slot.released_frame = frame_;
    slot.pressed = pressed;
    slot.strength = strength;
    slot.raw_strength = raw;
}

void Input::release_device(int device) {
    for (ActionState& state : actions_) {
        auto end = std::remove_if(state.sources.begin(), state.sources.end(),
                                  [device](const Source& source) { return source.device == device; });
        if (end == state.sources.end()) continue;
        state.sources.erase(end, state.sources.end());
        refresh(state, device);
        refresh(state, ALL_DEVICES);
    }
}

void Input::send(InputEvent event) {
    // Events raised while one is being sent (a touch button's action) follow it, never nest.
    outbox_.push_back(std::move(event));
    // A nested call returns with its event only queued, though its state change has already been
    // made; the outer loop delivers it.
    if (sending_) return;
    sending_ = true;
    while (!outbox_.empty()) {
        InputEvent next = std::move(outbox_.front());
        outbox_.pop_front();
        tree_.push_input(next);
    }
    sending_ = false;
}

int Input::device_of(int64_t pad_id) const {
    for (size_t device = 0; device < pads_.size(); ++device) {
        // An unplugged pad's slot keeps its old id, so the connected flag must be checked too.
        if (pads_[device].connected && pads_[device].id == pad_id) return static_cast<int>(device);
    }
    return -1;
}

Input::ActionState& Input::state_at(int action) {
    // Catches up with actions added to the map since the last call. Growing moves the states, so
    // no reference to one may be held across this.
    if (static_cast<size_t>(action) >= actions_.size()) actions_.resize(map_.action_count());
    return actions_[static_cast<size_t>(action)];
}

// Null means an unknown action, a device past the last pad number, or an action beyond the states
// made so far; the queries read it as released with strength 0.
const Input::DeviceState* Input::state_of(std::string_view action, int device) const {
    if (device >= MAX_PADS) return nullptr;
    int index = map_.find_index(action);
    if (index < 0 || static_cast<size_t>(index) >= actions_.size()) return nullptr;
    return &actions_[static_cast<size_t>(index)].devices[static_cast<size_t>(slot_of(device))];
}

bool Input::is_action_pressed(std::string_view action, int device) const {
    const DeviceState* state = state_of(action, device);
    return state && state->pressed;
}

bool Input::is_action_just_pressed(std::string_view action, int device) const {
    const DeviceState* state = state_of(action, device);
    // Stamps start at 0 and frame_ at 1, so nothing counts as just pressed at the start.
    return state && state->pressed_frame == frame_;
}

bool Input::is_action_just_released(std::string_view action, int device) const {
    const DeviceState* state = state_of(action, device);
    return state && state->released_frame == frame_;
}

float Input::get_action_strength(std::string_view action, int device) const {
    const DeviceState* state = state_of(action, device);
    return state ? state->strength : 0.0f;
}

float Input::get_action_raw_strength(std::string_view action, int device) const {
    const DeviceState* state = state_of(action, device);
    return state ? state->raw_strength : 0.0f;
}

// Uses raw strengths so that the dead zone applies to the length, not to each axis. With 0.25, a
// push of (0.3, 0.4) has length 0.5 and is scaled to length 0.25 / 0.75, about 0.33. Two keys
// giving (1, -1) are shortened to length 1.
Vec2 Input::get_vector(std::string_view negative_x, std::string_view positive_x, std::string_view negative_y,
                       std::string_view positive_y, int device, float deadzone) const {
    Vec2 vector{get_action_raw_strength(positive_x, device) - get_action_raw_strength(negative_x, device),
                get_action_raw_strength(positive_y, device) - get_action_raw_strength(negative_y, device)};
    if (deadzone < 0.0f) {
        deadzone = 0.25f * (map_.get_deadzone(negative_x) + map_.get_deadzone(positive_x) +
                            map_.get_deadzone(negative_y) + map_.get_deadzone(positive_y));
    }
    float length = vector.length();
    // Also guards the divisions below: past this point the length is above zero, and a dead zone
    // of 1 never reaches the last line.
    if (length <= deadzone) return {};
    if (length > 1.0f) return vector / length;
    return vector * ((length - deadzone) / (1.0f - deadzone) / length);
}

// Holds the action until code releases it. Only slot 0 changes, so a query for one pad does not
// see it. An action event with device -1 shares this source and can release it too.
void Input::action_press(std::string_view action, float strength) {
    int index = map_.find_index(action);
    if (index < 0) return;
    float clamped = std::clamp(strength, 0.0f, 1.0f);
    set_source(index, ALL_DEVICES, CODE_SOURCE.source_id(), true, clamped, clamped);
}

// Drops only the press made by code; a key or pad still holding the action keeps it pressed.
void Input::action_release(std::string_view action) {
    int index = map_.find_index(action);
    if (index < 0) return;
    set_source(index, ALL_DEVICES, CODE_SOURCE.source_id(), false, 0.0f, 0.0f);
}

std::vector<int> Input::get_connected_joypads() const {
    std::vector<int> devices;
    for (size_t device = 0; device < pads_.size(); ++device) {
        if (pads_[device].connected) devices.push_back(static_cast<int>(device));
    }
    return devices;
}

bool Input::is_joy_connected(int device) const {
    return device >= 0 && device < static_cast<int>(pads_.size()) && pads_[device].connected;
}

std::string Input::get_joy_name(int device) const {
    return device >= 0 && device < static_cast<int>(pads_.size()) ? pads_[device].name : std::string();
}

void Input::start_joy_vibration(int device, float weak, float strong, double seconds) {
    if (!is_joy_connected(device)) return;
    Pad& pad = pads_[device];
    // Recorded even without a back end, and not reset when the duration runs out.
    pad.vibration = Vec2{std::clamp(weak, 0.0f, 1.0f), std::clamp(strong, 0.0f, 1.0f)};
    pad.vibration_duration = seconds;
    if (backend_) backend_->vibrate_pad(pad.id, pad.vibration.x, pad.vibration.y, seconds);
}

void Input::stop_joy_vibration(int device) { start_joy_vibration(device, 0.0f, 0.0f, 0.0); }

Vec2 Input::get_joy_vibration_strength(int device) const {
    return is_joy_connected(device) ? pads_[device].vibration : Vec2{};
}

double Input::get_joy_vibration_duration(int device) const {
    return is_joy_connected(device) ? pads_[device].vibration_duration : 0.0;
}

Vec2 Input::get_global_mouse_position() const {
    // The owner is checked before the call, since the mapping may use data that goes away with it.
    if (screen_to_world_ && (!world_owner_ || world_owner_->alive)) return screen_to_world_(mouse_position_);
    return mouse_position_;
}

void Input::set_screen_to_world(const Lifetime* owner, std::function<Vec2(Vec2)> screen_to_world) {
    world_owner_ = owner ? owner->life_token() : nullptr;
    screen_to_world_ = std::move(screen_to_world);
}

void Input::clear_screen_to_world(const Lifetime* owner) {
    // Only the current owner may clear the mapping, so a late call from a previous one leaves its
    // successor's in place.
    if (owner && world_owner_ == owner->life_token()) {
        world_owner_.reset();
        screen_to_world_ = nullptr;
    }
}

bool Input::is_mouse_button_pressed(MouseButton button) const {
    return (mouse_buttons_ >> static_cast<int>(button)) & 1u;
}

void Input::set_mouse_visible(bool visible) {
    mouse_visible_ = visible;
    if (backend_) backend_->set_pointer_visible(visible);
}

bool Input::has_touchscreen() const {
    // An override wins even when it is false; without one, no back end means no touchscreen.
    if (touchscreen_override_) return *touchscreen_override_;
    return backend_ && backend_->has_touchscreen();
}

// Input arriving after this carries the new number and counts as just pressed until the next call.
void Input::after_process(double /*delta*/) { ++frame_; }

}  // namespace qv
