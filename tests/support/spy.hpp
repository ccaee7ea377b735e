#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"

namespace qv::test {

// Records every emission of a signal, with its arguments.
template <typename... Args>
class SignalSpy : public Lifetime {
public:
    explicit SignalSpy(Signal<Args...>& signal) {
        signal.connect(this, [this](Args... args) { calls.emplace_back(std::decay_t<Args>(args)...); });
    }
    size_t count() const { return calls.size(); }
    std::vector<std::tuple<std::decay_t<Args>...>> calls;
};

}  // namespace qv::test
