#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "engine/scene/coroutine_compat.hpp"

namespace qv {

namespace detail {

// What every task's promise shares: lazy start, and at the end a jump back to whoever awaited it.
struct TaskPromiseBase {
    std::coroutine_handle<> continuation;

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

    // Awaiting a task runs it to its end, then goes on.
    bool await_ready() const { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) {
        handle_.promise().continuation = awaiting;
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
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) {
        handle_.promise().continuation = awaiting;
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
        purge();
        auto handle = task.handle_;
        tasks_.push_back(std::move(task));
        handle.resume();
    }

    // Destroys every task at its suspension point. Never call from one of this scope's tasks.
    void cancel_all() {
        std::vector<Task> doomed = std::move(tasks_);
        tasks_.clear();
        doomed.clear();
    }

    size_t running_count() const {
        size_t n = 0;
        for (const Task& task : tasks_) n += task.done() ? 0 : 1;
        return n;
    }

private:
    void purge() {
        std::erase_if(tasks_, [](const Task& task) { return task.done(); });
    }

    std::vector<Task> tasks_;
};

}  // namespace qv
