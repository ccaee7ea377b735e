/*
 * Holds a colour as four floats and does its arithmetic component by component, alpha included,
 * without clamping anything. Each operation returns a new Color, so tints, sums and blends can be
 * chained and most of them evaluated at compile time. Callers that need 0..1 must bring the result
 * back into range themselves.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// Linear RGBA in 0..1 (components may go above 1 for glows).
struct Color {
    // The default is opaque white, which leaves another colour unchanged when multiplied with it.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb", "#rrggbbaa", "rgb" forms, with or without '#'.
    static std::optional<Color> from_hex(std::string_view hex);
    // Named colours of the markup and of the code ("white", "red", "gold", ...).
    static std::optional<Color> from_name(std::string_view name);
    // A hex code or a name.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is subtracted too: the difference of two opaque colours has alpha 0, so use
    // with_alpha() before showing it.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color lerp(const Color& to, double t) const {
        auto mix = [t](float p, float q) { return static_cast<float>(p + (q - p) * t); };
        return {mix(r, to.r), mix(g, to.g), mix(b, to.b), mix(a, to.a)};
    }
    uint32_t to_rgba32() const;
    bool operator==(const Color&) const = default;

    static const Color WHITE, BLACK, TRANSPARENT, RED, GREEN, BLUE, YELLOW, GOLD, GRAY;
};

// Defined after the struct because Color is still incomplete inside its own body; inline lets many
// sources include the definitions.
inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
// White with alpha 0, so a lerp from WHITE changes only the alpha.
inline constexpr Color Color::TRANSPARENT{1, 1, 1, 0};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::GREEN{0, 1, 0, 1};
inline constexpr Color Color::BLUE{0, 0, 1, 1};
inline constexpr Color Color::YELLOW{1, 1, 0, 1};
inline constexpr Color Color::GOLD{1.0f, 0.843f, 0.0f, 1};
inline constexpr Color Color::GRAY{0.745f, 0.745f, 0.745f, 1};

}  // namespace qv
