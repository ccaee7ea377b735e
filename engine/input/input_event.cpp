/*
 * Answers what one event says about an action by searching the matches stored in it, without
 * reading the polled state.
 */
#include "engine/input/input_event.hpp"

namespace qv {

const InputEvent::ActionMatch* InputEvent::find(std::string_view name) const {
    for (int i = 0; i < match_count; ++i) {
        if (matches[i].action == name) return &matches[i];
    }
    return nullptr;
}

bool InputEvent::is_action_pressed(std::string_view name, bool allow_echo) const {
    if (echo && !allow_echo) return false;
    const ActionMatch* match = find(name);
    return match && match->pressed;
}

bool InputEvent::is_action_released(std::string_view name) const {
    const ActionMatch* match = find(name);
    // An event that does not concern the action is neither a press nor a release; a stick motion
    // inside the dead zone is a release.
    return match && !match->pressed;
}

float InputEvent::get_action_strength(std::string_view name) const {
    const ActionMatch* match = find(name);
    return match && match->pressed ? match->strength : 0.0f;
}

}  // namespace qv
