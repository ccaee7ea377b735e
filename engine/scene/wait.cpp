#include "engine/scene/wait.hpp"

#include "engine/scene/scene_tree.hpp"

namespace qv {

bool WaitAwaiter::await_ready() const { return tree_ == nullptr; }

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    entry_ = tree_->schedule_wait(handle, pauser_, seconds_, ignore_pause_, next_frame_);
}

}  // namespace qv
