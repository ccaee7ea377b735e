#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// The code point starting at `index`, which moves past it; U+FFFD for a broken sequence.
char32_t next_codepoint(std::string_view text, size_t& index);
void append_codepoint(std::string& out, char32_t codepoint);
size_t codepoint_count(std::string_view text);
// The first `count` code points.
std::string_view codepoint_prefix(std::string_view text, size_t count);

}  // namespace qv
