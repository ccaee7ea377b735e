/*
 * Turns screen touches into presses and releases of one named action. The input handler picks out
 * the touches that matter and calls press or release, which update finger_, tell the input system
 * and then emit the matching signal. finger_ holds the index of the holding finger, or -1, and
 * is_pressed is read from it.
 */
#include "engine/input/touch_screen_button.hpp"

#include "engine/input/input.hpp"
#include "engine/input/input_event.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

void TouchScreenButton::set_action(std::string action) {
    if (action == action_) return;
    // release reads action_, so it has to run before the name is replaced, or the old action would
    // stay pressed. It also needs the tree to reach the input system.
    if (is_pressed() && is_inside_tree()) release(true);
    action_ = std::move(action);
}

void TouchScreenButton::input(const InputEvent& event) {
    if (event.type != InputEvent::Type::screen_touch) return;
    if (!is_visible_in_tree()) {
        // Hidden while held: let go at the next touch.
        if (is_pressed()) release(true);
        return;
    }
    if (event.pressed) {
        // The first finger owns the button. If finger 0 holds it and finger 1 taps it, nothing
        // changes; lifting finger 0 releases it, even outside the rectangle.
        if (!is_pressed() && contains(event.position)) press(event.finger_index);
    } else if (event.finger_index == finger_) {
        release(true);
    }
}

void TouchScreenButton::exit_tree() {
    // Leaving mid-press must not leave the action stuck; no event, the screen is going.
    if (is_pressed()) release(false);
    Node2D::exit_tree();
}

bool TouchScreenButton::contains(Vec2 screen_point) const {
    Vec2 local = to_local(screen_point);
    Vec2 end = rect_.end();
    return local.x >= rect_.position.x && local.y >= rect_.position.y && local.x <= end.x && local.y <= end.y;
}

void TouchScreenButton::press(int finger) {
    finger_ = finger;
    if (!action_.empty()) {
        InputEvent event;
        event.type = InputEvent::Type::action;
        event.action = action_;
        event.pressed = true;
        event.strength = 1.0f;
        input_system().parse_input_event(std::move(event));
    }
    pressed.emit();
}

void TouchScreenButton::release(bool send_event) {
    // Cleared before the signal, so listeners of `released` already see is_pressed() as false.
    finger_ = -1;
    if (!action_.empty()) {
        if (send_event) {
            InputEvent event;
            event.type = InputEvent::Type::action;
            event.action = action_;
            event.pressed = false;
            input_system().parse_input_event(std::move(event));
        } else {
            input_system().action_release(action_);
        }
    }
    released.emit();
}

Input& TouchScreenButton::input_system() const { return get_tree()->system<Input>(); }

}  // namespace qv
