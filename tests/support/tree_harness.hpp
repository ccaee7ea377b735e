#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv::test {

// A per-test temporary folder, removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A temporary per-user data folder that the game's storage uses while the scope lives.
class DataDirScope {
public:
    DataDirScope();
    ~DataDirScope();
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

// A headless tree stepped by hand: whole frames of a fixed delta, or a span of seconds.
class TreeHarness {
public:
    explicit TreeHarness(double frame_delta = 1.0 / 60.0) : frame_delta_(frame_delta) {}

    SceneTree& tree() { return tree_; }
    Node& root() { return tree_.root(); }

    template <typename T>
    T* add(std::unique_ptr<T> node) {
        return tree_.root().add_child(std::move(node));
    }

    // A hand-moved millisecond clock that follows the frames: whole frames move it by their
    // delta in whole milliseconds (16 at 60 a second), a shortened frame by its rounded delta.
    void follow_with(ManualClock& clock) { clock_ = &clock; }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (clock_) clock_->advance_msec(static_cast<uint64_t>(frame_delta_ * 1000.0));
            tree_.frame(frame_delta_);
        }
    }
    // Frames of the fixed delta covering the span (the last one shortened).
    void step(double seconds) {
        while (seconds > 1e-9) {
            double delta = seconds < frame_delta_ ? seconds : frame_delta_;
            if (clock_) clock_->advance_msec(static_cast<uint64_t>(delta * 1000.0 + 0.5));
            tree_.frame(delta);
            seconds -= delta;
        }
    }

private:
    SceneTree tree_;
    double frame_delta_;
    ManualClock* clock_ = nullptr;
};

// The last live node of type T below `node`, in tree order (nothing queued for freeing).
template <typename T>
T* find_last(Node& node) {
    T* found = nullptr;
    for (const auto& child : node.get_children()) {
        if (auto* match = dynamic_cast<T*>(child.get()); match && !match->is_queued_for_deletion()) found = match;
        if (T* deeper = find_last<T>(*child)) found = deeper;
    }
    return found;
}

}  // namespace qv::test
