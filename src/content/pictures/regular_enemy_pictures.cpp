/*
 * Paints the walking sheets of the regular enemies and registers them by name. Each make function
 * hands enemy_walk_sheet a lambda that paints a single pose from the vertical bob, the sideways
 * step and, where something flaps, orbits or flickers, the frame number. The figures are built
 * around x 24 with y growing downwards, and most stand on about y 42. Shapes painted later cover
 * earlier ones, so wings, tails and back hair come before bodies, and glowing eyes come last. The
 * helpers for legs, robes, staffs, wings and horns hold no state, so a change to one alters every
 * enemy that calls it.
 */
#include "content/pictures/regular_enemy_pictures.hpp"

#include <cmath>
#include <vector>

#include "content/pictures/enemy_sheet.hpp"
#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

// Two legs, a torso and two arms: the walkers on two feet share this frame.
void biped(Painter& paint, float bob, float step, const Color& skin, const Color& cloth, const Color& feet,
           float shoulders = 16.0f) {
    // The default width of 16 puts the shoulders at x 16 and 32 and the resting hands at x 12 and
    // 36. Callers that place things in the hands or across the chest rely on these numbers.
    const float half = shoulders / 2.0f;
    // The legs take the step with opposite signs: a step of 2 moves the left foot from 19 to 21
    // and the right one from 29 to 27. They ignore the bob, so the feet stay on the ground while
    // the upper body rises and falls.
    paint.capsule({20.0f + step, 33.0f}, {19.0f + step, 42.0f}, 2.6f, feet);
    paint.capsule({28.0f - step, 33.0f}, {29.0f - step, 42.0f}, 2.6f, feet);
    paint.capsule({24.0f - half, 24.0f + bob}, {24.0f - half - 4.0f - step * 0.6f, 32.0f + bob}, 2.3f, skin);
    paint.capsule({24.0f + half, 24.0f + bob}, {24.0f + half + 4.0f + step * 0.6f, 32.0f + bob}, 2.3f, skin);
    // The torso is painted last to cover the hips and the shoulder joints.
    paint.rounded_rect(Rect2(24.0f - half, 21.0f + bob, shoulders, 14.0f), 4.0f, cloth);
}

// A long robe to the ground, its hem swaying with the step.
void robe(Painter& paint, float bob, float step, const Color& cloth, const Color& trim) {
    // The collar follows the bob while the hem stays at y 41, so the cloth stretches and shrinks
    // instead of leaving the ground. The hem moves by 0.4 of the step, so a step of 5 shifts it by
    // 2 pixels, and the trim uses the same factor to stay on the edge.
    paint.polygon({{17.0f, 20.0f + bob}, {31.0f, 20.0f + bob}, {36.0f + step * 0.4f, 41.0f}, {12.0f + step * 0.4f, 41.0f}}, cloth);
    paint.capsule({13.0f + step * 0.4f, 40.0f}, {35.0f + step * 0.4f, 40.0f}, 1.8f, trim);
    paint.capsule({17.0f, 23.0f + bob}, {12.0f - step * 0.5f, 31.0f + bob}, 2.6f, cloth.lerp(Color::BLACK, 0.2));
    paint.capsule({31.0f, 23.0f + bob}, {36.0f + step * 0.5f, 31.0f + bob}, 2.6f, cloth.lerp(Color::BLACK, 0.2));
}

// A staff held in the right hand, its head glowing.
void staff(Painter& paint, float bob, const Color& wood, const Color& glow) {
    // The top follows the bob but the foot stays planted at y 42. Callers paint the staff after
    // robe(), so that it passes in front of the right sleeve, which ends near x 36.
    paint.capsule({37.0f, 12.0f + bob}, {37.0f, 42.0f}, 1.3f, wood);
    paint.glow({37.0f, 11.0f + bob}, 7.0f, glow.with_alpha(0.8f));
    paint.circle({37.0f, 11.0f + bob}, 2.5f, glow.lerp(Color::WHITE, 0.4));
}

// Paints a mirrored pair of wings attached at height y. The flap runs from 1 (raised) to -1
// (lowered) and moves the outer points most: the tip goes from y - 9 to y + 1 while the points
// next to the body stay put. Callers paint the wings before the body, which then hides the roots.
void bat_wings(Painter& paint, float flap, const Color& color, float y = 20.0f) {
    for (float side : {-1.0f, 1.0f}) {
        paint.polygon({{24.0f + side * 5.0f, y},
                       {24.0f + side * 14.0f, y - 8.0f - flap * 4.0f},
                       {24.0f + side * 22.0f, y - 4.0f - flap * 5.0f},
                       {24.0f + side * 18.0f, y + 4.0f - flap * 1.5f},
                       {24.0f + side * 12.0f, y + 2.0f},
                       {24.0f + side * 8.0f, y + 6.0f}},
                      color);
    }
}

// The spread is the distance of the horns from the head's centre and the height is how far the
// tips rise above it. With spread 8 and height 9, the base runs from 6 to 9.5 pixels out and the
// tip is 11 out and 9 up. Pass a centre that already includes the bob, or the horns will not
// follow the head.
void horns(Painter& paint, Vec2 head, float spread, float height, const Color& color) {
    for (float side : {-1.0f, 1.0f}) {
        paint.polygon({{head.x + side * (spread - 2.0f), head.y - 3.0f},
                       {head.x + side * (spread + 3.0f), head.y - height},
                       {head.x + side * (spread + 1.5f), head.y - 1.0f}},
                      color);
    }
}

// Gives 1, 0, -1, 0 for frames 0 to 3, up to rounding, and then repeats, so a four-frame cycle
// closes without a jump.
float flap_of(int frame) { return static_cast<float>(std::cos(frame * PI / 2.0)); }

// Floor 1.

Image make_bloodsilk() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color body(0.6f, 0.05f, 0.1f);
        const Color leg(0.35f, 0.03f, 0.06f);
        for (int i = 0; i < 4; ++i) {
            const float y = 26.0f + i * 3.0f;
            // Neighbouring pairs of legs swing in opposite directions, and the right side mirrors
            // the left with the sign reversed. Only the knees swing; the feet depend on the index
            // alone and stay planted. Both segments of a leg repeat the same knee expression,
            // which must be kept equal or the leg comes apart.
            const float swing = (i % 2 == 0 ? step : -step) * 0.8f;
            paint.capsule({20.0f, y + bob}, {9.0f, y - 6.0f + i * 4.0f + swing}, 1.3f, leg);
            paint.capsule({9.0f, y - 6.0f + i * 4.0f + swing}, {6.0f, y + 6.0f + i * 2.0f}, 1.1f, leg);
            paint.capsule({28.0f, y + bob}, {39.0f, y - 6.0f + i * 4.0f - swing}, 1.3f, leg);
            paint.capsule({39.0f, y - 6.0f + i * 4.0f - swing}, {42.0f, y + 6.0f + i * 2.0f}, 1.1f, leg);
        }
        paint.ellipse({24.0f, 33.0f + bob}, {9.0f, 8.0f}, body);
        paint.polygon({{24.0f, 28.0f + bob}, {27.0f, 33.0f + bob}, {24.0f, 38.0f + bob}, {21.0f, 33.0f + bob}},
                      Color(1.0f, 0.75f, 0.2f));
        paint.circle({24.0f, 24.0f + bob}, 5.5f, body.lerp(Color::BLACK, 0.2));
        paint.shade(Rect2(10, 16, 28, 26), 0.3f);
        // The eyes follow the shading pass so that their bright colour is not dimmed by it. The
        // other enemies that call both keep this order too.
        enemy_eyes(paint, {24.0f, 23.0f + bob}, 2.2f, 0.9f, Color(1.0f, 0.3f, 0.3f));
    });
}

Image make_fungal_monster() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color stalk(0.92f, 0.86f, 0.72f);
        const Color cap(0.72f, 0.22f, 0.16f);
        paint.glow({24.0f, 22.0f}, 22, Color(0.8f, 1.0f, 0.4f, 0.12f));
        paint.capsule({20.0f + step, 34.0f}, {19.0f + step, 42.0f}, 3.0f, stalk.lerp(Color::BLACK, 0.25));
        paint.capsule({28.0f - step, 34.0f}, {29.0f - step, 42.0f}, 3.0f, stalk.lerp(Color::BLACK, 0.25));
        paint.rounded_rect(Rect2(17.0f, 18.0f + bob, 14.0f, 18.0f), 6.0f, stalk);
        paint.capsule({17.0f, 26.0f + bob}, {12.0f - step * 0.5f, 32.0f + bob}, 2.2f, stalk);
        paint.capsule({31.0f, 26.0f + bob}, {36.0f + step * 0.5f, 32.0f + bob}, 2.2f, stalk);
        std::vector<Vec2> dome;
        // Thirteen points sweep the half circle from PI to two PI. Since y grows downwards this is
        // the upper half: point 6 lies straight above the centre at y 4 plus the bob. The polygon
        // closes along the flat base, and the ellipse painted next hides that straight edge with
        // the cap's underside.
        for (int i = 0; i <= 12; ++i) dome.push_back(Vec2{24.0f, 19.0f + bob} + Vec2::from_angle(PI + PI * i / 12.0) * 15.0f);
        paint.polygon(dome, cap);
        paint.ellipse({24.0f, 19.0f + bob}, {15.0f, 2.5f}, cap.lerp(Color::BLACK, 0.3));
        for (Vec2 spot : {Vec2{17.0f, 12.0f}, Vec2{25.0f, 8.0f}, Vec2{31.0f, 13.0f}, Vec2{22.0f, 15.0f}}) {
            // The spots are listed at their resting places, so the bob is added here to keep them
            // on the cap.
            paint.circle(spot + Vec2{0.0f, bob}, 2.0f, Color(1.0f, 0.95f, 0.85f));
        }
        paint.shade(Rect2(9, 4, 30, 38), 0.25f);
        paint.circle({21.0f, 25.0f + bob}, 1.4f, Color(0.1f, 0.08f, 0.05f));
        paint.circle({27.0f, 25.0f + bob}, 1.4f, Color(0.1f, 0.08f, 0.05f));
    });
}

Image make_scorpion() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color shell(0.85f, 0.55f, 0.2f);
        const Color dark(0.55f, 0.32f, 0.1f);
        for (int i = 0; i < 3; ++i) {
            const float x = 18.0f + i * 5.0f;
            // The middle pair of legs swings against the outer two. Within a pair the feet also
            // move in opposite directions, as one adds the swing and the other subtracts it.
            const float swing = (i % 2 == 0 ? step : -step) * 0.7f;
            paint.capsule({x, 36.0f}, {x - 4.0f + swing, 42.0f}, 1.2f, dark);
            paint.capsule({x + 2.0f, 36.0f}, {x + 6.0f - swing, 42.0f}, 1.2f, dark);
        }
        paint.ellipse({24.0f, 35.0f + bob * 0.3f}, {10.0f, 5.0f}, shell);
        // The tail curls over the back, its sting twitching.
        const float twitch = frame % 2 == 0 ? 0.0f : 1.5f;
        Vec2 tail[] = {{31.0f, 34.0f}, {36.0f, 29.0f}, {37.0f, 22.0f}, {33.0f, 16.0f}, {28.0f, 15.0f + twitch}};
        // Five joints make four segments, hence the limit of 4 with tail[i + 1]. The radius tapers
        // from 3.0 to 1.8 and the colour goes from the plain shell to 45 percent of the way to the
        // dark tone.
        for (int i = 0; i < 4; ++i) paint.capsule(tail[i], tail[i + 1], 3.0f - i * 0.4f, shell.lerp(dark, i * 0.15));
        paint.polygon({{28.0f, 13.0f + twitch}, {24.0f, 17.0f + twitch}, {28.0f, 18.0f + twitch}}, Color(0.3f, 0.1f, 0.05f));
        for (float side : {-1.0f, 1.0f}) {
            paint.capsule({24.0f + side * 6.0f, 33.0f}, {24.0f + side * 12.0f, 28.0f + bob}, 1.6f, shell);
            paint.circle({24.0f + side * 13.0f, 27.0f + bob}, 3.2f, shell.lerp(dark, 0.3));
            paint.polygon({{24.0f + side * 13.0f, 24.0f + bob}, {24.0f + side * 17.0f, 23.0f + bob}, {24.0f + side * 14.0f, 27.0f + bob}},
                          dark);
        }
        paint.shade(Rect2(8, 12, 32, 32), 0.3f);
        enemy_eyes(paint, {24.0f, 32.0f + bob * 0.3f}, 2.0f, 0.8f, Color(0.1f, 0.1f, 0.1f));
    }, 14.0f);
}

// Floor 2.

Image make_goblin_boar_rider() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color hide(0.45f, 0.3f, 0.2f);
        const Color goblin(0.45f, 0.7f, 0.25f);
        for (float x : {14.0f, 20.0f, 28.0f, 34.0f}) {
            // Legs left of the middle move with the step and those right of it against it, so the
            // hind and front pairs swing in opposition.
            const float swing = (x < 24.0f ? step : -step);
            paint.capsule({x, 34.0f}, {x + swing, 42.0f}, 2.2f, hide.lerp(Color::BLACK, 0.3));
        }
        // The boar takes half the bob and the rider the whole of it. With a bob of 2 the mount
        // moves 1 pixel and the rider 2, so the rider bounces in the saddle. Parts of the boar
        // must keep the half factor to stay together.
        paint.ellipse({24.0f, 31.0f + bob * 0.5f}, {14.0f, 7.0f}, hide);
        paint.ellipse({37.0f, 30.0f + bob * 0.5f}, {5.0f, 4.5f}, hide.lerp(Color::BLACK, 0.1));
        paint.polygon({{39.0f, 32.0f + bob * 0.5f}, {44.0f, 27.0f + bob * 0.5f}, {41.0f, 33.0f + bob * 0.5f}}, Color(0.95f, 0.92f, 0.8f));
        paint.circle({38.0f, 28.0f + bob * 0.5f}, 1.0f, Color(1.0f, 0.3f, 0.2f));
        // The rider.
        paint.rounded_rect(Rect2(19.0f, 16.0f + bob, 9.0f, 11.0f), 3.0f, Color(0.5f, 0.35f, 0.2f));
        paint.circle({24.0f, 12.0f + bob}, 5.0f, goblin);
        for (float side : {-1.0f, 1.0f}) {
            paint.polygon({{24.0f + side * 4.0f, 11.0f + bob}, {24.0f + side * 10.0f, 8.0f + bob}, {24.0f + side * 4.0f, 14.0f + bob}}, goblin);
        }
        paint.capsule({28.0f, 19.0f + bob}, {36.0f, 8.0f + bob}, 1.2f, Color(0.6f, 0.5f, 0.4f));
        paint.polygon({{35.0f, 6.0f + bob}, {38.0f, 4.0f + bob}, {37.0f, 9.0f + bob}}, Color(0.8f, 0.8f, 0.85f));
        paint.shade(Rect2(8, 4, 36, 40), 0.3f);
        enemy_eyes(paint, {24.0f, 12.0f + bob}, 2.0f, 0.8f, Color(1.0f, 0.9f, 0.2f));
    }, 15.0f);
}

Image make_pumpkin() {
    return enemy_walk_sheet([](Painter& paint, float bob, float, int frame) {
        // The pumpkin has no legs and ignores the step. The absolute value turns the sine into 0,
        // 4, 0, 4 pixels of height over four frames, and the minus sign makes that upwards.
        // Everything below is placed relative to y, so the whole body jumps as one.
        const float hop = -std::abs(static_cast<float>(std::sin(frame * PI / 2.0))) * 4.0f;
        const Color skin(0.95f, 0.5f, 0.1f);
        const Color rib(0.75f, 0.35f, 0.05f);
        const Color fire(1.0f, 0.85f, 0.3f);
        const float y = 30.0f + hop + bob * 0.3f;
        paint.ellipse({18.0f, y}, {7.0f, 10.0f}, rib);
        paint.ellipse({30.0f, y}, {7.0f, 10.0f}, rib);
        paint.ellipse({24.0f, y}, {8.0f, 11.0f}, skin);
        paint.capsule({24.0f, y - 10.0f}, {26.0f, y - 15.0f}, 1.8f, Color(0.3f, 0.45f, 0.15f));
        paint.polygon({{26.0f, y - 14.0f}, {32.0f, y - 16.0f}, {29.0f, y - 12.0f}}, Color(0.35f, 0.6f, 0.2f));
        paint.shade(Rect2(10, 10, 28, 32), 0.3f);
        // The inner light and the carved face come after the shading, so the openings stay bright
        // against the darkened skin.
        paint.glow({24.0f, y}, 14.0f, fire.with_alpha(0.35f));
        paint.polygon({{17.0f, y - 3.0f}, {20.0f, y - 7.0f}, {22.0f, y - 2.0f}}, fire);
        paint.polygon({{31.0f, y - 3.0f}, {28.0f, y - 7.0f}, {26.0f, y - 2.0f}}, fire);
        paint.polygon({{16.0f, y + 2.0f}, {20.0f, y + 4.0f}, {24.0f, y + 2.5f}, {28.0f, y + 4.0f}, {32.0f, y + 2.0f},
                       {29.0f, y + 7.0f}, {19.0f, y + 7.0f}},
                      fire);
    });
}

Image make_fishfolk_shaman() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color scales(0.25f, 0.6f, 0.6f);
        const Color cloth(0.2f, 0.3f, 0.55f);
        robe(paint, bob, step, cloth, Color(0.9f, 0.85f, 0.5f));
        staff(paint, bob, Color(0.55f, 0.45f, 0.35f), Color(0.3f, 0.9f, 1.0f));
        // The head reaches y 21.5 and the robe's collar starts at y 20, both moved by the bob, so
        // they overlap by the same amount in every pose. Painting the head after the robe keeps it
        // in front of the collar.
        paint.ellipse({24.0f, 14.0f + bob}, {7.0f, 7.5f}, scales);
        paint.polygon({{19.0f, 8.0f + bob}, {24.0f, 1.0f + bob}, {29.0f, 8.0f + bob}}, Color(0.9f, 0.45f, 0.35f));
        for (float side : {-1.0f, 1.0f}) {
            paint.polygon({{24.0f + side * 6.0f, 13.0f + bob}, {24.0f + side * 11.0f, 10.0f + bob}, {24.0f + side * 7.0f, 18.0f + bob}},
                          Color(0.9f, 0.45f, 0.35f));
        }
        paint.ellipse({24.0f, 18.0f + bob}, {3.0f, 1.2f}, Color(0.1f, 0.2f, 0.25f));
        paint.shade(Rect2(10, 1, 30, 42), 0.3f);
        enemy_eyes(paint, {24.0f, 13.0f + bob}, 3.0f, 1.3f, Color(1.0f, 0.9f, 0.3f));
    });
}

Image make_fox() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color fur(0.95f, 0.5f, 0.15f);
        const Color dark(0.35f, 0.18f, 0.08f);
        for (float x : {15.0f, 20.0f, 28.0f, 33.0f}) {
            // The same gait as the boar's: the two hind legs at x 15 and 20 go with the step, the
            // two front ones against it.
            paint.capsule({x, 33.0f}, {x + (x < 24.0f ? step : -step), 42.0f}, 1.6f, dark);
        }
        // The brush, tipped white, sways behind.
        paint.capsule({13.0f, 30.0f + bob}, {5.0f, 24.0f - step * 0.6f}, 4.0f, fur);
        // The white tip sits on the end point of the brush, so both lines need the same sway. The
        // root of the brush is painted before the body, which covers the joint.
        paint.circle({5.0f, 24.0f - step * 0.6f}, 3.5f, Color(0.98f, 0.95f, 0.9f));
        paint.ellipse({24.0f, 31.0f + bob * 0.5f}, {11.0f, 5.5f}, fur);
        paint.ellipse({23.0f, 33.0f + bob * 0.5f}, {7.0f, 2.5f}, Color(0.98f, 0.93f, 0.85f));
        paint.circle({35.0f, 25.0f + bob}, 5.5f, fur);
        paint.polygon({{38.0f, 25.0f + bob}, {45.0f, 28.0f + bob}, {38.0f, 29.0f + bob}}, fur);
        paint.circle({45.0f, 28.0f + bob}, 1.0f, Color(0.1f, 0.05f, 0.05f));
        paint.polygon({{31.0f, 22.0f + bob}, {32.0f, 14.0f + bob}, {35.0f, 20.0f + bob}}, fur);
        paint.polygon({{36.0f, 20.0f + bob}, {39.0f, 14.0f + bob}, {39.0f, 22.0f + bob}}, fur);
        paint.shade(Rect2(2, 12, 44, 32), 0.25f);
        // The head is seen in profile, facing right, so it gets one plain dot instead of the pair
        // that enemy_eyes paints.
        paint.circle({37.0f, 24.0f + bob}, 1.1f, Color(0.1f, 0.05f, 0.05f));
    }, 14.0f);
}

// Floor 3.

Image make_bubblemancer() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color cloth(0.15f, 0.55f, 0.6f);
        const Color skin(0.85f, 0.75f, 0.65f);
        robe(paint, bob, step, cloth, Color(0.8f, 0.95f, 1.0f));
        paint.circle({24.0f, 14.0f + bob}, 6.0f, skin);
        paint.polygon({{16.0f, 11.0f + bob}, {24.0f, 0.0f + bob}, {32.0f, 11.0f + bob}}, cloth.lerp(Color::BLACK, 0.2));
        for (int i = 0; i < 4; ++i) {
            // Four bubbles stand a quarter turn apart and the ring advances a quarter turn per
            // frame, so a bubble lands where its neighbour was a frame earlier. Their radii differ
            // (3.0, 2.7, 2.4, 2.1), and that is what makes the turning visible; equal bubbles
            // would seem to stand still.
            const double a = frame * PI / 2.0 + i * PI / 2.0;
            Vec2 at = Vec2{24.0f, 24.0f} + Vec2::from_angle(a) * 16.0f + Vec2{0.0f, bob};
            paint.ring(at, 3.0f - i * 0.3f, 0.9f, Color(0.7f, 0.95f, 1.0f, 0.9f));
            paint.circle(at + Vec2{-1.0f, -1.0f}, 0.7f, Color::WHITE);
        }
        paint.shade(Rect2(10, 0, 28, 42), 0.3f);
        enemy_eyes(paint, {24.0f, 14.0f + bob}, 2.3f, 0.8f, Color(0.2f, 0.6f, 1.0f));
    });
}

Image make_elven_wizardess() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color cloth(0.55f, 0.3f, 0.8f);
        const Color skin(0.95f, 0.85f, 0.78f);
        const Color hair(0.95f, 0.92f, 0.7f);
        // The long hair comes first so that it hangs behind the robe and the face; the fringe is a
        // separate ellipse painted after the face.
        paint.polygon({{18.0f, 12.0f + bob}, {30.0f, 12.0f + bob}, {31.0f, 28.0f + bob}, {17.0f, 28.0f + bob}}, hair);
        robe(paint, bob, step, cloth, Color(0.95f, 0.8f, 0.4f));
        staff(paint, bob, Color(0.85f, 0.85f, 0.9f), Color(0.85f, 0.5f, 1.0f));
        paint.circle({24.0f, 14.0f + bob}, 5.5f, skin);
        for (float side : {-1.0f, 1.0f}) {
            paint.polygon({{24.0f + side * 5.0f, 13.0f + bob}, {24.0f + side * 10.0f, 9.0f + bob}, {24.0f + side * 5.0f, 16.0f + bob}}, skin);
        }
        paint.ellipse({24.0f, 9.5f + bob}, {6.0f, 2.5f}, hair);
        paint.shade(Rect2(10, 6, 30, 36), 0.25f);
        enemy_eyes(paint, {24.0f, 14.0f + bob}, 2.2f, 0.8f, Color(0.4f, 0.9f, 0.6f));
    });
}

Image make_faerie_dragon() {
    return enemy_walk_sheet([](Painter& paint, float bob, float, int frame) {
        const float flap = flap_of(frame);
        const Color scales(0.6f, 0.4f, 0.95f);
        paint.glow({24.0f, 22.0f}, 22, Color(1.0f, 0.6f, 1.0f, 0.2f));
        for (float side : {-1.0f, 1.0f}) {
            // The upper wings rise by 3 pixels at full flap and flatten at the same time: their
            // vertical radius is 5 when raised and 7 when lowered. As the flap stays between -1
            // and 1, the radius cannot reach zero. The lower pair moves half as far, which makes
            // it trail.
            paint.ellipse({24.0f + side * 11.0f, 15.0f - flap * 3.0f + bob}, {9.0f, 6.0f - flap}, Color(1.0f, 0.6f, 0.9f, 0.75f));
            paint.ellipse({24.0f + side * 9.0f, 25.0f - flap * 1.5f + bob}, {6.0f, 4.0f}, Color(0.6f, 0.9f, 1.0f, 0.7f));
        }
        paint.capsule({18.0f, 27.0f + bob}, {8.0f, 33.0f + bob * 0.5f}, 2.0f, scales);
        paint.polygon({{8.0f, 31.0f + bob * 0.5f}, {4.0f, 35.0f}, {9.0f, 35.0f}}, Color(1.0f, 0.6f, 0.9f));
        paint.ellipse({24.0f, 25.0f + bob}, {7.0f, 5.5f}, scales);
        paint.circle({31.0f, 19.0f + bob}, 4.5f, scales);
        paint.polygon({{29.0f, 16.0f + bob}, {28.0f, 11.0f + bob}, {31.0f, 15.0f + bob}}, Color(1.0f, 0.85f, 0.4f));
        paint.shade(Rect2(2, 6, 44, 32), 0.25f);
        paint.circle({33.0f, 18.0f + bob}, 1.2f, Color(0.1f, 0.1f, 0.2f));
    }, 8.0f);
}

Image make_orc_hunter() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color skin(0.35f, 0.6f, 0.3f);
        const Color leather(0.5f, 0.35f, 0.2f);
        biped(paint, bob, step, skin, leather, Color(0.3f, 0.2f, 0.12f), 18.0f);
        // The strap runs from x 15 to 33, the exact edges of a torso 18 wide. Changing the
        // shoulder width passed to biped() means changing these ends as well.
        paint.capsule({15.0f, 22.0f + bob}, {33.0f, 34.0f + bob}, 1.2f, Color(0.3f, 0.2f, 0.1f));
        paint.circle({24.0f, 14.0f + bob}, 7.0f, skin);
        paint.polygon({{19.0f, 18.0f + bob}, {20.0f, 14.0f + bob}, {21.0f, 18.0f + bob}}, Color(0.95f, 0.92f, 0.8f));
        paint.polygon({{27.0f, 18.0f + bob}, {28.0f, 14.0f + bob}, {29.0f, 18.0f + bob}}, Color(0.95f, 0.92f, 0.8f));
        // The bow, strung, in the left hand.
        std::vector<Vec2> bow;
        // Nine points follow an arc from 0.6 PI to 1.4 PI around (12, 27), so the bow bulges to
        // the left with its middle at x 0. Eight capsules join them, and the string then connects
        // the first point to the last.
        for (int i = 0; i <= 8; ++i) bow.push_back(Vec2{12.0f, 27.0f + bob} + Vec2::from_angle(PI * 0.6 + PI * 0.8 * i / 8.0) * 12.0f);
        for (int i = 0; i < 8; ++i) paint.capsule(bow[i], bow[i + 1], 1.3f, Color(0.55f, 0.35f, 0.15f));
        paint.capsule(bow.front(), bow.back(), 0.5f, Color(0.9f, 0.9f, 0.85f));
        paint.shade(Rect2(2, 6, 40, 38), 0.3f);
        enemy_eyes(paint, {24.0f, 12.0f + bob}, 2.6f, 0.9f, Color(1.0f, 0.35f, 0.2f));
    });
}

Image make_inkbender() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color ink(0.2f, 0.15f, 0.4f);
        const Color shine(0.45f, 0.35f, 0.75f);
        paint.glow({24.0f, 26.0f}, 20, Color(0.4f, 0.2f, 0.8f, 0.18f));
        for (int i = 0; i < 5; ++i) {
            const float x = 14.0f + i * 5.0f;
            // Adding the index to the angle puts each tentacle one radian ahead of the one before
            // it, so a wave runs along the row instead of all of them swaying together. Here the
            // lower ends move sideways and the tops follow the bob.
            const float sway = static_cast<float>(std::sin(frame * PI / 2.0 + i)) * 2.5f + step * 0.3f;
            // The distance from the middle tentacle sets the thickness: radii 1.6, 1.8, 2.0, 1.8,
            // 1.6.
            paint.capsule({x, 30.0f + bob}, {x + sway, 42.0f}, 2.0f - std::abs(i - 2) * 0.2f, ink);
        }
        paint.ellipse({24.0f, 22.0f + bob}, {11.0f, 12.0f}, ink);
        paint.ellipse({20.0f, 16.0f + bob}, {4.0f, 3.0f}, shine.with_alpha(0.6f));
        paint.circle({37.0f, 38.0f}, 1.8f, ink.with_alpha(0.8f));
        paint.circle({10.0f, 40.0f}, 1.3f, ink.with_alpha(0.7f));
        paint.shade(Rect2(10, 8, 28, 36), 0.25f);
        enemy_eyes(paint, {24.0f, 22.0f + bob}, 4.0f, 1.5f, Color(1.0f, 0.85f, 0.3f));
    });
}

// Floor 4.

Image make_dwarf_zombie() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color skin(0.55f, 0.65f, 0.5f);
        const Color armour(0.45f, 0.42f, 0.4f);
        // The legs are set wider and shorter than those of biped(), which suits the squat body;
        // the opposed step and the planted feet work the same way.
        paint.capsule({19.0f + step, 35.0f}, {18.0f + step, 42.0f}, 3.2f, Color(0.3f, 0.22f, 0.18f));
        paint.capsule({29.0f - step, 35.0f}, {30.0f - step, 42.0f}, 3.2f, Color(0.3f, 0.22f, 0.18f));
        paint.rounded_rect(Rect2(13.0f, 22.0f + bob, 22.0f, 15.0f), 5.0f, armour);
        paint.capsule({13.0f, 25.0f + bob}, {8.0f, 27.0f + bob - step * 0.4f}, 2.8f, skin);
        paint.capsule({35.0f, 25.0f + bob}, {41.0f, 26.0f + bob + step * 0.4f}, 2.8f, skin);
        paint.circle({24.0f, 18.0f + bob}, 7.0f, skin);
        // The beard goes over the head and the chest armour, and the helmet then covers the top of
        // the head. The horns come after the helmet so that they stand out from its sides.
        paint.polygon({{17.0f, 19.0f + bob}, {31.0f, 19.0f + bob}, {27.0f, 33.0f + bob}, {24.0f, 35.0f + bob}, {21.0f, 33.0f + bob}},
                      Color(0.6f, 0.5f, 0.45f));
        paint.polygon({{16.0f, 16.0f + bob}, {24.0f, 8.0f + bob}, {32.0f, 16.0f + bob}}, armour.lerp(Color::WHITE, 0.2));
        horns(paint, {24.0f, 14.0f + bob}, 8.0f, 9.0f, Color(0.9f, 0.88f, 0.8f));
        paint.shade(Rect2(6, 6, 36, 38), 0.3f);
        enemy_eyes(paint, {24.0f, 17.0f + bob}, 2.6f, 0.9f, Color(0.6f, 1.0f, 0.3f));
    }, 13.0f);
}

Image make_goblin_shaman() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color skin(0.45f, 0.7f, 0.25f);
        const Color cloth(0.45f, 0.3f, 0.2f);
        // Adding 3 to the bob lowers the collar and sleeves but not the hem, which robe() keeps at
        // y 41. The figure becomes shorter, 18 pixels from collar to hem instead of 21. The staff
        // is lowered by 2 for the same reason.
        robe(paint, bob + 3.0f, step, cloth, Color(0.85f, 0.3f, 0.2f));
        staff(paint, bob + 2.0f, Color(0.9f, 0.88f, 0.8f), Color(0.4f, 1.0f, 0.5f));
        paint.circle({24.0f, 17.0f + bob}, 6.0f, skin);
        for (float side : {-1.0f, 1.0f}) {
            paint.polygon({{24.0f + side * 5.0f, 16.0f + bob}, {24.0f + side * 13.0f, 12.0f + bob}, {24.0f + side * 5.0f, 19.0f + bob}}, skin);
        }
        const Color feathers[] = {{0.9f, 0.2f, 0.2f}, {1.0f, 0.8f, 0.2f}, {0.2f, 0.6f, 0.9f}};
        for (int i = 0; i < 3; ++i) {
            // The feathers fan out because the tips are spread twice as far as the roots: roots at
            // x 21, 24 and 27, tips at 18, 24 and 30.
            paint.capsule({24.0f + (i - 1) * 3.0f, 11.0f + bob}, {24.0f + (i - 1) * 6.0f, 2.0f + bob}, 1.4f, feathers[i]);
        }
        paint.shade(Rect2(10, 2, 30, 40), 0.3f);
        enemy_eyes(paint, {24.0f, 17.0f + bob}, 2.3f, 0.9f, Color(1.0f, 0.9f, 0.2f));
    });
}

Image make_ghoul() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color skin(0.72f, 0.74f, 0.7f);
        const Color rags(0.3f, 0.28f, 0.3f);
        paint.capsule({20.0f + step, 33.0f}, {18.0f + step, 42.0f}, 1.8f, skin.lerp(Color::BLACK, 0.3));
        paint.capsule({28.0f - step, 33.0f}, {30.0f - step, 42.0f}, 1.8f, skin.lerp(Color::BLACK, 0.3));
        // Hunched: the back high, the head thrust forward.
        paint.polygon({{16.0f, 22.0f + bob}, {26.0f, 18.0f + bob}, {32.0f, 24.0f + bob}, {30.0f, 35.0f}, {18.0f, 35.0f}}, rags);
        for (float side : {-1.0f, 1.0f}) {
            // The arm and its three claws share this point, so the claws stay on the hand as it
            // moves. Multiplying the step by the side moves both hands outwards or inwards
            // together.
            Vec2 hand{24.0f + side * 13.0f + side * step * 0.5f, 34.0f + bob};
            paint.capsule({24.0f + side * 7.0f, 23.0f + bob}, hand, 1.6f, skin);
            // The side term tilts the claws outwards and c fans them: on the right hand they end
            // 0.3, 1.5 and 2.7 pixels beyond it.
            for (int c = -1; c <= 1; ++c) paint.capsule(hand, hand + Vec2{side * 1.5f + c * 1.2f, 4.0f}, 0.6f, Color(0.95f, 0.95f, 0.9f));
        }
        paint.circle({29.0f, 17.0f + bob}, 6.0f, skin);
        paint.ellipse({30.0f, 21.0f + bob}, {3.0f, 1.5f}, Color(0.25f, 0.05f, 0.05f));
        paint.shade(Rect2(8, 10, 32, 34), 0.3f);
        // The head is thrust forward to x 29, so the eyes are centred there and not on 24 as in
        // most of the other enemies.
        enemy_eyes(paint, {29.0f, 16.0f + bob}, 2.3f, 1.0f, Color(1.0f, 0.95f, 0.5f));
    });
}

Image make_imp() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color skin(0.85f, 0.2f, 0.15f);
        bat_wings(paint, flap_of(frame), Color(0.45f, 0.1f, 0.1f, 0.95f), 22.0f + bob);
        paint.capsule({28.0f, 34.0f + bob}, {38.0f, 38.0f - step}, 1.0f, skin);
        // The barb subtracts the step just as the end of the tail does; a different factor would
        // separate them as the tail swings.
        paint.polygon({{37.0f, 36.0f - step}, {41.0f, 38.0f - step}, {37.0f, 40.0f - step}}, skin);
        paint.capsule({21.0f + step, 33.0f}, {20.0f + step, 41.0f}, 1.8f, skin.lerp(Color::BLACK, 0.3));
        paint.capsule({27.0f - step, 33.0f}, {28.0f - step, 41.0f}, 1.8f, skin.lerp(Color::BLACK, 0.3));
        paint.ellipse({24.0f, 28.0f + bob}, {6.0f, 7.0f}, skin);
        paint.circle({24.0f, 18.0f + bob}, 6.0f, skin);
        horns(paint, {24.0f, 16.0f + bob}, 4.0f, 9.0f, Color(0.95f, 0.9f, 0.7f));
        paint.shade(Rect2(2, 6, 44, 36), 0.3f);
        enemy_eyes(paint, {24.0f, 18.0f + bob}, 2.3f, 0.9f, Color(1.0f, 0.9f, 0.2f));
    }, 9.0f);
}

// Floor 5.

Image make_lizardfolk_warrior() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color scales(0.3f, 0.6f, 0.35f);
        const Color belly(0.85f, 0.8f, 0.5f);
        // The tail is painted before biped() so that the legs and torso cover its root.
        paint.capsule({16.0f, 34.0f}, {6.0f, 40.0f + step * 0.4f}, 2.5f, scales);
        // The torso gets a slightly darkened scale colour in place of cloth, so the body looks
        // bare, and the belly patch goes over it.
        biped(paint, bob, step, scales, scales.lerp(Color::BLACK, 0.15), scales.lerp(Color::BLACK, 0.3));
        paint.ellipse({24.0f, 29.0f + bob}, {4.5f, 5.0f}, belly);
        paint.ellipse({26.0f, 15.0f + bob}, {8.0f, 5.5f}, scales);
        paint.capsule({37.0f, 4.0f + bob}, {37.0f, 42.0f}, 1.1f, Color(0.55f, 0.4f, 0.25f));
        paint.polygon({{35.0f, 5.0f + bob}, {37.0f, -1.0f + bob}, {39.0f, 5.0f + bob}}, Color(0.8f, 0.82f, 0.88f));
        paint.ellipse({11.0f, 28.0f + bob}, {5.0f, 7.0f}, Color(0.55f, 0.35f, 0.2f));
        paint.ring({11.0f, 28.0f + bob}, 5.0f, 1.0f, Color(0.85f, 0.75f, 0.4f));
        paint.shade(Rect2(4, 0, 40, 44), 0.3f);
        enemy_eyes(paint, {25.0f, 13.0f + bob}, 3.0f, 0.9f, Color(1.0f, 0.7f, 0.1f));
    });
}

Image make_ratfolk_rogue() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color fur(0.55f, 0.52f, 0.5f);
        const Color cloak(0.2f, 0.2f, 0.25f);
        paint.capsule({17.0f, 36.0f}, {8.0f, 41.0f - step * 0.5f}, 1.0f, Color(0.9f, 0.7f, 0.7f));
        biped(paint, bob, step, fur, cloak, cloak.lerp(Color::BLACK, 0.3));
        for (float side : {-1.0f, 1.0f}) {
            // This repeats the hand position that biped() reaches with its default shoulders: 8
            // for the half width plus 4 for the arm gives 12, with the same 0.6 of the step and
            // the same y of 32 plus the bob. If either place changes alone, the blades leave the
            // hands.
            Vec2 hand{24.0f + side * 12.0f + side * step * 0.6f, 32.0f + bob};
            paint.capsule(hand, hand + Vec2{side * 2.0f, -7.0f}, 0.9f, Color(0.85f, 0.88f, 0.92f));
        }
        // The hood is painted over the torso and before the snout, which has to stay in front of
        // it.
        paint.polygon({{15.0f, 18.0f + bob}, {24.0f, 4.0f + bob}, {33.0f, 18.0f + bob}, {30.0f, 23.0f + bob}, {18.0f, 23.0f + bob}}, cloak);
        paint.ellipse({25.0f, 16.0f + bob}, {5.0f, 4.0f}, fur);
        paint.polygon({{27.0f, 15.0f + bob}, {34.0f, 18.0f + bob}, {27.0f, 19.0f + bob}}, fur);
        paint.circle({34.0f, 18.0f + bob}, 1.0f, Color(0.9f, 0.6f, 0.6f));
        paint.shade(Rect2(6, 4, 36, 40), 0.3f);
        enemy_eyes(paint, {25.0f, 15.0f + bob}, 2.0f, 0.8f, Color(1.0f, 0.25f, 0.2f));
    });
}

Image make_spider() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color body(0.24f, 0.2f, 0.28f);
        const Color mark(0.7f, 0.3f, 0.9f);
        paint.glow({24.0f, 30.0f}, 22, mark.with_alpha(0.2f));
        for (int i = 0; i < 4; ++i) {
            const float y = 24.0f + i * 3.5f;
            const float swing = (i % 2 == 0 ? step : -step);
            for (float side : {-1.0f, 1.0f}) {
                // Both leg segments meet at this knee. Its height takes the swing with the side's
                // sign, so when the left knee of a pair rises the right one drops. The bob moves
                // only the inner end, and the feet stay still.
                Vec2 knee{24.0f + side * 15.0f, y - 8.0f + i * 3.0f + side * swing};
                paint.capsule({24.0f + side * 5.0f, y + bob}, knee, 1.6f, body);
                paint.capsule(knee, {24.0f + side * 20.0f, y + 8.0f + i * 1.5f}, 1.3f, body);
            }
        }
        paint.ellipse({24.0f, 32.0f + bob}, {10.0f, 9.0f}, body);
        paint.circle({24.0f, 32.0f + bob}, 3.0f, mark);
        paint.ellipse({24.0f, 38.0f + bob}, {3.0f, 1.5f}, mark);
        paint.circle({24.0f, 22.0f + bob}, 6.0f, body);
        paint.shade(Rect2(4, 12, 40, 32), 0.3f);
        // Four eyes are placed by hand instead of with enemy_eyes. The outer ones sit higher, by
        // 0.9 pixels against 0.36 for the inner ones, which bends the row into a shallow arc.
        for (float dx : {-3.0f, -1.2f, 1.2f, 3.0f}) paint.circle({24.0f + dx, 21.0f + bob - std::abs(dx) * 0.3f}, 0.9f, mark.lerp(Color::WHITE, 0.5));
    }, 16.0f);
}

Image make_winged_kobold() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color scales(0.85f, 0.45f, 0.2f);
        bat_wings(paint, flap_of(frame), Color(0.9f, 0.7f, 0.3f, 0.9f), 20.0f + bob);
        paint.capsule({26.0f, 33.0f + bob}, {36.0f, 39.0f - step}, 1.6f, scales);
        // Shoulders of 12 make a slimmer body than the default, with the arms starting at x 18 and
        // 30. The wings and tail come before it so that their roots are hidden.
        biped(paint, bob, step, scales, Color(0.4f, 0.25f, 0.15f), scales.lerp(Color::BLACK, 0.3), 12.0f);
        paint.ellipse({25.0f, 15.0f + bob}, {6.5f, 5.0f}, scales);
        paint.polygon({{29.0f, 14.0f + bob}, {35.0f, 16.0f + bob}, {29.0f, 18.0f + bob}}, scales);
        horns(paint, {24.0f, 13.0f + bob}, 3.0f, 7.0f, Color(0.95f, 0.9f, 0.75f));
        paint.shade(Rect2(2, 4, 44, 40), 0.3f);
        enemy_eyes(paint, {25.0f, 14.0f + bob}, 2.2f, 0.9f, Color(1.0f, 1.0f, 0.4f));
    });
}

Image make_orc_warlock() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color skin(0.35f, 0.55f, 0.3f);
        const Color cloth(0.2f, 0.12f, 0.25f);
        const Color flame(0.4f, 1.0f, 0.4f);
        robe(paint, bob, step, cloth, Color(0.6f, 0.9f, 0.3f));
        paint.circle({24.0f, 14.0f + bob}, 7.0f, skin);
        paint.polygon({{19.0f, 18.0f + bob}, {20.0f, 14.0f + bob}, {21.0f, 18.0f + bob}}, Color(0.95f, 0.92f, 0.8f));
        paint.polygon({{27.0f, 18.0f + bob}, {28.0f, 14.0f + bob}, {29.0f, 18.0f + bob}}, Color(0.95f, 0.92f, 0.8f));
        paint.polygon({{15.0f, 12.0f + bob}, {24.0f, 3.0f + bob}, {33.0f, 12.0f + bob}, {30.0f, 9.0f + bob}, {18.0f, 9.0f + bob}},
                      cloth.lerp(Color::WHITE, 0.1));
        // On odd frames the first tongue of the flame rises 2 pixels and the second sinks 2, so
        // their tips at y 24 and 22 trade heights and the fire flickers. The flame burns just
        // above the end of the robe's right sleeve.
        const float lick = frame % 2 == 0 ? 0.0f : 2.0f;
        paint.glow({37.0f, 29.0f + bob}, 10.0f, flame.with_alpha(0.6f));
        paint.polygon({{34.0f, 31.0f + bob}, {36.0f, 24.0f + bob - lick}, {38.0f, 27.0f + bob}, {40.0f, 22.0f + bob + lick}, {40.0f, 31.0f + bob}},
                      flame);
        paint.shade(Rect2(10, 3, 32, 40), 0.3f);
        enemy_eyes(paint, {24.0f, 13.0f + bob}, 2.6f, 0.9f, flame);
    });
}

// Floor 6.

Image make_demon() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int) {
        const Color skin(0.7f, 0.1f, 0.1f);
        const Color dark(0.3f, 0.05f, 0.05f);
        paint.glow({24.0f, 26.0f}, 24, Color(1.0f, 0.3f, 0.1f, 0.2f));
        paint.capsule({19.0f + step, 32.0f}, {17.0f + step, 42.0f}, 3.2f, dark);
        paint.capsule({29.0f - step, 32.0f}, {31.0f - step, 42.0f}, 3.2f, dark);
        paint.polygon({{10.0f, 18.0f + bob}, {38.0f, 18.0f + bob}, {31.0f, 34.0f + bob}, {17.0f, 34.0f + bob}}, skin);
        // The arms take the step with opposite signs, so one hand drops as the other lifts. This
        // differs from biped(), where both hands move outwards together.
        paint.capsule({11.0f, 20.0f + bob}, {7.0f, 33.0f + bob + step * 0.5f}, 3.2f, skin);
        paint.capsule({37.0f, 20.0f + bob}, {41.0f, 33.0f + bob - step * 0.5f}, 3.2f, skin);
        paint.circle({24.0f, 13.0f + bob}, 6.5f, skin);
        horns(paint, {24.0f, 11.0f + bob}, 5.0f, 13.0f, Color(0.2f, 0.15f, 0.12f));
        paint.capsule({19.0f, 24.0f + bob}, {29.0f, 24.0f + bob}, 0.8f, dark);
        paint.shade(Rect2(4, 0, 40, 44), 0.35f);
        enemy_eyes(paint, {24.0f, 13.0f + bob}, 2.5f, 1.0f, Color(1.0f, 0.8f, 0.1f));
    }, 14.0f);
}

Image make_warlock() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color cloth(0.08f, 0.06f, 0.1f);
        const Color eldritch(0.75f, 0.35f, 1.0f);
        paint.glow({24.0f, 24.0f + bob}, 24, eldritch.with_alpha(0.25f));
        robe(paint, bob, step, cloth, eldritch);
        paint.polygon({{14.0f, 20.0f + bob}, {24.0f, 1.0f + bob}, {34.0f, 20.0f + bob}}, cloth.lerp(Color::WHITE, 0.05));
        paint.circle({24.0f, 15.0f + bob}, 5.0f, Color(0.85f, 0.82f, 0.75f));
        // The dark sockets lie at x 22 and 26, two pixels either side of the face's centre, and
        // the eyes painted last use the same offset and height, which leaves a glint inside each
        // socket.
        paint.circle({22.0f, 14.5f + bob}, 1.6f, Color(0.05f, 0.02f, 0.08f));
        paint.circle({26.0f, 14.5f + bob}, 1.6f, Color(0.05f, 0.02f, 0.08f));
        for (int i = 0; i < 3; ++i) {
            // Three wisps stand a third of a turn apart and advance a quarter turn per frame.
            // After four frames they are back where they began, so the loop has no visible seam.
            const double a = frame * PI / 2.0 + i * 2.0 * PI / 3.0;
            paint.glow(Vec2{24.0f, 30.0f + bob} + Vec2::from_angle(a) * 14.0f, 4.0f, eldritch.with_alpha(0.9f));
        }
        paint.shade(Rect2(10, 1, 28, 42), 0.3f);
        enemy_eyes(paint, {24.0f, 14.5f + bob}, 2.0f, 0.6f, eldritch);
    });
}

Image make_gargoyle() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color stone(0.5f, 0.52f, 0.55f);
        const Color dark(0.32f, 0.33f, 0.36f);
        // The flap, the bob and the step are all halved, which makes the stone body move heavily.
        // Each part of the torso and head uses the same half bob; one with the full value would
        // slide against the others.
        bat_wings(paint, flap_of(frame) * 0.5f, dark, 20.0f + bob * 0.5f);
        paint.capsule({19.0f + step * 0.5f, 33.0f}, {17.0f + step * 0.5f, 42.0f}, 3.0f, dark);
        paint.capsule({29.0f - step * 0.5f, 33.0f}, {31.0f - step * 0.5f, 42.0f}, 3.0f, dark);
        paint.rounded_rect(Rect2(15.0f, 20.0f + bob * 0.5f, 18.0f, 16.0f), 5.0f, stone);
        paint.circle({24.0f, 15.0f + bob * 0.5f}, 7.0f, stone);
        horns(paint, {24.0f, 12.0f + bob * 0.5f}, 5.0f, 10.0f, dark);
        paint.ellipse({24.0f, 19.0f + bob * 0.5f}, {4.0f, 1.5f}, dark);
        paint.capsule({18.0f, 26.0f + bob * 0.5f}, {22.0f, 30.0f + bob * 0.5f}, 0.6f, dark);
        paint.shade(Rect2(2, 4, 44, 40), 0.35f);
        enemy_eyes(paint, {24.0f, 14.0f + bob * 0.5f}, 2.6f, 1.0f, Color(1.0f, 0.45f, 0.15f));
    }, 14.0f);
}

Image make_succubus() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step, int frame) {
        const Color skin(0.75f, 0.45f, 0.8f);
        const Color hair(0.15f, 0.05f, 0.2f);
        bat_wings(paint, flap_of(frame) * 0.7f, Color(0.35f, 0.08f, 0.35f, 0.95f), 21.0f + bob);
        // The hair falls behind the body, so it is painted after the wings and before the legs,
        // dress and head.
        paint.polygon({{18.0f, 12.0f + bob}, {30.0f, 12.0f + bob}, {32.0f, 30.0f + bob}, {16.0f, 30.0f + bob}}, hair);
        paint.capsule({21.0f + step * 0.5f, 32.0f}, {20.0f + step * 0.5f, 42.0f}, 2.0f, skin);
        paint.capsule({27.0f - step * 0.5f, 32.0f}, {28.0f - step * 0.5f, 42.0f}, 2.0f, skin);
        paint.polygon({{19.0f, 20.0f + bob}, {29.0f, 20.0f + bob}, {31.0f, 34.0f + bob}, {17.0f, 34.0f + bob}}, Color(0.45f, 0.05f, 0.2f));
        paint.circle({24.0f, 15.0f + bob}, 5.5f, skin);
        horns(paint, {24.0f, 13.0f + bob}, 4.0f, 8.0f, Color(0.2f, 0.1f, 0.15f));
        paint.capsule({26.0f, 34.0f + bob}, {36.0f, 40.0f - step}, 0.9f, skin);
        paint.polygon({{35.0f, 38.0f - step}, {39.0f, 40.0f - step}, {35.0f, 42.0f - step}}, skin);
        paint.shade(Rect2(4, 4, 40, 40), 0.25f);
        enemy_eyes(paint, {24.0f, 15.0f + bob}, 2.2f, 0.8f, Color(1.0f, 0.4f, 0.8f));
    });
}

Image make_fire_elemental() {
    return enemy_walk_sheet([](Painter& paint, float bob, float, int frame) {
        const Color outer(1.0f, 0.35f, 0.05f);
        const Color middle(1.0f, 0.65f, 0.1f);
        const Color core(1.0f, 0.95f, 0.6f);
        paint.glow({24.0f, 26.0f}, 24, Color(1.0f, 0.5f, 0.1f, 0.35f));
        // Takes the values 0, 2.5, 0, -2.5 over four frames. Some tips add it and others subtract
        // it, so a few tongues rise while their neighbours sink, and the base stays fixed at y 40.
        const float lick = static_cast<float>(std::sin(frame * PI / 2.0)) * 2.5f;
        paint.polygon({{12.0f, 40.0f}, {10.0f, 28.0f + bob}, {15.0f, 20.0f + lick}, {18.0f, 8.0f - lick}, {24.0f, 14.0f + bob},
                       {29.0f, 2.0f + lick}, {33.0f, 16.0f}, {38.0f, 12.0f - lick}, {38.0f, 30.0f + bob}, {36.0f, 40.0f}},
                      outer);
        paint.polygon({{16.0f, 40.0f}, {15.0f, 30.0f + bob}, {20.0f, 20.0f - lick}, {24.0f, 24.0f}, {28.0f, 14.0f + lick},
                       {33.0f, 26.0f + bob}, {32.0f, 40.0f}},
                      middle);
        // The core is the innermost of three layers that go from dark orange to pale yellow.
        // Unlike the other enemies this one has no shading pass, so the flame colours remain at
        // full strength.
        paint.ellipse({24.0f, 33.0f + bob}, {5.0f, 6.0f}, core);
        enemy_eyes(paint, {24.0f, 24.0f + bob}, 3.0f, 1.2f, Color(1.0f, 1.0f, 0.8f));
    });
}

}  // namespace

// Links each name to the function that paints its sheet. The gallery looks pictures up by the
// names in REGULAR_ENEMY_PICTURES, so a new or renamed enemy has to be spelled the same in that
// list and here. The functions capture nothing and take no arguments, so they are passed directly.
void register_regular_enemy_pictures(Pictures& pictures) {
    pictures.add("bloodsilk", make_bloodsilk);
    pictures.add("fungal_monster", make_fungal_monster);
    pictures.add("scorpion", make_scorpion);
    pictures.add("goblin_boar_rider", make_goblin_boar_rider);
    pictures.add("pumpkin", make_pumpkin);
    pictures.add("fishfolk_shaman", make_fishfolk_shaman);
    pictures.add("fox", make_fox);
    pictures.add("bubblemancer", make_bubblemancer);
    pictures.add("elven_wizardess", make_elven_wizardess);
    pictures.add("faerie_dragon", make_faerie_dragon);
    pictures.add("orc_hunter", make_orc_hunter);
    pictures.add("inkbender", make_inkbender);
    pictures.add("dwarf_zombie", make_dwarf_zombie);
    pictures.add("goblin_shaman", make_goblin_shaman);
    pictures.add("ghoul", make_ghoul);
    pictures.add("imp", make_imp);
    pictures.add("lizardfolk_warrior", make_lizardfolk_warrior);
    pictures.add("ratfolk_rogue", make_ratfolk_rogue);
    pictures.add("spider", make_spider);
    pictures.add("winged_kobold", make_winged_kobold);
    pictures.add("orc_warlock", make_orc_warlock);
    pictures.add("demon", make_demon);
    pictures.add("warlock", make_warlock);
    pictures.add("gargoyle", make_gargoyle);
    pictures.add("succubus", make_succubus);
    pictures.add("fire_elemental", make_fire_elemental);
}

}  // namespace qv
