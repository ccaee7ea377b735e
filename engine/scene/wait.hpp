#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/coroutine_compat.hpp"
#include "engine/scene/lifetime.hpp"

namespace qv {

class SceneTree;

// One suspended wait in the tree's scheduler. The awaiter clears `handle` when its frame goes,
// so a destroyed task is never resumed.
struct WaitEntry {
    std::coroutine_handle<> handle;
    double remaining = 0.0;
    bool ignore_pause = false;
    bool next_frame = false;
    uint64_t frame = 0;
    uint64_t serial = 0;
    // The node whose pause state the wait follows; none: the world's.
    std::shared_ptr<LifeToken> pauser_token;
    const class Node* pauser = nullptr;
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

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() {
        if (entry_) entry_->handle = {};
        entry_.reset();
    }

private:
    SceneTree* tree_;
    const Node* pauser_;
    double seconds_;
    bool ignore_pause_;
    bool next_frame_;
    std::shared_ptr<WaitEntry> entry_;
};

}  // namespace qv
