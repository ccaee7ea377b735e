#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/coroutine_compat.hpp"
#include "engine/scene/live_counts.hpp"

namespace qv {

// What a task scope shares with the resumptions of its tasks: the top-level frames, and whether
// one of them runs now, so that a cancel or a drop asked from inside waits until it suspends.
class TaskScopeState {
public:
    TaskScopeState() = default;
    TaskScopeState(const TaskScopeState&) = delete;
    TaskScopeState& operator=(const TaskScopeState&) = delete;
    ~TaskScopeState() {
        for (auto handle : roots_) handle.destroy();
        for (auto handle : doomed_) handle.destroy();
    }

    void adopt(std::coroutine_handle<> root) {
        purge();
        roots_.push_back(root);
    }
    // Whether a resumption of this top-level task may go ahead.
    bool accepts(std::coroutine_handle<> root) const {
        return std::find(roots_.begin(), roots_.end(), root) != roots_.end();
    }
    // Destroys one top-level task at its suspension point, once none of the scope's tasks runs.
    void drop(std::coroutine_handle<> root) {
        auto it = std::find(roots_.begin(), roots_.end(), root);
        if (it == roots_.end()) return;
        roots_.erase(it);
        doomed_.push_back(root);
        settle();
    }
    void drop_all() {
        doomed_.insert(doomed_.end(), roots_.begin(), roots_.end());
        roots_.clear();
        settle();
    }
    size_t running_count() const {
        size_t n = 0;
        for (auto handle : roots_) n += handle.done() ? 0 : 1;
        return n;
    }

    // Every resumption of a task goes through here. The state is held by value: the scope
    // itself may go while its task runs.
    static void resume(std::shared_ptr<TaskScopeState> state, std::coroutine_handle<> root,
                       std::coroutine_handle<> handle) {
        if (!state || !handle || !state->accepts(root)) return;
        ++state->running_;
        handle.resume();
        --state->running_;
        state->settle();
    }

private:
    void settle() {
        if (running_ > 0) return;
        // Destroying a frame may drop more (its sub-tasks' waits): take the list first.
        while (!doomed_.empty()) {
            std::vector<std::coroutine_handle<>> doomed = std::move(doomed_);
            doomed_.clear();
            for (auto handle : doomed) handle.destroy();
        }
    }
    // Frames of tasks that have ended.
    void purge() {
        std::erase_if(roots_, [](std::coroutine_handle<> handle) {
            if (!handle.done()) return false;
            handle.destroy();
            return true;
        });
    }

    std::vector<std::coroutine_handle<>> roots_;
    std::vector<std::coroutine_handle<>> doomed_;
    int running_ = 0;
};

// Where a suspended frame belongs: its scope and the top-level task that holds it.
struct TaskOwner {
    std::weak_ptr<TaskScopeState> scope;
    std::coroutine_handle<> root;

    void resume(std::coroutine_handle<> handle) const { TaskScopeState::resume(scope.lock(), root, handle); }
    // The task can never go on: it is destroyed at its suspension point.
    void drop() const {
        if (auto state = scope.lock()) state->drop(root);
    }
};

namespace detail {

// What every task's promise shares: lazy start, its owner, and at the end a jump back to
// whoever awaited it.
struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    TaskOwner owner;

    TaskPromiseBase() { LiveCounts::task_made(); }
    ~TaskPromiseBase() { LiveCounts::task_freed(); }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            auto next = handle.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { std::terminate(); }
};

}  // namespace detail

// A sequence written as a coroutine. It starts when a TaskScope starts it or when another task
// awaits it; destroying the Task destroys its frame (and any sub-task it awaits), so a task
// whose owner is gone is never resumed.
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseBase {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_void() {}
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a task runs it to its end, then goes on; it belongs to the awaiting task's owner.
    bool await_ready() const { return done(); }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
        handle_.promise().continuation = awaiting;
        handle_.promise().owner = awaiting.promise().owner;
        return handle_;
    }
    void await_resume() const {}

private:
    friend class TaskScope;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

// A sub-sequence that answers a value: `bool fired = co_await do_fire();`. Awaited only, never
// started on its own.
template <typename T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::TaskPromiseBase {
        T value{};

        TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_value(T result) { value = std::move(result); }
    };

    TaskOf(TaskOf&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TaskOf(const TaskOf&) = delete;
    TaskOf& operator=(const TaskOf&) = delete;
    TaskOf& operator=(TaskOf&&) = delete;
    ~TaskOf() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return !handle_ || handle_.done(); }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
        handle_.promise().continuation = awaiting;
        handle_.promise().owner = awaiting.promise().owner;
        return handle_;
    }
    T await_resume() { return handle_ ? std::move(handle_.promise().value) : T{}; }

private:
    explicit TaskOf(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

// Owns the top-level tasks of one object and destroys them with it.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { cancel_all(); }

    // Runs the task up to its first wait.
    void start(Task task) {
        if (!task.valid()) return;
        auto handle = std::exchange(task.handle_, {});
        handle.promise().owner = TaskOwner{state_, handle};
        state_->adopt(handle);
        TaskScopeState::resume(state_, handle, handle);
    }

    // Destroys every task at its suspension point; asked from one of the scope's own tasks, that
    // task runs on to its next suspension and is destroyed there.
    void cancel_all() { state_->drop_all(); }

    size_t running_count() const { return state_->running_count(); }

private:
    std::shared_ptr<TaskScopeState> state_ = std::make_shared<TaskScopeState>();
};

}  // namespace qv
