/*
 * Draws two triangular arrows and feeds presses on them into the input actions that menu screens
 * read. Two child TouchScreenButtons hold the positions, visibility and pressed state, and draw()
 * reads these back, so nothing is stored twice. The action names are settled on entering the tree,
 * from selector_number as it stands then.
 */
#include "menus/arrow_selector.hpp"

#include <string>

#include "engine/input/touch_screen_button.hpp"
#include "engine/render/canvas.hpp"

namespace qv {
namespace {

const Color ARROW_COLOR(0.85f, 0.9f, 1.0f, 0.9f);
const Color ARROW_GLOW(0.4f, 0.6f, 1.0f, 0.25f);

// `direction` is -1 for left and 1 for right and mirrors the triangle. With half = 28 the tip lies
// 15.4 ahead of the centre and the base 9.8 behind it. A press shrinks only the drawing, not the
// touch area.
void draw_arrow(Canvas& canvas, Vec2 centre, float direction, bool pressed) {
    const float half = ArrowSelector::ARROW_SIZE * 0.5f;
    const float scale = pressed ? 0.85f : 1.0f;
    canvas.draw_circle(centre, half * scale, ARROW_GLOW);
    canvas.draw_polygon({centre + Vec2{direction * half * 0.55f, 0.0f} * scale,
                         centre + Vec2{-direction * half * 0.35f, -half * 0.5f} * scale,
                         centre + Vec2{-direction * half * 0.35f, half * 0.5f} * scale},
                        ARROW_COLOR);
}

}  // namespace

ArrowSelector::ArrowSelector(int number, float spacing) : selector_number(number), spacing_(spacing) {
    // Centred on the button's own origin, so the touch area lies around the drawn arrow.
    const Rect2 touch{-ARROW_SIZE * 0.5f, -ARROW_SIZE * 0.5f, ARROW_SIZE, ARROW_SIZE};
    auto left = make_node<TouchScreenButton>();
    left->set_name("LeftArrow");
    left->set_action("touch_menu_left_1");
    left->set_touch_rect(touch);
    left->set_position({-spacing_ * 0.5f, 0.0f});
    left_ = add_child(std::move(left));
    auto right = make_node<TouchScreenButton>();
    right->set_name("RightArrow");
    right->set_action("touch_menu_right_1");
    right->set_touch_rect(touch);
    right->set_position({spacing_ * 0.5f, 0.0f});
    right_ = add_child(std::move(right));
}

void ArrowSelector::enter_tree() {
    Node2D::enter_tree();
    // The constructor already named the actions for selector 1; a later change of selector_number
    // has no effect until the tree is entered again.
    if (selector_number > 1) {
        left_->set_action("touch_menu_left_" + std::to_string(selector_number));
        right_->set_action("touch_menu_right_" + std::to_string(selector_number));
    }
}

void ArrowSelector::set_left_visible(bool visible) { left_->set_visible(visible); }
void ArrowSelector::set_right_visible(bool visible) { right_->set_visible(visible); }
bool ArrowSelector::is_left_visible() const { return left_->is_visible(); }
bool ArrowSelector::is_right_visible() const { return right_->is_visible(); }

void ArrowSelector::draw(Canvas& canvas) {
    if (left_->is_visible()) draw_arrow(canvas, left_->get_position(), -1.0f, left_->is_pressed());
    if (right_->is_visible()) draw_arrow(canvas, right_->get_position(), 1.0f, right_->is_pressed());
}

}  // namespace qv
