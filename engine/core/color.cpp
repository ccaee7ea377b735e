/*
 * Converts text to colors, by name or hex digits, and packs a color into 32 bits. Text that fits
 * neither form gives an empty optional.
 */
#include "engine/core/color.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace qv {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names must be lowercase here, because from_name lowers only the text it is given.
constexpr NamedColor NAMED_COLORS[] = {
    {"white", Color::WHITE},   {"black", Color::BLACK},     {"transparent", Color::TRANSPARENT},
    {"red", Color::RED},       {"green", Color::GREEN},     {"blue", Color::BLUE},
    {"yellow", Color::YELLOW}, {"gold", Color::GOLD},       {"gray", Color::GRAY},
    {"grey", Color::GRAY},     {"orange", Color::rgba8(255, 165, 0)},
    {"purple", Color::rgba8(160, 32, 240)}, {"pink", Color::rgba8(255, 192, 203)},
    {"cyan", Color::rgba8(0, 255, 255)},    {"magenta", Color::rgba8(255, 0, 255)},
    {"lime", Color::rgba8(50, 205, 50)},    {"silver", Color::rgba8(192, 192, 192)},
};

}  // namespace

std::optional<Color> Color::from_hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // Checked before any conversion, so the helpers below never compute with -1.
    for (char c : hex) {
        if (hex_digit(c) < 0) return std::nullopt;
    }
    auto pair = [&](size_t i) { return hex_digit(hex[i]) * 16 + hex_digit(hex[i + 1]); };
    // Times 17 repeats the digit: "a" is 10 and becomes 170, the same as "aa".
    auto single = [&](size_t i) { return hex_digit(hex[i]) * 17; };
    switch (hex.size()) {
        case 3: return rgba8(single(0), single(1), single(2));
        case 4: return rgba8(single(0), single(1), single(2), single(3));
        case 6: return rgba8(pair(0), pair(2), pair(4));
        case 8: return rgba8(pair(0), pair(2), pair(4), pair(6));
        // Any other length fails, including empty text or a lone "#".
        default: return std::nullopt;
    }
}

std::optional<Color> Color::from_name(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& named : NAMED_COLORS) {
        if (named.name == lower) return named.color;
    }
    return std::nullopt;
}

std::optional<Color> Color::parse(std::string_view text) {
    if (auto named = from_name(text)) return named;
    return from_hex(text);
}

uint32_t Color::to_rgba32() const {
    // Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Red ends up in the highest byte and alpha in the lowest: opaque pure red is 0xFF0000FF.
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

}  // namespace qv
