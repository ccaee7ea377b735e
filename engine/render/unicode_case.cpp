/*
 * Changes case one code point at a time: text is decoded, each code point is mapped to exactly one
 * other, and the result is encoded again. Broken bytes therefore come out as U+FFFD.
 */
#include "engine/render/unicode_case.hpp"

#include <utf8proc.h>

#include "engine/render/utf8.hpp"

namespace qv {
namespace {

template <typename F>
std::string map_codepoints(std::string_view text, F&& map) {
    std::string out;
    out.reserve(text.size());
    bool word_start = true;
    for (size_t i = 0; i < text.size();) {
        auto cp = static_cast<utf8proc_int32_t>(next_codepoint(text, i));
        utf8proc_category_t category = utf8proc_category(cp);
        bool is_letter = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
        bool is_mark = category >= UTF8PROC_CATEGORY_MN && category <= UTF8PROC_CATEGORY_ME;
        bool is_digit = category == UTF8PROC_CATEGORY_ND;
        append_codepoint(out, static_cast<char32_t>(map(cp, word_start)));
        // Letters and digits end the word start, so "3rd" keeps its small r. Marks and both
        // apostrophes leave the state alone, so "don't" becomes "Don't" and not "Don'T"; anything
        // else, such as a space or hyphen, starts a new word.
        if (is_letter || is_digit) word_start = false;
        else if (!is_mark && cp != '\'' && cp != 0x2019) word_start = true;
    }
    return out;
}

}  // namespace

std::string to_upper(std::string_view text) {
    return map_codepoints(text, [](utf8proc_int32_t cp, bool) { return utf8proc_toupper(cp); });
}

std::string to_lower(std::string_view text) {
    return map_codepoints(text, [](utf8proc_int32_t cp, bool) { return utf8proc_tolower(cp); });
}

std::string to_title(std::string_view text) {
    return map_codepoints(text, [](utf8proc_int32_t cp, bool word_start) {
        return word_start ? utf8proc_totitle(cp) : utf8proc_tolower(cp);
    });
}

}  // namespace qv
