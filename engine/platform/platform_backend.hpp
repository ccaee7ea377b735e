#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class SceneTree;

// What the loop needs of a platform: events in, a drawn frame out.
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    // Takes the pending events; false when the window asked to close.
    virtual bool poll_events(SceneTree& tree) = 0;
    // Draws the tree and shows the frame.
    virtual void present(SceneTree& /*tree*/) {}
    // Real seconds since an arbitrary start, for frame deltas.
    virtual double seconds() const = 0;
};

struct WindowConfig {
    std::string title = "Quelvaris";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

std::unique_ptr<PlatformBackend> make_sdl_backend(const WindowConfig& config);
std::unique_ptr<PlatformBackend> make_headless_backend();

// Served by the platform in use (SDL on desktop builds).
bool platform_open_url(std::string_view url);
std::vector<std::string> platform_preferred_languages();
std::filesystem::path platform_user_data_dir();
// Carries changes of the user data folder to lasting storage where the folder lives in memory
// (the browser's IndexedDB); on desktop the files are already on disk.
void platform_persist_user_data();
// The folder of the running program; empty when the platform cannot tell.
std::filesystem::path platform_program_dir();

}  // namespace qv
