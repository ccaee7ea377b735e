#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Rows of a CSV text: commas between fields, double quotes around fields that hold commas,
// quotes or line breaks, "" for a quote inside them.
std::vector<std::vector<std::string>> parse_csv(std::string_view text);

}  // namespace qv
