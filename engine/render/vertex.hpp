#pragma once

#include <cstdint>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

// A colour in 8-bit channels, as the GPU takes it per vertex.
struct VertexColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static VertexColor from(const Color& color);
    bool operator==(const VertexColor&) const = default;
};

// One corner of a triangle: position in output pixels, colour, texture coordinate in 0..1.
struct Vertex {
    Vec2 position;
    VertexColor color;
    Vec2 uv;
};

inline VertexColor VertexColor::from(const Color& color) {
    auto channel = [](float value) {
        float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        return static_cast<uint8_t>(clamped * 255.0f + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace qv
