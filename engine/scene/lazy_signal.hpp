#pragma once

#include <memory>
#include <utility>

#include "engine/scene/signal.hpp"

namespace qv {

// A Signal that takes room only once something connects to it: for signals of every node that
// few ever listen to, so the node stays small for the walks.
template <typename... Args>
class LazySignal {
public:
    LazySignal() = default;
    LazySignal(const LazySignal&) = delete;
    LazySignal& operator=(const LazySignal&) = delete;

    template <typename... C>
    auto connect(C&&... args) {
        return get().connect(std::forward<C>(args)...);
    }
    template <typename... C>
    auto connect_one_shot(C&&... args) {
        return get().connect_one_shot(std::forward<C>(args)...);
    }
    template <typename... C>
    void disconnect(C&&... args) {
        if (signal_) signal_->disconnect(std::forward<C>(args)...);
    }
    template <typename... A>
    void emit(A&&... args) {
        if (signal_) signal_->emit(std::forward<A>(args)...);
    }
    size_t connection_count() const { return signal_ ? signal_->connection_count() : 0; }
    auto operator co_await() { return get().operator co_await(); }

    Signal<Args...>& get() {
        if (!signal_) signal_ = std::make_unique<Signal<Args...>>();
        return *signal_;
    }

private:
    std::unique_ptr<Signal<Args...>> signal_;
};

}  // namespace qv
