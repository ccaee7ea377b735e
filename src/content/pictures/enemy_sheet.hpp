#pragma once

#include <cmath>
#include <type_traits>

#include "content/pictures/painter.hpp"
#include "engine/core/math.hpp"

namespace qv {

// Every enemy walks on a sheet of four 48 px frames side by side.
inline constexpr int ENEMY_FRAME = 48;
inline constexpr int ENEMY_FRAMES = 4;

// A walking sheet: each frame gets its shadow, then `draw(paint, bob, step)` or
// `draw(paint, bob, step, frame)` paints the enemy in its own cell.
template <typename Draw>
Image enemy_walk_sheet(Draw&& draw, float shadow_width = 12.0f) {
    Image image(ENEMY_FRAME * ENEMY_FRAMES, ENEMY_FRAME);
    Painter paint(image);
    for (int frame = 0; frame < ENEMY_FRAMES; ++frame) {
        paint.set_origin({static_cast<float>(frame * ENEMY_FRAME), 0.0f});
        const float bob = static_cast<float>(std::sin(frame * PI / 2.0)) * 1.5f;
        const float step = frame % 2 == 0 ? 0.0f : (frame == 1 ? 2.5f : -2.5f);
        paint.ellipse({24.0f, 44.0f}, {shadow_width, 3.0f}, Color(0, 0, 0, 0.35f));
        if constexpr (std::is_invocable_v<Draw&, Painter&, float, float, int>) {
            draw(paint, bob, step, frame);
        } else {
            draw(paint, bob, step);
        }
    }
    return image;
}

// Two glowing eyes either side of `centre`.
inline void enemy_eyes(Painter& paint, Vec2 centre, float apart, float radius, const Color& glow) {
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye{centre.x + side * apart, centre.y};
        paint.glow(eye, radius * 3.0f, glow.with_alpha(0.6f));
        paint.circle(eye, radius, glow.lerp(Color::WHITE, 0.5));
    }
}

}  // namespace qv
