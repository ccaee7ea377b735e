#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_binding.hpp"

namespace qv {

// Named actions, each with its dead zone and the inputs bound to it.
class InputMap {
public:
    static constexpr float DEFAULT_DEADZONE = 0.5f;

    struct Action {
        std::string name;
        float deadzone = DEFAULT_DEADZONE;
        std::vector<InputBinding> bindings;
    };

    // Adding an action that exists only sets its dead zone.
    void add_action(std::string_view name, float deadzone = DEFAULT_DEADZONE);
    bool has_action(std::string_view name) const { return find_index(name) >= 0; }
    void add_binding(std::string_view action, InputBinding binding);
    void erase_bindings(std::string_view action);
    void set_deadzone(std::string_view action, float deadzone);
    float get_deadzone(std::string_view action) const;
    const std::vector<InputBinding>& get_bindings(std::string_view action) const;
    // Forgets every binding (the actions stay, so their state and indices stay valid).
    void clear_bindings();

    // Actions in the order they were added; indices never change.
    int find_index(std::string_view name) const;
    size_t action_count() const { return actions_.size(); }
    const Action& action(int index) const { return actions_[static_cast<size_t>(index)]; }

    // Calls `found(action_index, binding)` for each binding of this physical source.
    template <typename F>
    void for_each_binding_of(const InputBinding& source, F&& found) const {
        for (size_t i = 0; i < actions_.size(); ++i) {
            for (const InputBinding& binding : actions_[i].bindings) {
                if (binding.same_source(source)) found(static_cast<int>(i), binding);
            }
        }
    }

private:
    std::deque<Action> actions_;  // a deque: names stay where events point at them
    std::map<std::string, int, std::less<>> index_;
};

}  // namespace qv
