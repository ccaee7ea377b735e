#pragma once

#include <string>

#include "engine/core/rect2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class Input;

// An on-screen button: while a finger holds it, its action is pressed (for device -1) and the
// action's pressed and released events go to the tree like any other input.
class TouchScreenButton : public Node2D {
public:
    using Node2D::Node2D;

    Signal<> pressed;
    Signal<> released;

    // Changing the action lets go of the old one first.
    void set_action(std::string action);
    const std::string& get_action() const { return action_; }
    // The touchable area in the button's own coordinates.
    void set_touch_rect(Rect2 rect) { rect_ = rect; }
    const Rect2& get_touch_rect() const { return rect_; }
    bool is_pressed() const { return finger_ >= 0; }

protected:
    void input(const InputEvent& event) override;
    void exit_tree() override;

private:
    bool contains(Vec2 screen_point) const;
    void press(int finger);
    void release(bool send_event);
    Input& input_system() const;

    std::string action_;
    Rect2 rect_{0.0f, 0.0f, 64.0f, 64.0f};
    int finger_ = -1;
};

}  // namespace qv
