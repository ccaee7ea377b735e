/*
 * Answers questions about the running program from three sources: overrides kept in one
 * process-wide OsState, the current SceneTree, and the platform_* functions. An override wins over
 * the platform, while tree values fall back to fixed defaults when no tree is current and their
 * setters then do nothing. A quit request is only a flag, which App::iterate reads after the
 * tree's frame and which stays set until it is cleared.
 */
#include "engine/platform/os.hpp"

#include <optional>

#include "engine/platform/platform_backend.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {
namespace {

struct OsState {
    // An optional tells "no override" from an override that is itself empty, such as a list of no
    // languages.
    std::optional<std::string> name;
    std::optional<std::vector<std::string>> languages;
    std::optional<std::filesystem::path> data_dir;
    std::vector<std::string> opened_urls;
    bool quit_requested = false;
};

// Built on first use, so it is ready even for calls made while other statics are being
// initialised.
OsState& state() {
    static OsState s;
    return s;
}

std::string native_name() {
#if defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

}  // namespace

std::string OS::get_name() { return state().name.value_or(native_name()); }
void OS::set_name_override(std::string name) { state().name = std::move(name); }

bool OS::is_debug_build() {
#ifdef QUELVARIS_DEBUG
    return true;
#else
    return false;
#endif
}

double OS::get_fps() {
    SceneTree* tree = SceneTree::current();
    return tree ? tree->get_fps() : 60.0;
}

int OS::get_physics_ticks_per_second() {
    SceneTree* tree = SceneTree::current();
    return tree ? tree->get_physics_ticks_per_second() : 60;
}

void OS::set_physics_ticks_per_second(int rate) {
    if (SceneTree* tree = SceneTree::current()) tree->set_physics_ticks_per_second(rate);
}

double OS::get_time_scale() {
    SceneTree* tree = SceneTree::current();
    return tree ? tree->get_time_scale() : 1.0;
}

void OS::set_time_scale(double scale) {
    if (SceneTree* tree = SceneTree::current()) tree->set_time_scale(scale);
}

bool OS::is_allowed_url(std::string_view url) {
    auto starts = [url](std::string_view prefix) { return url.substr(0, prefix.size()) == prefix; };
    if (!starts("https://") && !starts("http://")) return false;
    for (char c : url) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // refused like control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    }
    return true;
}

bool OS::open_url(std::string_view url) {
    if (!is_allowed_url(url)) return false;
    // Recorded before the platform is asked, so a link is listed even when opening it fails.
    state().opened_urls.emplace_back(url);
    return platform_open_url(url);
}

const std::vector<std::string>& OS::opened_urls() { return state().opened_urls; }

std::vector<std::string> OS::preferred_languages() {
    if (state().languages) return *state().languages;
    return platform_preferred_languages();
}

void OS::set_preferred_languages_override(std::vector<std::string> languages) {
    state().languages = std::move(languages);
}

std::filesystem::path OS::user_data_dir() {
    if (state().data_dir) return *state().data_dir;
    return platform_user_data_dir();
}

void OS::set_user_data_dir_override(std::filesystem::path directory) {
    if (directory.empty()) state().data_dir.reset();
    else state().data_dir = std::move(directory);
}

void OS::request_quit() { state().quit_requested = true; }
bool OS::is_quit_requested() { return state().quit_requested; }
void OS::clear_quit_request() { state().quit_requested = false; }

// Also empties the list of opened links and drops a pending quit request.
void OS::reset_overrides() {
    state().name.reset();
    state().languages.reset();
    state().data_dir.reset();
    state().opened_urls.clear();
    state().quit_requested = false;
}

}  // namespace qv
