/*
 * Supplies a platform without a window or input: polling never asks to close, present() keeps the
 * base class's empty body, and a steady clock started at construction gives real frame times.
 */
#include <chrono>

#include "engine/platform/platform_backend.hpp"

namespace qv {
namespace {

// No window, no events: the tests' platform.
class HeadlessBackend final : public PlatformBackend {
public:
    bool poll_events(SceneTree&) override { return true; }
    double seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<PlatformBackend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace qv
