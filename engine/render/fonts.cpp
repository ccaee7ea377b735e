/*
 * Maps a language to one of three font files and opens each face on first use. Faces and fallback
 * lists are cached in one shared state until the font directory changes.
 */
#include "engine/render/fonts.hpp"

#include <filesystem>
#include <map>

#include "engine/render/text_engine.hpp"

namespace qv {
namespace {

struct FontFile {
    std::string_view name;
    std::string_view system_folder;
    std::string_view script;
};

constexpr FontFile LATIN{"DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu", ""};
constexpr FontFile CJK{"wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy", ""};
constexpr FontFile DEVANAGARI{"Lohit-Devanagari.ttf", "/usr/share/fonts/truetype/lohit-devanagari", "Deva"};
constexpr const FontFile* ALL[] = {&LATIN, &CJK, &DEVANAGARI};

const FontFile& font_of(std::string_view language) {
    // Codes are compared whole; one that matches none of these gets LATIN.
    if (language == "ja" || language == "zh" || language == "ko") return CJK;
    if (language == "hi") return DEVANAGARI;
    return LATIN;
}

struct FontState {
    std::string directory;
    int faces[3] = {-2, -2, -2};  // -2: not opened yet
    std::map<std::string, std::vector<int>, std::less<>> fallbacks;
};

FontState& state() {
    static FontState s;
    return s;
}

std::string path_of(const FontFile& file) {
    if (!state().directory.empty()) {
        std::filesystem::path bundled = std::filesystem::path(state().directory) / file.name;
        // The error_code overload reports a failed lookup as false instead of throwing. The system
        // path below is returned without checking that it exists.
        std::error_code error;
        if (std::filesystem::exists(bundled, error)) return bundled.string();
    }
    return (std::filesystem::path(file.system_folder) / file.name).string();
}

int face_of(const FontFile& file) {
    // The slot is found by address, so callers must pass the constants themselves; a copy would
    // land in slot 2.
    int index = &file == &LATIN ? 0 : (&file == &CJK ? 1 : 2);
    int& face = state().faces[index];
    // A failed open is cached as well and not retried until the directory changes.
    if (face == -2) face = text_engine().open_face(path_of(file), file.script);
    return face;
}

}  // namespace

int Fonts::face_for_language(std::string_view language) { return face_of(font_of(language)); }

const std::vector<int>& Fonts::fallback_faces(std::string_view language) {
    // Map nodes do not move, so the returned reference outlives later insertions, but not
    // set_font_directory. For "ja" the order is CJK, LATIN, DEVANAGARI, less those that failed to
    // open.
    if (auto found = state().fallbacks.find(language); found != state().fallbacks.end()) return found->second;
    std::vector<int> faces;
    const FontFile& first = font_of(language);
    if (int face = face_of(first); face >= 0) faces.push_back(face);
    for (const FontFile* file : ALL) {
        if (file == &first) continue;
        if (int face = face_of(*file); face >= 0) faces.push_back(face);
    }
    return state().fallbacks.emplace(std::string(language), std::move(faces)).first->second;
}

std::string Fonts::file_for_language(std::string_view language) { return path_of(font_of(language)); }

void Fonts::set_font_directory(std::string directory) {
    state().directory = std::move(directory);
    // Both caches were filled from the old directory, so both must go.
    state().fallbacks.clear();
    for (int& face : state().faces) face = -2;
}

}  // namespace qv
