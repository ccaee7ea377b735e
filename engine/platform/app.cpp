#include "engine/platform/app.hpp"

#include "engine/platform/os.hpp"

namespace qv {

App::App(std::unique_ptr<PlatformBackend> backend)
    : backend_(std::move(backend)), tree_(std::make_unique<SceneTree>()) {}

App::~App() {
    // The tree's nodes may still talk to the platform while they leave.
    tree_.reset();
    backend_.reset();
}

bool App::iterate() {
    if (!running_) return false;
    double now = backend_->seconds();
    double delta = last_seconds_ < 0.0 ? 1.0 / 60.0 : now - last_seconds_;
    last_seconds_ = now;
    if (!backend_->poll_events(*tree_)) running_ = false;
    tree_->frame(delta);
    if (OS::is_quit_requested()) running_ = false;
    if (running_) backend_->present(*tree_);
    return running_;
}

}  // namespace qv
