#include "engine/i18n/csv.hpp"

#include <utility>

namespace qv {
namespace {

// The length of the line break at `i` (1 for LF or CR, 2 for CRLF), 0 when there is none.
size_t line_break_at(std::string_view text, size_t i) {
    if (text[i] == '\n') return 1;
    if (text[i] != '\r') return 0;
    return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

// Just after the line break that ends the line holding `i`, or the end of the text.
size_t next_line(std::string_view text, size_t i) {
    for (; i < text.size(); ++i) {
        if (size_t length = line_break_at(text, i)) return i + length;
    }
    return text.size();
}

}  // namespace

CsvTable read_csv(std::string_view text) {
    CsvTable table;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    CsvRow row;
    std::string field;
    bool field_started = false;
    size_t line = 1;
    size_t row_start = 0;
    row.line = 1;

    auto end_field = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        field_started = false;
    };
    auto start_row = [&](size_t at, size_t at_line) {
        row = CsvRow{};
        row.line = at_line;
        field.clear();
        field_started = false;
        row_start = at;
    };
    auto end_row = [&](size_t next, size_t next_line_number) {
        end_field();
        bool blank = row.fields.size() == 1 && row.fields[0].empty();
        if (!blank) table.rows.push_back(std::move(row));
        start_row(next, next_line_number);
    };
    // The row is dropped and reading goes on at the line after the one holding `from`.
    auto skip_row = [&](std::string reason, size_t from, size_t from_line) -> size_t {
        table.problems.push_back({row.line, std::move(reason)});
        size_t resume = next_line(text, from);
        start_row(resume, from_line + 1);
        line = from_line + 1;
        return resume;
    };

    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"' && !field_started) {
            // A quoted field, up to its closing quote.
            field_started = true;
            bool closed = false;
            size_t j = i + 1;
            while (j < text.size()) {
                if (text[j] == '"') {
                    if (j + 1 < text.size() && text[j + 1] == '"') {
                        field += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                if (size_t length = line_break_at(text, j)) {
                    field += '\n';
                    ++line;
                    j += length;
                    continue;
                }
                field += text[j++];
            }
            if (!closed) {
                // Nothing after the open quote can be trusted to be inside it.
                i = skip_row("a quote is not closed", row_start, row.line);
                continue;
            }
            // Only a separator or the row's end may follow.
            if (j < text.size() && text[j] != ',' && !line_break_at(text, j)) {
                i = skip_row("text after a closing quote", j, line);
                continue;
            }
            i = j;
            continue;
        }
        if (c == ',') {
            end_field();
            ++i;
            continue;
        }
        if (size_t length = line_break_at(text, i)) {
            ++line;
            end_row(i + length, line);
            i += length;
            continue;
        }
        field += c;
        field_started = true;
        ++i;
    }
    if (field_started || !field.empty() || !row.fields.empty()) end_row(text.size(), line);
    return table;
}

std::vector<std::vector<std::string>> parse_csv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    for (CsvRow& row : read_csv(text).rows) rows.push_back(std::move(row.fields));
    return rows;
}

}  // namespace qv
