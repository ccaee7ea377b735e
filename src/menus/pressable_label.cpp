/*
 * Turns a left click or a touch inside the visible label's box into the pressed signal.
 */
#include "menus/pressable_label.hpp"

#include "engine/input/input_event.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

void PressableLabel::input(const InputEvent& event) {
    const bool click = (event.type == InputEvent::Type::mouse_button && event.mouse_button == MouseButton::left) ||
                       event.type == InputEvent::Type::screen_touch;
    // Releases are skipped, so one click or tap emits once.
    if (!click || !event.pressed || !is_visible_in_tree()) return;
    if (!get_global_rect().has_point(event.position)) return;
    if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    pressed.emit();
}

}  // namespace qv
