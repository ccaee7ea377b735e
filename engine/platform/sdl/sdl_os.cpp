/*
 * Answers the engine's questions to the operating system through SDL: opening a link, the
 * preferred languages, and the folders for user data and for the program. The web build uses a
 * fixed data folder and asks the page to store it; elsewhere SDL names the folder and persisting
 * does nothing. What SDL allocates is copied into C++ values and freed here.
 */
#include <SDL.h>

#include <cctype>
#include <string>

#include "engine/platform/platform_backend.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace qv {

bool platform_open_url(std::string_view url) {
    // Headless runs (tests, the dummy driver) open nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null when no video driver is running, which counts as headless too; the caller
    // gets true, as if the link had opened.
    if (!driver || std::string(driver) == "dummy" || std::string(driver) == "offscreen") return true;
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::vector<std::string> platform_preferred_languages() {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return languages;
    // The list ends with an entry whose language is null.
    for (SDL_Locale* locale = locales; locale->language; ++locale) {
        std::string code = locale->language;
        // "fr_FR.UTF-8" and "fr-FR" both mean "fr".
        code = code.substr(0, code.find_first_of("_-.@"));
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Preference order is kept and repeats are not removed: US and British English give "en"
        // twice.
        if (!code.empty()) languages.push_back(code);
    }
    SDL_free(locales);
    return languages;
}

#ifdef __EMSCRIPTEN__
// The page mounts the browser's persistent storage here before the game starts
// (web/persistent_storage.js).
std::filesystem::path platform_user_data_dir() { return "/persistent"; }

void platform_persist_user_data() {
    EM_ASM(if (Module['quelvarisPersist']) Module['quelvarisPersist'](););
}
#else
std::filesystem::path platform_user_data_dir() {
    char* path = SDL_GetPrefPath("", "Quelvaris");
    if (!path) return {};
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

void platform_persist_user_data() {}
#endif

std::filesystem::path platform_program_dir() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

}  // namespace qv
