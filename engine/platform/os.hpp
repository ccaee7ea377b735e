#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect2.hpp"

namespace qv {

// Facts about the running program and its platform. Tests may override the platform name and
// the touch screen, to reach the paths of phones and browsers.
class OS {
public:
    // "Linux", "Windows", "macOS", "Android", "iOS" or "Web".
    static std::string get_name();
    static void set_name_override(std::string name);
    static bool is_debug_build();

    // Frames per second (smoothed), the physics rate and the time scale of the running tree.
    static double get_fps();
    static int get_physics_ticks_per_second();
    static void set_physics_ticks_per_second(int rate);
    static double get_time_scale();
    static void set_time_scale(double scale);

    // Opens http and https links in the system browser; anything else is refused.
    static bool open_url(std::string_view url);
    static bool is_allowed_url(std::string_view url);
    // Links asked for, newest last (tests read it; nothing opens while headless).
    static const std::vector<std::string>& opened_urls();

    // The device's preferred languages as two-letter codes, most preferred first.
    static std::vector<std::string> preferred_languages();
    static void set_preferred_languages_override(std::vector<std::string> languages);

    // The per-user data folder of the game; an override lets tests use a temporary one (empty: none).
    static std::filesystem::path user_data_dir();
    static void set_user_data_dir_override(std::filesystem::path directory);

    // Asks the program to end at the end of this frame.
    static void request_quit();
    static bool is_quit_requested();
    static void clear_quit_request();

    // Reset every override (tests).
    static void reset_overrides();
};

}  // namespace qv
