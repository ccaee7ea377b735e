#pragma once

#include <cstdint>

namespace qv {

// How many nodes and task frames are alive now: long plays read them to find leaks. Only the
// node and the task promise change them (no threads touch either).
class LiveCounts {
public:
    static int64_t nodes() { return nodes_; }
    static int64_t tasks() { return tasks_; }

    static void node_made() { ++nodes_; }
    static void node_freed() { --nodes_; }
    static void task_made() { ++tasks_; }
    static void task_freed() { --tasks_; }

private:
    inline static int64_t nodes_ = 0;
    inline static int64_t tasks_ = 0;
};

}  // namespace qv
