#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qv {

// One argument of a format string: a text or a number.
class FormatArg {
public:
    FormatArg(std::string_view text) : text_(text), is_text_(true) {}
    FormatArg(const std::string& text) : text_(text), is_text_(true) {}
    FormatArg(const char* text) : text_(text), is_text_(true) {}
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    FormatArg(T value) : integer_(static_cast<int64_t>(value)), real_(static_cast<double>(value)) {}
    FormatArg(double value) : integer_(static_cast<int64_t>(value)), real_(value), is_real_(true) {}
    FormatArg(float value) : FormatArg(static_cast<double>(value)) {}

    bool is_text() const { return is_text_; }
    bool is_real() const { return is_real_; }
    std::string_view text() const { return text_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }

private:
    std::string_view text_;
    int64_t integer_ = 0;
    double real_ = 0.0;
    bool is_text_ = false;
    bool is_real_ = false;
};

// printf-like formatting for translated texts: %s, %d, %f, %.Nf, %0Nd, %Nd and %%.
// A missing argument leaves its placeholder as written.
std::string format_args(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return format_args(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// Text of a value as a player reads it: integers without decimals, reals in short form.
std::string to_text(const FormatArg& value);

}  // namespace qv
