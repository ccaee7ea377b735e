/*
 * Turns raw input events into menu actions and repeats them while held. input() filters by player,
 * then sends directions through read_direction() and touch arrows and buttons straight to fire(),
 * which remembers the action and player. _send_action_pressed() restarts the timer and calls the
 * subclass, and the timer calls it again until _release_action() stops it.
 */
#include "menus/base_menu_screen.hpp"

#include <algorithm>

#include "engine/input/input_event.hpp"
#include "engine/scene/timer.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

// Indexed by the enum's value, so the order must match Action and the size ACTION_COUNT.
constexpr std::array<std::string_view, BaseMenuScreen::ACTION_COUNT> ACTION_NAMES = {
    "",
    "menu_up",
    "menu_down",
    "menu_left",
    "menu_right",
    "touch_menu_left_1",
    "touch_menu_right_1",
    "touch_menu_left_2",
    "touch_menu_right_2",
    "touch_menu_left_3",
    "touch_menu_right_3",
    "touch_menu_left_4",
    "touch_menu_right_4",
    "interaction",
    "cancel",
    "start",
    "pause",
};

using Action = BaseMenuScreen::Action;

constexpr Action TOUCH_ACTIONS[] = {
    Action::touch_menu_left_1, Action::touch_menu_right_1, Action::touch_menu_left_2, Action::touch_menu_right_2,
    Action::touch_menu_left_3, Action::touch_menu_right_3, Action::touch_menu_left_4, Action::touch_menu_right_4,
};
constexpr Action BUTTON_ACTIONS[] = {Action::interaction, Action::cancel, Action::start, Action::pause};

}  // namespace

std::string_view BaseMenuScreen::action_name(Action action) {
    auto index = static_cast<size_t>(action);
    return index < ACTION_NAMES.size() ? ACTION_NAMES[index] : std::string_view();
}

// Counts 1 to 5 give 0.6, 0.3, 0.2, 0.15 and 0.12 seconds; from 6 on it stays at the 0.1 floor. A
// count below 1 is treated as 1, which avoids dividing by zero.
double BaseMenuScreen::repeat_delay(int pressed_count) {
    // Real division: the first firing waits twice the base delay.
    const double delay = REPEAT_DELAY / (std::max(pressed_count, 1) / 2.0);
    return std::max(delay, MIN_REPEAT_DELAY);
}

void BaseMenuScreen::ready() {
    Control::ready();
    // Keeps a second call from adding another timer.
    if (repeat_timer_) return;
    // A child: it stops whenever the screen stops while the world is paused.
    auto timer = make_node<Timer>(REPEAT_DELAY, true);
    timer->set_name("RepeatTimer");
    timer->timeout.connect(this, [this] { _send_action_pressed(); });
    repeat_timer_ = add_child(std::move(timer));
}

void BaseMenuScreen::input(const InputEvent& event) {
    Control::input(event);
    const int player_number = input_helper().get_player_number_for_event(event);
    if (std::find(_accepted_player_number.begin(), _accepted_player_number.end(), player_number) ==
        _accepted_player_number.end()) {
        return;
    }
    // Independent tests: one event may stand for several actions.
    read_direction(event, Action::menu_up, _is_menu_up_released, player_number);
    read_direction(event, Action::menu_down, _is_menu_down_released, player_number);
    read_direction(event, Action::menu_left, _is_menu_left_released, player_number);
    read_direction(event, Action::menu_right, _is_menu_right_released, player_number);
    // Touch arrows bypass the direction flags, yet letting go of one resets those flags too.
    for (Action action : TOUCH_ACTIONS) {
        if (event.is_action_pressed(action_name(action))) {
            fire(action, player_number);
        } else if (event.is_action_released(action_name(action))) {
            _release_action();
        }
    }
    for (Action action : BUTTON_ACTIONS) {
        if (event.is_action_pressed(action_name(action))) {
            fire(action, player_number);
            // Stops the timer that fire() has just started, so a button fires once per press and
            // never repeats.
            _release_action();
        }
    }
}

void BaseMenuScreen::read_direction(const InputEvent& event, Action action, bool& released, int player_number) {
    if (event.is_action_pressed(action_name(action))) {
        // A second direction while one is held is ignored; a held stick's motions too.
        if (!all_directions_released()) return;
        released = false;
        fire(action, player_number);
    } else if (event.is_action_released(action_name(action)) && !released) {
        _release_action();
    }
}

void BaseMenuScreen::fire(Action action, int player_number) {
    _last_action = action;
    _last_associated_player_number = player_number;
    _send_action_pressed();
}

// Runs for the first press and for each timeout. The timer is restarted before the subclass is
// called, with a delay that shortens as the count grows.
void BaseMenuScreen::_send_action_pressed() {
    _pressed_count += 1;
    if (repeat_timer_) repeat_timer_->start(repeat_delay(_pressed_count));
    _on_action_pressed(_last_action, _last_associated_player_number);
}

void BaseMenuScreen::_release_action() {
    _is_menu_up_released = true;
    _is_menu_down_released = true;
    _is_menu_left_released = true;
    _is_menu_right_released = true;
    if (repeat_timer_) repeat_timer_->stop();
    _pressed_count = 0;
}

bool BaseMenuScreen::all_directions_released() const {
    return _is_menu_up_released && _is_menu_down_released && _is_menu_left_released && _is_menu_right_released;
}

}  // namespace qv
