/*
 * A hook node passes input events and frames to this service: mouse events show the pointer and
 * restart the countdown, and frames run it down until the pointer is hidden. The hook is held
 * weakly, so visibility changes are skipped once it is gone or outside a tree.
 */
#include "services/auto_hide_mouse.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/scene_tree.hpp"
#include "utils/tree_hook.hpp"

namespace qv {

void AutoHideMouse::attach(SceneTree& tree) {
    if (hook_) return;
    auto hook = make_node<TreeHook>("AutoHideMouse", *this);
    hook->set_process_mode(ProcessMode::always);
    hook->on_input = [this](const InputEvent& event) { on_input_(event); };
    hook->on_process = [this](double delta) { on_process_(delta); };
    hook_ = tree.root().add_child(std::move(hook));
}

void AutoHideMouse::on_input_(const InputEvent& event) {
    if (!event.is_mouse()) return;
    set_pointer_visible_(true);
    time_left_ = HIDE_DELAY;
    counting_ = true;
}

void AutoHideMouse::on_process_(double delta) {
    if (!counting_) return;
    time_left_ -= delta;
    // The tolerance absorbs rounding left by repeated subtraction, which could otherwise delay
    // hiding by a frame.
    if (time_left_ > 1e-9) return;
    counting_ = false;
    set_pointer_visible_(false);
}

void AutoHideMouse::set_pointer_visible_(bool visible) {
    TreeHook* hook = hook_.get();
    if (!hook || !hook->get_tree()) return;
    hook->get_tree()->system<Input>().set_mouse_visible(visible);
}

}  // namespace qv
