#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One row of a CSV text, with the line it starts on (from 1).
struct CsvRow {
    size_t line = 0;
    std::vector<std::string> fields;
};

// A row that could not be read, skipped alone.
struct CsvProblem {
    size_t line = 0;
    std::string reason;
};

struct CsvTable {
    std::vector<CsvRow> rows;
    std::vector<CsvProblem> problems;
};

// Rows of a CSV text: commas between fields, double quotes around fields that hold commas,
// quotes or line breaks, "" for a quote inside them. Lines end in LF, CRLF or CR; a line break
// inside a quoted field reads as LF. A quote left open, or text after a closing quote, spoils
// only its own row: reading goes on at the next line.
CsvTable read_csv(std::string_view text);
// The rows' fields alone.
std::vector<std::vector<std::string>> parse_csv(std::string_view text);

}  // namespace qv
