#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/transform2d.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

// Where the logical screen sits in the output: a whole-number scale where it fits (crisp pixels),
// else the largest that fits; centred, with black bars around.
struct Letterbox {
    float scale = 1.0f;
    Vec2 offset;
    Vec2 size;

    static Letterbox fit(Vec2 output, Vec2 logical, bool integer_scale) {
        Letterbox box;
        if (logical.x <= 0.0f || logical.y <= 0.0f || output.x <= 0.0f || output.y <= 0.0f) return box;
        float fit = std::min(output.x / logical.x, output.y / logical.y);
        box.scale = integer_scale && fit >= 1.0f ? std::floor(fit) : fit;
        box.size = logical * box.scale;
        box.offset = ((output - box.size) * 0.5).floor();
        return box;
    }

    Transform2D transform() const { return {{scale, 0.0f}, {0.0f, scale}, offset}; }
    // From output pixels to logical coordinates.
    Vec2 to_logical(Vec2 output_point) const { return (output_point - offset) / scale; }
};

}  // namespace qv
