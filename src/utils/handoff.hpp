#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/node.hpp"

namespace qv {

// Frees a node nobody adopted, through the tree's end-of-frame free when a tree runs.
void free_unadopted(std::unique_ptr<Node> node);

// A node offered to the listeners of a signal: the first one to take it owns it, and what nobody
// takes is freed once the holder goes, when the emission ends.
template <typename T>
class Handoff {
public:
    Handoff() = default;
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    explicit Handoff(std::unique_ptr<U> node) : node_(std::move(node)) {}
    Handoff(const Handoff&) = delete;
    Handoff& operator=(const Handoff&) = delete;
    ~Handoff() {
        if (node_) free_unadopted(std::move(node_));
    }

    // The offered node while nobody has taken it.
    T* get() const { return node_.get(); }
    bool is_taken() const { return node_ == nullptr; }
    // Ownership, once; later callers get nothing.
    [[nodiscard]] std::unique_ptr<T> take() { return std::move(node_); }

private:
    std::unique_ptr<T> node_;
};

}  // namespace qv
