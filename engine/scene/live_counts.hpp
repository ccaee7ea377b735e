#pragma once

#include <cstdint>

namespace qv {

// How many nodes, task frames and tweens are alive now: long plays read them to find leaks. Only
// the node, the task promise and the tween change them (no threads touch any).
class LiveCounts {
public:
    static int64_t nodes() { return nodes_; }
    static int64_t tasks() { return tasks_; }
    static int64_t tweens() { return tweens_; }

    static void node_made() { ++nodes_; }
    static void node_freed() { --nodes_; }
    static void task_made() { ++tasks_; }
    static void task_freed() { --tasks_; }
    static void tween_made() { ++tweens_; }
    static void tween_freed() { --tweens_; }

private:
    inline static int64_t nodes_ = 0;
    inline static int64_t tasks_ = 0;
    inline static int64_t tweens_ = 0;
};

}  // namespace qv
