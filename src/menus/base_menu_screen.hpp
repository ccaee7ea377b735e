#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/control.hpp"

namespace qv {

class Timer;

// The base of every menu screen, dialog and menu widget: it turns input events into menu actions
// tagged with the number of the player who pressed them, drops the players it does not accept,
// repeats held directions at a quickening pace and hands every firing to `_on_action_pressed`.
// Screens never read input themselves.
class BaseMenuScreen : public Control {
public:
    enum class Action {
        none,
        menu_up,
        menu_down,
        menu_left,
        menu_right,
        touch_menu_left_1,
        touch_menu_right_1,
        touch_menu_left_2,
        touch_menu_right_2,
        touch_menu_left_3,
        touch_menu_right_3,
        touch_menu_left_4,
        touch_menu_right_4,
        interaction,
        cancel,
        start,
        pause,
    };
    static constexpr int ACTION_COUNT = 17;
    // The input action of the same name; "" for none.
    static std::string_view action_name(Action action);

    static constexpr double REPEAT_DELAY = 0.3;
    static constexpr double MIN_REPEAT_DELAY = 0.1;
    // The gap after the firing number `pressed_count` of a press (1 and up).
    static double repeat_delay(int pressed_count);

    BaseMenuScreen() = default;

protected:
    // Subclasses that have their own steps when placed run this one first.
    void ready() override;
    void input(const InputEvent& event) final;

    // Once per press and once per repeat.
    virtual void _on_action_pressed(Action /*action*/, int /*player_number*/) {}

    std::vector<int> _accepted_player_number{1, 2, 3, 4};

private:
    void read_direction(const InputEvent& event, Action action, bool& released, int player_number);
    void fire(Action action, int player_number);
    void _send_action_pressed();
    void _release_action();
    bool all_directions_released() const;

    bool _is_menu_up_released = true;
    bool _is_menu_down_released = true;
    bool _is_menu_left_released = true;
    bool _is_menu_right_released = true;
    int _pressed_count = 0;
    Action _last_action = Action::none;
    int _last_associated_player_number = 0;
    Timer* repeat_timer_ = nullptr;
};

}  // namespace qv
