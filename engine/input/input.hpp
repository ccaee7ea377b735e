#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/input/input_binding.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/input_map.hpp"
#include "engine/scene/lifetime.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/tree_system.hpp"

namespace qv {

class InputBackend;
class SceneTree;

// The tree's input: the action map, what is held per device, pads, mouse and touch. The back
// end (SDL, or a test) feeds raw input through the `handle_*` entry points; each becomes an
// `InputEvent` that updates the state and is then sent to the tree's nodes.
//
// Devices: -1 asks about the keyboard, the mouse, touch, code and every pad together; 0 and up
// ask about one pad only. Pad numbers are the smallest free ones, so a pad plugged in again gets
// its number back.
class Input final : public TreeSystem {
public:
    static constexpr int ALL_DEVICES = -1;
    static constexpr int MAX_PADS = 16;

    explicit Input(SceneTree& tree);
    ~Input() override;

    InputMap& map() { return map_; }
    const InputMap& map() const { return map_; }
    void set_backend(InputBackend* backend);
    InputBackend* backend() const { return backend_; }

    // Entry points of the back end.
    void handle_key(Key key, bool pressed, bool echo = false);
    void handle_mouse_button(MouseButton button, bool pressed, Vec2 position);
    void handle_mouse_motion(Vec2 position, Vec2 relative);
    // Returns the pad's device number (-1 when every number is taken).
    int handle_pad_connected(int64_t pad_id, std::string name);
    void handle_pad_disconnected(int64_t pad_id);
    void handle_pad_button(int64_t pad_id, JoyButton button, bool pressed);
    void handle_pad_axis(int64_t pad_id, JoyAxis axis, float value);
    void handle_touch(int64_t finger_id, bool pressed, Vec2 position);
    void handle_drag(int64_t finger_id, Vec2 position, Vec2 relative);
    // Any event (an action event from a touch button, say): updates the state, then sends it.
    void parse_input_event(InputEvent event);

    // Polled state.
    bool is_action_pressed(std::string_view action, int device = ALL_DEVICES) const;
    // Pressed, or released, since the previous frame ended (a tap within one frame counts).
    bool is_action_just_pressed(std::string_view action, int device = ALL_DEVICES) const;
    bool is_action_just_released(std::string_view action, int device = ALL_DEVICES) const;
    // 0 to 1: past the dead zone for axes, 1 for keys and buttons.
    float get_action_strength(std::string_view action, int device = ALL_DEVICES) const;
    float get_action_raw_strength(std::string_view action, int device = ALL_DEVICES) const;
    // Two axes from four actions with a round dead zone (below 0: the four actions' average).
    Vec2 get_vector(std::string_view negative_x, std::string_view positive_x, std::string_view negative_y,
                    std::string_view positive_y, int device = ALL_DEVICES, float deadzone = -1.0f) const;

    // From code: the state only, no event is sent. Code presses count for device -1.
    void action_press(std::string_view action, float strength = 1.0f);
    void action_release(std::string_view action);

    // Pads.
    Signal<int, bool> joy_connection_changed;  // device, connected
    std::vector<int> get_connected_joypads() const;
    bool is_joy_connected(int device) const;
    // The pad that has, or last had, this number (so a disconnection can still be told by name).
    std::string get_joy_name(int device) const;
    void start_joy_vibration(int device, float weak, float strong, double seconds = 0.0);
    void stop_joy_vibration(int device);
    // The last vibration asked of a pad: (weak, strong).
    Vec2 get_joy_vibration_strength(int device) const;
    double get_joy_vibration_duration(int device) const;

    // Mouse.
    Vec2 get_mouse_position() const { return mouse_position_; }
    // Through the current camera: whoever shows the world sets the mapping, which lasts while
    // its owner lives (no owner: until replaced).
    Vec2 get_global_mouse_position() const;
    void set_screen_to_world(const Lifetime* owner, std::function<Vec2(Vec2)> screen_to_world);
    void clear_screen_to_world(const Lifetime* owner);
    bool is_mouse_button_pressed(MouseButton button) const;
    void set_mouse_visible(bool visible);
    bool is_mouse_visible() const { return mouse_visible_; }

    // Touch.
    bool has_touchscreen() const;
    void set_touchscreen_override(std::optional<bool> present) { touchscreen_override_ = present; }

    void after_process(double delta) override;
    uint64_t get_frame() const { return frame_; }

private:
    struct Source {
        int device;
        uint32_t id;
        bool pressed;
        float strength;
        float raw_strength;
    };
    struct DeviceState {
        bool pressed = false;
        float strength = 0.0f;
        float raw_strength = 0.0f;
        uint64_t pressed_frame = 0;
        uint64_t released_frame = 0;
    };
    struct ActionState {
        std::vector<Source> sources;
        std::array<DeviceState, MAX_PADS + 1> devices{};  // [0]: every device
    };
    struct Pad {
        int64_t id = 0;
        std::string name;
        bool connected = false;
        Vec2 vibration;
        double vibration_duration = 0.0;
    };

    void match_actions(InputEvent& event, const InputBinding& source, float value);
    void apply(const InputEvent& event, uint32_t source_id);
    void set_source(int action, int device, uint32_t id, bool pressed, float strength, float raw_strength);
    void refresh(ActionState& state, int device);
    void release_device(int device);
    void send(InputEvent event);
    int device_of(int64_t pad_id) const;
    const DeviceState* state_of(std::string_view action, int device) const;
    ActionState& state_at(int action);

    SceneTree& tree_;
    InputMap map_;
    InputBackend* backend_ = nullptr;
    std::vector<ActionState> actions_;
    std::vector<Pad> pads_;
    std::vector<int64_t> fingers_;  // finger id by touch index, -1 when free
    std::deque<InputEvent> outbox_;
    bool sending_ = false;
    uint64_t frame_ = 1;
    Vec2 mouse_position_;
    uint32_t mouse_buttons_ = 0;
    bool mouse_visible_ = true;
    std::optional<bool> touchscreen_override_;
    std::shared_ptr<LifeToken> world_owner_;
    std::function<Vec2(Vec2)> screen_to_world_;
};

}  // namespace qv
