/*
 * Decodes and encodes UTF-8 by hand; counting and cutting go through the same decoder, so all of
 * them agree on where a code point ends, even in broken text.
 */
#include "engine/render/utf8.hpp"

namespace qv {

// The index must be below text.size(). It moves by at least one byte even on failure, so loops
// over the text end.
char32_t next_codepoint(std::string_view text, size_t& index) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(index);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || index + extra >= text.size() + (extra == 0 ? 1 : 0)) {
        ++index;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: for C3 A9 it leaves 3, and the loop makes (3 << 6) |
    // 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(index + k);
        if ((next & 0xC0) != 0x80) {
            // Stops at the byte that did not fit, since it may start the next code point.
            index += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    index += extra + 1;
    return cp;
}

void append_codepoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t codepoint_count(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) next_codepoint(text, i);
    return count;
}

// The result is a view into `text`, and the whole of it when it has fewer code points.
std::string_view codepoint_prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) next_codepoint(text, i);
    return text.substr(0, i);
}

}  // namespace qv
