#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The game's fonts, from the system's font packages: DejaVu Sans for the Latin and Cyrillic
// languages, WenQuanYi Micro Hei for Japanese, Chinese and Korean, Lohit Devanagari for Hindi.
// The renderer has no fallback of its own, so the language picks the font, and text in another
// script (a language's name in its own script) falls back to the font that has its glyphs.
class Fonts {
public:
    // The text engine's faces, opened on first use; -1 where a file is missing.
    static int face_for_language(std::string_view language);
    // The language's face first, then the others, for characters the first lacks.
    static const std::vector<int>& fallback_faces(std::string_view language);
    // The file used for a language.
    static std::string file_for_language(std::string_view language);
    // Where font files are looked for before the system folders (a browser build's bundle).
    static void set_font_directory(std::string directory);
};

}  // namespace qv
