#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/coroutine_compat.hpp"
#include "engine/scene/lifetime.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class SceneTree;
class Node;

// Seconds within which two deadlines are the same instant.
inline constexpr double TIME_EPSILON = 1e-9;

// One countdown of the tree's clock: a task's wait, a tree timer or a Timer node. Every kind
// counts from the frame after the one that made it, and those due at the same instant fire in
// the order they were started.
struct WaitEntry {
    // A task's wait: cleared when the awaiting frame goes, so a destroyed task is never resumed.
    std::coroutine_handle<> handle;
    TaskOwner owner;
    // A timer's: fires it; a repeating timer sets `remaining` again, anything else ends it.
    std::function<void(WaitEntry&)> fire;
    double remaining = 0.0;
    bool ignore_pause = false;
    bool next_frame = false;
    bool done = false;
    uint64_t frame = 0;
    uint64_t serial = 0;
    // The node the countdown names: it follows that node's pause, and ends with it (a task's
    // wait is then dropped with its task). None: the world's pause.
    std::shared_ptr<LifeToken> pauser_token;
    const Node* pauser = nullptr;

    bool is_task() const { return !fire; }
    bool pending() const { return !done && (fire || handle); }
};

// `co_await node.wait(seconds)` or `co_await node.next_frame()`.
class WaitAwaiter {
public:
    WaitAwaiter(SceneTree* tree, const Node* pauser, double seconds, bool ignore_pause, bool next_frame)
        : tree_(tree), pauser_(pauser), seconds_(seconds), ignore_pause_(ignore_pause), next_frame_(next_frame) {}
    WaitAwaiter(WaitAwaiter&& other) noexcept
        : tree_(other.tree_), pauser_(other.pauser_), seconds_(other.seconds_), ignore_pause_(other.ignore_pause_),
          next_frame_(other.next_frame_), entry_(std::move(other.entry_)) {}
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    ~WaitAwaiter() {
        if (entry_) entry_->handle = {};
    }

    // Never at once, not even for 0 s: the earliest is the next frame.
    bool await_ready() const { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        suspend(handle, handle.promise().owner);
    }
    void await_resume() {
        if (entry_) entry_->handle = {};
        entry_.reset();
    }

private:
    void suspend(std::coroutine_handle<> handle, const TaskOwner& owner);

    SceneTree* tree_;
    const Node* pauser_;
    double seconds_;
    bool ignore_pause_;
    bool next_frame_;
    std::shared_ptr<WaitEntry> entry_;
};

}  // namespace qv
