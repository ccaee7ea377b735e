/*
 * Moves the keyboard focus between the controls of a tree through the tree's single FocusOwner,
 * and signals the controls concerned. A visible control gets an event when it was clicked or
 * already has the focus, and an event it uses is marked handled on the tree. Leaving the tree
 * drops the focus without emitting focus_exited.
 */
#include "engine/ui/control.hpp"

#include "engine/input/input_event.hpp"
#include "engine/ui/focus_owner.hpp"

namespace qv {

Rect2 Control::get_global_rect() const {
    const Transform2D& t = get_global_transform();
    Vec2 scale = t.get_scale();
    return Rect2::from_corners(t.origin, t.origin + Vec2{size_.x * scale.x, size_.y * scale.y});
}

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    if (mode == FocusMode::none) release_focus();
}

void Control::grab_focus() {
    SceneTree* tree = get_tree();
    if (!tree || focus_mode_ == FocusMode::none || has_focus()) return;
    FocusOwner& owner = tree->system<FocusOwner>();
    Control* previous = owner.get();
    // The owner changes before either signal is emitted, so a focus_exited handler already finds
    // this control as the owner.
    owner.set(this);
    if (previous) previous->focus_exited.emit();
    focus_entered.emit();
}

void Control::release_focus() {
    if (!has_focus()) return;
    get_tree()->system<FocusOwner>().set(nullptr);
    focus_exited.emit();
}

bool Control::has_focus() const {
    SceneTree* tree = get_tree();
    return tree && tree->system<FocusOwner>().get() == this;
}

Control* Control::get_focus_owner(SceneTree& tree) { return tree.system<FocusOwner>().get(); }

void Control::input(const InputEvent& event) {
    SceneTree* tree = get_tree();
    if (!tree || !is_visible_in_tree()) return;
    bool click = (event.type == InputEvent::Type::mouse_button || event.type == InputEvent::Type::screen_touch) &&
                 event.pressed && has_point(event.position);
    if (click && focus_mode_ != FocusMode::none) grab_focus();
    // A clicked control gets the event even with FocusMode::none.
    if ((click || has_focus()) && gui_input(event)) tree->set_input_as_handled();
}

void Control::exit_tree() {
    if (has_focus()) get_tree()->system<FocusOwner>().set(nullptr);
    Node2D::exit_tree();
}

}  // namespace qv
