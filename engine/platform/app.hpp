#pragma once

#include <memory>

#include "engine/platform/platform_backend.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

// The program's loop, one frame per call of iterate(): events, due physics ticks, the frame
// update, deferred work, drawing. Nothing here loops or blocks, so a browser page can drive it.
class App {
public:
    explicit App(std::unique_ptr<PlatformBackend> backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    SceneTree& tree() { return *tree_; }
    PlatformBackend& backend() { return *backend_; }

    // One frame; false once the program should end.
    bool iterate();
    bool is_running() const { return running_; }

private:
    std::unique_ptr<PlatformBackend> backend_;
    std::unique_ptr<SceneTree> tree_;
    double last_seconds_ = -1.0;
    bool running_ = true;
};

}  // namespace qv
