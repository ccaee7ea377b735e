/*
 * Stores actions in a list, with a map beside it from each name to its position there. Lookups by
 * name go through find_index, and add_action is the one method that grows the list and the map, so
 * the two stay in step. For an unknown name the other setters do nothing and the getters return a
 * default.
 */
#include "engine/input/input_map.hpp"

#include <algorithm>

namespace qv {

void InputMap::add_action(std::string_view name, float deadzone) {
    int index = find_index(name);
    if (index < 0) {
        actions_.push_back(Action{std::string(name), deadzone, {}});
        // The action is already at the back, so its index is the new size minus one: the third
        // action gets 2.
        index_.emplace(std::string(name), static_cast<int>(actions_.size() - 1));
        return;
    }
    actions_[static_cast<size_t>(index)].deadzone = deadzone;
}

void InputMap::add_binding(std::string_view action, InputBinding binding) {
    int index = find_index(action);
    if (index < 0 || binding.type == InputBinding::Type::none) return;
    auto& bindings = actions_[static_cast<size_t>(index)].bindings;
    // An equal binding is kept once, so for_each_binding_of cannot report it twice for one action.
    if (std::find(bindings.begin(), bindings.end(), binding) == bindings.end()) bindings.push_back(binding);
}

void InputMap::erase_bindings(std::string_view action) {
    int index = find_index(action);
    if (index >= 0) actions_[static_cast<size_t>(index)].bindings.clear();
}

void InputMap::set_deadzone(std::string_view action, float deadzone) {
    int index = find_index(action);
    if (index >= 0) actions_[static_cast<size_t>(index)].deadzone = deadzone;
}

float InputMap::get_deadzone(std::string_view action) const {
    int index = find_index(action);
    return index >= 0 ? actions_[static_cast<size_t>(index)].deadzone : DEFAULT_DEADZONE;
}

const std::vector<InputBinding>& InputMap::get_bindings(std::string_view action) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<InputBinding> none;
    int index = find_index(action);
    return index >= 0 ? actions_[static_cast<size_t>(index)].bindings : none;
}

void InputMap::clear_bindings() {
    for (Action& action : actions_) action.bindings.clear();
}

int InputMap::find_index(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

}  // namespace qv
