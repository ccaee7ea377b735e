/*
 * Turns an awaited wait into an entry on the tree's clock, carrying the frame to resume, its owner
 * and the delay. Without a tree, the owning task is dropped instead.
 */
#include "engine/scene/wait.hpp"

#include <cstdio>

#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

void WaitAwaiter::suspend(std::coroutine_handle<> handle, const TaskOwner& owner) {
    if (!tree_) {
        // No clock would ever end it: the task is dropped once it has suspended.
        std::fprintf(stderr, "scene: a wait was asked outside a tree (node \"%s\"); its task is dropped\n",
                     pauser_ ? pauser_->get_name().c_str() : "");
        owner.drop();
        return;
    }
    auto entry = std::make_shared<WaitEntry>();
    entry->handle = handle;
    entry->owner = owner;
    entry->remaining = seconds_;
    entry->ignore_pause = ignore_pause_;
    entry->next_frame = next_frame_;
    if (pauser_) {
        entry->pauser = pauser_;
        entry->pauser_token = pauser_->life_token();
    }
    // Shared before the move below, so the awaiter can still clear the handle in the scheduled
    // entry.
    entry_ = entry;
    tree_->schedule(std::move(entry));
}

}  // namespace qv
