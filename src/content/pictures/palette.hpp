#pragma once

#include "engine/core/color.hpp"

namespace qv {

// The art's shared colours.
enum class Rarity { common, rare, legendary };

inline constexpr int PLAYER_COLOR_COUNT = 5;

// A player's colour by its number, 1 to 5: azure, crimson, emerald, amber, violet.
inline Color player_color(int color_number) {
    constexpr Color COLORS[PLAYER_COLOR_COUNT] = {
        {0.25f, 0.6f, 1.0f}, {1.0f, 0.3f, 0.35f}, {0.3f, 0.9f, 0.45f}, {1.0f, 0.78f, 0.25f}, {0.72f, 0.45f, 1.0f},
    };
    int index = color_number < 1 ? 0 : (color_number > PLAYER_COLOR_COUNT ? PLAYER_COLOR_COUNT - 1 : color_number - 1);
    return COLORS[index];
}

// Grey-white, blue, gold.
inline Color rarity_color(Rarity rarity) {
    switch (rarity) {
        case Rarity::common: return {0.75f, 0.78f, 0.82f};
        case Rarity::rare: return {0.3f, 0.65f, 1.0f};
        case Rarity::legendary: return {1.0f, 0.8f, 0.3f};
    }
    return Color::WHITE;
}

}  // namespace qv
