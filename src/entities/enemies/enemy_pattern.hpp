#pragma once

#include <functional>
#include <utility>

#include "engine/core/vec2.hpp"

namespace qv {

// One timed step of an enemy's behaviour: a walking direction asked every frame, an action when
// the step starts and one when it ends. An empty action does nothing.
struct EnemyPattern {
    using Direction = std::function<Vec2()>;
    using Action = std::function<void()>;

    double min_duration = 1.0;
    double max_duration = 1.0;
    Direction get_direction;
    Action on_start;
    Action on_end;
    bool ignore_attraction = false;

    EnemyPattern(double min_seconds, double max_seconds, Direction direction, Action start = {}, Action end = {},
                 bool no_attraction = false)
        : min_duration(min_seconds),
          max_duration(max_seconds),
          get_direction(std::move(direction)),
          on_start(std::move(start)),
          on_end(std::move(end)),
          ignore_attraction(no_attraction) {}
};

}  // namespace qv
