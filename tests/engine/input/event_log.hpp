/*
 * Test node that stores a copy of each input event it is handed, in order of arrival, so tests can
 * count an action's presses and releases.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/scene/node.hpp"

namespace qv::test {

// Keeps every input event that reaches it.
class EventLog : public Node {
public:
    std::vector<InputEvent> events;

    // Repeats of a held key do not count, as is_action_pressed skips them by default.
    int presses_of(std::string_view action) const {
        int count = 0;
        for (const InputEvent& event : events) count += event.is_action_pressed(action);
        return count;
    }
    int releases_of(std::string_view action) const {
        int count = 0;
        for (const InputEvent& event : events) count += event.is_action_released(action);
        return count;
    }

protected:
    void input(const InputEvent& event) override { events.push_back(event); }
};

}  // namespace qv::test
