/*
 * Expands printf-like patterns at run time from a list of typed arguments instead of C varargs.
 * format_args copies plain text through and, at each placeholder, parses the width and precision,
 * takes the next argument, turns it into a piece of text and pads it; to_text does the conversion
 * for %s. Arguments are used strictly in order, and a placeholder that cannot be filled uses none
 * of them.
 */
#include "engine/core/format.hpp"

#include <cmath>
#include <cstdio>

namespace qv {

std::string to_text(const FormatArg& value) {
    if (value.is_text()) return std::string(value.text());
    char buffer[64];
    if (value.is_real()) {
        // Whole reals print without decimals, 3.0 as "3". The 1e15 bound keeps the cast within
        // long long; larger values, infinities and NaN go to %g, which keeps six significant
        // digits.
        if (value.real() == std::floor(value.real()) && std::abs(value.real()) < 1e15) {
            std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value.real()));
        } else {
            std::snprintf(buffer, sizeof buffer, "%g", value.real());
        }
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value.integer()));
    }
    return buffer;
}

std::string format_args(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t next_arg = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // A '%' at the very end is plain text; this check also makes pattern[i + 1] valid below.
        if (c != '%' || i + 1 >= pattern.size()) {
            out += c;
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Flags, width and precision, then the conversion letter.
        size_t j = i + 1;
        bool zero_pad = false;
        if (pattern[j] == '0') {
            zero_pad = true;
            ++j;
        }
        int width = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') width = width * 10 + (pattern[j++] - '0');
        int precision = -1;
        if (j < pattern.size() && pattern[j] == '.') {
            precision = 0;
            ++j;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') precision = precision * 10 + (pattern[j++] - '0');
        }
        // Only the '%' is written and i stays put, so the loop copies the rest of the placeholder
        // as ordinary text: "%d of %d" with the single argument 3 gives "3 of %d".
        if (j >= pattern.size() || (pattern[j] != 's' && pattern[j] != 'd' && pattern[j] != 'f') || next_arg >= args.size()) {
            out += c;
            continue;
        }
        const FormatArg& arg = args[next_arg++];
        std::string piece;
        char buffer[64];
        switch (pattern[j]) {
            case 's':
                piece = to_text(arg);
                break;
            case 'd': {
                // Reals round to the nearest integer, halves away from zero: 2.5 gives 3.
                long long value = arg.is_real() ? static_cast<long long>(std::llround(arg.real())) : static_cast<long long>(arg.integer());
                if (arg.is_text()) {
                    piece = std::string(arg.text());
                } else {
                    std::snprintf(buffer, sizeof buffer, "%lld", value);
                    piece = buffer;
                }
                break;
            }
            case 'f':
                std::snprintf(buffer, sizeof buffer, "%.*f", precision < 0 ? 6 : precision, arg.is_real() ? arg.real() : static_cast<double>(arg.integer()));
                piece = buffer;
                break;
        }
        // Width counts bytes, not characters, so a UTF-8 text with accents gets less padding than
        // its visible length suggests.
        if (static_cast<int>(piece.size()) < width) {
            size_t pad = static_cast<size_t>(width) - piece.size();
            // Zeros go after the minus sign: "%05.1f" with -2.5 makes "-2.5", then "-02.5".
            if (zero_pad && !piece.empty() && piece[0] == '-') {
                piece.insert(1, pad, '0');
            } else {
                piece.insert(0, pad, zero_pad ? '0' : ' ');
            }
        }
        out += piece;
        // Leaves i on the conversion letter; the loop's ++i steps past it.
        i = j;
    }
    return out;
}

}  // namespace qv
