#pragma once

#include <string>
#include <string_view>

namespace qv {

// Unicode case mapping of UTF-8 text (accented Latin, Greek, Cyrillic...; scripts without case
// pass through).
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
// Each word's first letter in title case, the rest in lower case.
std::string to_title(std::string_view text);

}  // namespace qv
