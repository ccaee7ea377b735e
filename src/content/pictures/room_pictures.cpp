/*
 * Paints the doors, room signs, pedestal, icons and reroll machine in code and hands them to a
 * Pictures registry by name. A maker creates an Image, wraps a Painter round it, layers shapes
 * from back to front and returns the image, so the order of the paint calls decides what covers
 * what. The doors share one canvas size and the concentric outlines of arch(), with helpers for
 * the stone frame, leaves, padlock and horns. The signs come from a table of rows, and sign() puts
 * a row's glyph on a common disc. The makers keep no state between calls.
 */
#include "content/pictures/room_pictures.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"

namespace qv {
namespace {

// Doors: 96 x 120, the doorway centred, its sill on the bottom edge.
constexpr int DOOR_W = 96;
constexpr int DOOR_H = 120;
const Color STONE(0.36f, 0.36f, 0.44f);
const Color STONE_DARK(0.2f, 0.2f, 0.27f);
const Color WOOD(0.45f, 0.27f, 0.15f);
const Color WOOD_DARK(0.28f, 0.16f, 0.09f);
const Color IRON(0.55f, 0.57f, 0.63f);
const Color VOID(0.03f, 0.03f, 0.05f);
const Color GOLD(1.0f, 0.8f, 0.3f);
const Color SOUL(0.45f, 0.75f, 1.0f);
const Color INK(0.06f, 0.04f, 0.08f);

// The arched opening inside the frame.
std::vector<Vec2> arch(float half_width, float top, float bottom) {
    // The points run from the left foot, up over the curve, to the right foot: fifteen in all. The
    // edge that closes the polygon is the sill.
    std::vector<Vec2> points;
    const float cx = DOOR_W / 2.0f;
    // The straight sides end where the half circle begins, one half_width below the top. The calls
    // here pair 42 with 6, 38 with 10, 36 with 12 and 30 with 18, which gives 48 each time and
    // keeps the arches concentric. Change one number of a pair alone and the band between two
    // arches becomes uneven.
    const float spring = top + half_width;
    points.push_back({cx - half_width, bottom});
    for (int i = 0; i <= 12; ++i) {
        // The angle falls from pi to 0, so the curve goes left to right. y grows downward, hence
        // the subtracted sine: with half_width 30 and top 18, i = 0 gives (18, 48), i = 6 the
        // crown at (48, 18) and i = 12 gives (78, 48).
        const float angle = 3.14159265f * (1.0f - static_cast<float>(i) / 12.0f);
        points.push_back({cx + half_width * std::cos(angle), spring - half_width * std::sin(angle)});
    }
    points.push_back({cx + half_width, bottom});
    return points;
}

// A stone frame with its opening filled by `fill`, lit by a rim of `light`.
void frame(Painter& paint, const Color& light) {
    // The glow goes first, so the stone covers its centre and a halo is left around the arch. The
    // middle stays solid stone until a caller paints over it, so frame() has to run before
    // opening() or wooden_leaves().
    paint.glow({48.0f, 70.0f}, 52.0f, light.with_alpha(0.35f));
    // The 42 and 38 arches leave a dark edge 4 px wide. Once the opening of half width 30 is
    // painted, 8 px of lighter stone remain inside that edge.
    paint.polygon(arch(42.0f, 6.0f, 118.0f), STONE_DARK);
    paint.polygon(arch(38.0f, 10.0f, 118.0f), STONE);
    paint.shade(Rect2(6, 6, 84, 112), 0.35f);
    // The keystone.
    paint.polygon({{42.0f, 6.0f}, {54.0f, 6.0f}, {52.0f, 16.0f}, {44.0f, 16.0f}}, STONE_DARK);
}

// Covers the middle of the stone with the innermost arch, from x 18 to 78. Whatever stands in the
// doorway is painted after this, or the fill would hide it.
void opening(Painter& paint, const Color& fill) { paint.polygon(arch(30.0f, 18.0f, 118.0f), fill); }

// Fills the opening itself, so a door with leaves needs no opening() call of its own.
void wooden_leaves(Painter& paint) {
    opening(paint, WOOD);
    // Plank seams fall at x = 26, 37, 48, 59 and 70. The middle one lies under the wider dark line
    // painted next, which parts the two leaves.
    for (float x = 26.0f; x <= 70.0f; x += 11.0f) paint.capsule({x, 26.0f}, {x, 116.0f}, 1.2f, WOOD_DARK);
    paint.capsule({48.0f, 20.0f}, {48.0f, 117.0f}, 2.0f, INK.with_alpha(0.8f));
    for (float y : {44.0f, 96.0f}) paint.capsule({20.0f, y}, {76.0f, y}, 3.0f, IRON);
    paint.shade(Rect2(18, 18, 60, 100), 0.3f);
    // The side factor mirrors the knobs about the centre line: x = 41 on the left leaf and 55 on
    // the right.
    for (float side : {-1.0f, 1.0f}) paint.circle({48.0f + 7.0f * side, 72.0f}, 3.0f, GOLD.lerp(IRON, 0.4));
}

// The plain door is the base of the locked and chained ones, which repeat these two calls and then
// add their own layer on top.
Image make_door() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    frame(paint, Color(1.0f, 0.75f, 0.4f));
    wooden_leaves(paint);
    return image;
}

// Offsets and radii are multiplied by scale before `at` is added, so the lock grows around `at`
// without shifting. At scale 1.2 and (48, 70) the body starts at (37.2, 66.4) and measures 21.6 by
// 18.
void padlock(Painter& paint, Vec2 at, float scale, const Color& metal) {
    paint.glow(at, 16.0f * scale, metal.with_alpha(0.7f));
    // The shackle is a full ring painted before the body. The body starts 3 units above `at` and
    // covers the ring's lower part, which leaves just the bow showing.
    paint.ring(at + Vec2{0.0f, -6.0f} * scale, 6.5f * scale, 2.6f * scale, metal.lerp(Color::WHITE, 0.2));
    paint.rounded_rect(Rect2(at + Vec2{-9.0f, -3.0f} * scale, Vec2{18.0f, 15.0f} * scale), 3.0f * scale, metal);
    paint.shade(Rect2(at + Vec2{-9.0f, -3.0f} * scale, Vec2{18.0f, 15.0f} * scale), 0.35f);
    paint.circle(at + Vec2{0.0f, 3.0f} * scale, 2.2f * scale, INK);
    paint.capsule(at + Vec2{0.0f, 3.0f} * scale, at + Vec2{0.0f, 8.0f} * scale, 1.0f * scale, INK);
}

Image make_locked_door() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    frame(paint, GOLD);
    wooden_leaves(paint);
    padlock(paint, {48.0f, 70.0f}, 1.2f, GOLD);
    return image;
}

Image make_spike_door() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    frame(paint, Color(1.0f, 0.25f, 0.2f));
    opening(paint, VOID);
    // Steel spikes bristling up from the sill, their points hot.
    for (int row = 0; row < 2; ++row) {
        // Row 0 stands at y 118 with tips at 92, row 1 at 104 with tips at 78. The second row is
        // painted later, so it covers parts of the first where they overlap.
        const float base = 118.0f - static_cast<float>(row) * 14.0f;
        // The 5 px shift sets the second row in the gaps of the first: six spikes at x = 22 to 72,
        // then five at x = 27 to 67, since 77 is past the limit.
        for (float x = 22.0f + static_cast<float>(row) * 5.0f; x <= 72.0f; x += 10.0f) {
            const float tip = base - 26.0f;
            paint.polygon({{x - 4.5f, base}, {x, tip}, {x + 4.5f, base}}, IRON.lerp(STONE_DARK, 0.3 * row));
            paint.glow({x, tip + 2.0f}, 4.0f, Color(1.0f, 0.3f, 0.2f, 0.8f));
        }
    }
    return image;
}

void boulders(Painter& paint) {
    const Color rock(0.5f, 0.46f, 0.42f);
    // Listed in painting order: where two stones overlap, the later one lies in front. They fill
    // the doorway from the sill upward, so this has to follow opening().
    const struct {
        Vec2 at;
        float radius;
    } stones[] = {{{30, 104}, 14}, {{58, 106}, 13}, {{46, 86}, 15}, {{70, 84}, 10}, {{27, 78}, 10},
                  {{50, 62}, 12}, {{36, 52}, 9},   {{63, 56}, 9},   {{48, 40}, 8}};
    for (const auto& stone : stones) {
        paint.circle(stone.at, stone.radius, rock.lerp(STONE_DARK, 0.25));
        // The lighter disc is smaller and moved up and left, so a dark crescent stays visible at
        // the lower right. A stone of radius 14 gets an inner disc of 11.2.
        paint.circle(stone.at + Vec2{-2.0f, -2.0f}, stone.radius * 0.8f, rock);
    }
    paint.shade(Rect2(14, 28, 68, 90), 0.4f);
}

Image make_rocks_door() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    frame(paint, Color(1.0f, 0.6f, 0.3f));
    opening(paint, VOID);
    boulders(paint);
    return image;
}

Image make_no_door() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    frame(paint, Color(1.0f, 0.75f, 0.4f));
    opening(paint, VOID);
    // Painted over the dark fill, so the light seems to come from the room beyond.
    paint.glow({48.0f, 90.0f}, 30.0f, Color(1.0f, 0.8f, 0.5f, 0.25f));
    // Rubble left by the bomb.
    for (float x : {24.0f, 36.0f, 62.0f, 72.0f}) paint.circle({x, 114.0f}, 4.0f, Color(0.45f, 0.42f, 0.4f));
    return image;
}

Image make_heaven_door() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    const Color pearl(0.92f, 0.92f, 1.0f);
    // This door builds its own gold and pearl arches instead of calling frame(), whose colours are
    // fixed to grey stone. The half widths 42, 36 and 30 give two bands of 6 px.
    paint.glow({48.0f, 70.0f}, 58.0f, Color(1.0f, 0.95f, 0.7f, 0.45f));
    paint.polygon(arch(42.0f, 6.0f, 118.0f), GOLD.lerp(Color::WHITE, 0.3));
    paint.polygon(arch(36.0f, 12.0f, 118.0f), pearl);
    opening(paint, Color(0.75f, 0.8f, 0.95f));
    // Seven bars, 8 px apart from x = 24 to 72, so the fourth stands on the centre line at 48. The
    // ring comes afterwards and lies over them.
    for (float x = 24.0f; x <= 72.0f; x += 8.0f) paint.capsule({x, 26.0f}, {x, 117.0f}, 1.8f, GOLD);
    paint.ring({48.0f, 56.0f}, 12.0f, 2.5f, GOLD);
    paint.shade(Rect2(6, 6, 84, 112), 0.2f);
    return image;
}

Image make_heaven_stairs() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    paint.glow({48.0f, 60.0f}, 60.0f, Color(1.0f, 0.95f, 0.7f, 0.6f));
    paint.polygon(arch(42.0f, 6.0f, 118.0f), GOLD.lerp(Color::WHITE, 0.3));
    opening(paint, Color(1.0f, 0.98f, 0.88f));
    // Steps climbing into the light, narrowing as they go.
    for (int step = 0; step < 6; ++step) {
        // Both values shrink with the step: step 0 is 56 px wide at y 112, ending on the sill at
        // 118, and step 5 is 21 px wide at y 42. The colour moves towards white on the way up, by
        // 5/6 at the last step.
        const float y = 112.0f - static_cast<float>(step) * 14.0f;
        const float half = 28.0f - static_cast<float>(step) * 3.5f;
        paint.rounded_rect(Rect2(48.0f - half, y, half * 2.0f, 6.0f), 2.0f,
                           Color(0.85f, 0.82f, 0.7f).lerp(Color::WHITE, step / 6.0));
    }
    // Comes after the steps so that the light washes over the upper ones.
    paint.glow({48.0f, 30.0f}, 16.0f, Color(1.0f, 1.0f, 1.0f, 0.9f));
    return image;
}

// The second horn mirrors the first about x = 48: 14 becomes 82, 2 becomes 94 and 22 becomes 74.
// Callers paint the horns before the arch, which then hides their roots and leaves the tips
// sticking out; any change to one side needs the same on the other.
void horns(Painter& paint, const Color& color) {
    paint.polygon({{14.0f, 30.0f}, {2.0f, 4.0f}, {22.0f, 20.0f}}, color);
    paint.polygon({{82.0f, 30.0f}, {94.0f, 4.0f}, {74.0f, 20.0f}}, color);
}

Image make_hell_door() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    const Color ember(1.0f, 0.3f, 0.1f);
    paint.glow({48.0f, 80.0f}, 56.0f, ember.with_alpha(0.5f));
    horns(paint, Color(0.35f, 0.08f, 0.08f));
    paint.polygon(arch(42.0f, 6.0f, 118.0f), Color(0.2f, 0.06f, 0.07f));
    opening(paint, Color(0.12f, 0.03f, 0.04f));
    // The same spacing as the bars of the heaven door, but here the loop also tops each bar with a
    // small spearhead, painted over the bar's end.
    for (float x = 24.0f; x <= 72.0f; x += 8.0f) {
        paint.capsule({x, 24.0f}, {x, 117.0f}, 1.8f, Color(0.35f, 0.3f, 0.3f));
        paint.polygon({{x - 3.0f, 30.0f}, {x, 22.0f}, {x + 3.0f, 30.0f}}, Color(0.4f, 0.35f, 0.35f));
    }
    // Placed after the bars, so the ember light near the sill tints them as well as the dark
    // behind.
    paint.glow({48.0f, 110.0f}, 20.0f, ember.with_alpha(0.7f));
    return image;
}

Image make_hell_stairs() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    const Color ember(1.0f, 0.35f, 0.1f);
    paint.glow({48.0f, 90.0f}, 58.0f, ember.with_alpha(0.6f));
    horns(paint, Color(0.35f, 0.08f, 0.08f));
    paint.polygon(arch(42.0f, 6.0f, 118.0f), Color(0.2f, 0.06f, 0.07f));
    opening(paint, Color(0.08f, 0.02f, 0.03f));
    // Steps going down into the fire, widening toward the viewer.
    for (int step = 0; step < 5; ++step) {
        // The reverse of the heaven stairs: step 0 is the far one, 24 px wide at y 50, and step 4
        // the near one, 56 px wide at y 106. The share of ember drops from 0.6 to 0.2, so the
        // steps are brightest beside the glow at the top.
        const float y = 50.0f + static_cast<float>(step) * 14.0f;
        const float half = 12.0f + static_cast<float>(step) * 4.0f;
        paint.rounded_rect(Rect2(48.0f - half, y, half * 2.0f, 6.0f), 2.0f,
                           Color(0.3f, 0.08f, 0.06f).lerp(ember, 0.6 - step * 0.1));
    }
    paint.glow({48.0f, 44.0f}, 14.0f, Color(1.0f, 0.6f, 0.2f, 0.9f));
    return image;
}

Image make_chained_door() {
    Image image(DOOR_W, DOOR_H);
    Painter paint(image);
    frame(paint, Color(0.6f, 0.6f, 0.75f));
    wooden_leaves(paint);
    // Two chains crossed over the leaves, link by link.
    for (int chain = 0; chain < 2; ++chain) {
        // The two chains swap their left and right ends, so they cross halfway at (48, 71). The
        // padlock is painted at that very point, after the loop, and covers the crossing. Moving
        // an end means moving the lock too.
        const Vec2 from = chain == 0 ? Vec2{16.0f, 30.0f} : Vec2{80.0f, 30.0f};
        const Vec2 to = chain == 0 ? Vec2{80.0f, 112.0f} : Vec2{16.0f, 112.0f};
        for (int link = 0; link <= 10; ++link) {
            // Eleven links per chain, spaced (6.4, 8.2) apart on the first one, about 10.4 px. The
            // divisor is a float because an integer division would leave the first ten links on
            // the starting point.
            const Vec2 at = from.lerp(to, link / 10.0f);
            paint.ring(at, 4.5f, 2.0f, link % 2 ? IRON.lerp(Color::WHITE, 0.2) : IRON);
        }
    }
    padlock(paint, {48.0f, 71.0f}, 1.1f, IRON);
    return image;
}

// A small separate image, not a door: it has its own 44 by 40 canvas, and its coordinates do not
// relate to the arches.
Image make_raven() {
    Image image(44, 40);
    Painter paint(image);
    const Color feather(0.1f, 0.09f, 0.14f);
    paint.glow({22.0f, 22.0f}, 22.0f, Color(0.6f, 0.3f, 0.9f, 0.35f));
    paint.ellipse({22.0f, 24.0f}, {11.0f, 9.0f}, feather);
    paint.circle({30.0f, 14.0f}, 6.5f, feather);
    paint.polygon({{35.0f, 12.0f}, {43.0f, 15.0f}, {35.0f, 17.0f}}, Color(0.3f, 0.28f, 0.3f));
    paint.polygon({{12.0f, 22.0f}, {1.0f, 30.0f}, {14.0f, 30.0f}}, feather);
    paint.polygon({{14.0f, 20.0f}, {26.0f, 18.0f}, {22.0f, 30.0f}}, Color(0.18f, 0.16f, 0.24f));
    for (float x : {19.0f, 25.0f}) paint.capsule({x, 32.0f}, {x, 38.0f}, 1.0f, Color(0.35f, 0.3f, 0.25f));
    // The eye's glow comes after the head, which would otherwise cover it, and the bright pupil
    // goes on top.
    paint.glow({31.5f, 13.0f}, 3.5f, Color(1.0f, 0.2f, 0.2f, 0.9f));
    paint.circle({31.5f, 13.0f}, 1.3f, Color(1.0f, 0.6f, 0.5f));
    return image;
}

// Room signs: a 40 px disc of the room's colour with its glyph.
constexpr float SIGN = 40.0f;
// The middle of the sign, half of SIGN on both axes. The glyphs write their positions as plain
// numbers around (20, 20), so changing SIGN would not move or resize them.
const Vec2 SC{20.0f, 20.0f};

// Backdrop first, glyph last, so that the glyph lies over the dark disc and its rim. Glyphs have
// to keep within a radius of about 15 to stay inside the ring; nothing clips them to it. An empty
// function would throw when called, so a row has to supply one.
Image sign(const Color& color, const std::function<void(Painter&)>& glyph) {
    Image image(static_cast<int>(SIGN), static_cast<int>(SIGN));
    Painter paint(image);
    paint.glow(SC, 20.0f, color.with_alpha(0.55f));
    paint.circle(SC, 15.0f, Color(0.08f, 0.07f, 0.12f, 0.95f));
    paint.ring(SC, 15.0f, 2.0f, color);
    glyph(paint);
    return image;
}

// Two overlapping discs form the lobes and a triangle the point. At (20, 19) with s = 1 the lobes
// centre on (16.5, 17) and (23.5, 17), and the tip is at (20, 27).
void heart_shape(Painter& paint, Vec2 at, float s, const Color& color) {
    paint.circle(at + Vec2{-3.5f, -2.0f} * s, 4.2f * s, color);
    paint.circle(at + Vec2{3.5f, -2.0f} * s, 4.2f * s, color);
    paint.polygon({at + Vec2{-7.6f, -0.5f} * s, at + Vec2{0.0f, 8.0f} * s, at + Vec2{7.6f, -0.5f} * s}, color);
}

// Shared by both shop signs, which differ in the colour passed; the tie and the coin keep the same
// colours.
void bag(Painter& paint, const Color& color) {
    paint.circle({20.0f, 23.0f}, 8.0f, color);
    paint.polygon({{16.0f, 16.0f}, {20.0f, 10.0f}, {24.0f, 16.0f}}, color);
    paint.capsule({16.0f, 15.0f}, {24.0f, 15.0f}, 1.2f, INK);
    paint.circle({20.0f, 23.0f}, 2.5f, GOLD);
}

struct SignRow {
    // The last part of the picture's name: "boss" is registered as "door_sign_boss".
    const char* name;
    Color color;
    // Paints in the sign's own 40 by 40 coordinates, on the Painter that sign() has already
    // prepared.
    std::function<void(Painter&)> glyph;
};

// The glyphs capture by value because they are called after this function has returned; references
// to the local colours would dangle. A new sign needs just a new row here, as registration walks
// the whole table.
std::vector<SignRow> sign_rows() {
    const Color red(1.0f, 0.3f, 0.3f);
    const Color gold = GOLD;
    const Color blue(0.4f, 0.7f, 1.0f);
    const Color purple(0.75f, 0.4f, 1.0f);
    const Color green(0.4f, 1.0f, 0.6f);
    const Color bone(0.9f, 0.88f, 0.8f);
    return {
        {"start", green, [=](Painter& p) {
             // Each stair starts 4 px further right and is 4 px shorter, so the right edge stays
             // at 29: 11 + 18, 15 + 14, 19 + 10.
             for (int i = 0; i < 3; ++i) p.rounded_rect(Rect2(11.0f + i * 4.0f, 25.0f - i * 5.0f, 18.0f - i * 4.0f, 3.5f), 1.0f, green);
         }},
        {"boss", red, [=](Painter& p) {
             p.circle({20.0f, 18.0f}, 7.0f, bone);
             p.rounded_rect(Rect2(16.0f, 22.0f, 8.0f, 6.0f), 1.5f, bone);
             for (float x : {17.0f, 23.0f}) p.circle({x, 18.0f}, 2.0f, red);
         }},
        {"item", gold, [=](Painter& p) {
             std::vector<Vec2> star;
             for (int i = 0; i < 10; ++i) {
                 // Ten corners 36 degrees apart, starting straight up because y grows downward.
                 // Radii of 9.5 and 4 alternate, giving five points: i = 0 lands at (20, 11) and i
                 // = 1 near (22.4, 17.3).
                 const float a = -1.5708f + i * 0.6283f;
                 const float r = i % 2 ? 4.0f : 9.5f;
                 star.push_back({20.0f + r * std::cos(a), 20.5f + r * std::sin(a)});
             }
             p.polygon(star, gold);
         }},
        {"keys", gold, [=](Painter& p) {
             p.ring({14.0f, 20.0f}, 4.0f, 2.0f, gold);
             p.capsule({18.0f, 20.0f}, {29.0f, 20.0f}, 1.5f, gold);
             p.capsule({26.0f, 20.0f}, {26.0f, 24.0f}, 1.2f, gold);
         }},
        {"bombs", Color(1.0f, 0.55f, 0.2f), [=](Painter& p) {
             p.circle({19.0f, 22.0f}, 7.5f, Color(0.25f, 0.25f, 0.32f));
             p.capsule({23.0f, 15.0f}, {27.0f, 11.0f}, 1.2f, Color(0.7f, 0.6f, 0.4f));
             // Centred on the end of the fuse at (27, 11); move the two together.
             p.glow({27.0f, 11.0f}, 4.0f, Color(1.0f, 0.7f, 0.2f, 0.9f));
         }},
        {"coins", gold, [=](Painter& p) {
             p.circle({20.0f, 20.0f}, 8.0f, gold);
             p.ring({20.0f, 20.0f}, 5.5f, 1.2f, gold.lerp(INK, 0.4));
         }},
        {"heart", red, [=](Painter& p) { heart_shape(p, {20.0f, 19.0f}, 1.0f, red); }},
        {"shield", blue, [=](Painter& p) {
             p.polygon({{12.0f, 12.0f}, {28.0f, 12.0f}, {27.0f, 22.0f}, {20.0f, 30.0f}, {13.0f, 22.0f}}, blue);
             p.capsule({20.0f, 14.0f}, {20.0f, 26.0f}, 1.0f, Color::WHITE.with_alpha(0.6f));
         }},
        {"heart_receptacle", red, [=](Painter& p) {
             heart_shape(p, {20.0f, 19.0f}, 1.0f, red);
             p.capsule({20.0f, 15.0f}, {20.0f, 23.0f}, 1.2f, Color::WHITE);
             p.capsule({16.0f, 19.0f}, {24.0f, 19.0f}, 1.2f, Color::WHITE);
         }},
        {"shop", gold, [=](Painter& p) { bag(p, Color(0.7f, 0.5f, 0.3f)); }},
        {"cursed_shop", purple, [=](Painter& p) { bag(p, purple.lerp(INK, 0.3)); }},
        {"bank", gold, [=](Painter& p) {
             p.polygon({{10.0f, 16.0f}, {20.0f, 9.0f}, {30.0f, 16.0f}}, gold);
             // With the 1 px shift the columns stand at x = 12, 17, 22 and 27, between the roof
             // and the base.
             for (float x : {13.0f, 18.0f, 23.0f, 28.0f}) p.capsule({x - 1.0f, 17.0f}, {x - 1.0f, 27.0f}, 1.3f, gold);
             p.rounded_rect(Rect2(10.0f, 28.0f, 20.0f, 3.0f), 1.0f, gold);
         }},
        {"blood_donation", red, [=](Painter& p) {
             p.circle({20.0f, 23.0f}, 6.5f, red);
             // The triangle's base lies inside the disc, so the two merge into one drop without a
             // notch.
             p.polygon({{14.5f, 21.0f}, {20.0f, 9.0f}, {25.5f, 21.0f}}, red);
         }},
        {"chest", gold, [=](Painter& p) {
             p.rounded_rect(Rect2(11.0f, 15.0f, 18.0f, 13.0f), 2.0f, Color(0.6f, 0.38f, 0.2f));
             p.capsule({11.0f, 20.0f}, {29.0f, 20.0f}, 1.0f, gold);
             p.rounded_rect(Rect2(18.0f, 18.0f, 4.0f, 5.0f), 1.0f, gold);
         }},
        {"newspaper", bone, [=](Painter& p) {
             p.rounded_rect(Rect2(11.0f, 12.0f, 18.0f, 16.0f), 1.5f, bone);
             for (float y : {16.0f, 20.0f, 24.0f}) p.capsule({14.0f, y}, {26.0f, y}, 0.8f, INK);
         }},
        {"offering", Color(1.0f, 0.85f, 0.5f), [=](Painter& p) {
             p.rounded_rect(Rect2(12.0f, 23.0f, 16.0f, 6.0f), 1.5f, STONE.lerp(Color::WHITE, 0.2));
             p.capsule({20.0f, 16.0f}, {20.0f, 23.0f}, 2.0f, bone);
             p.glow({20.0f, 13.0f}, 5.0f, Color(1.0f, 0.8f, 0.3f, 0.95f));
         }},
        {"laboratory", green, [=](Painter& p) {
             p.polygon({{17.0f, 10.0f}, {23.0f, 10.0f}, {23.0f, 17.0f}, {29.0f, 29.0f}, {11.0f, 29.0f}, {17.0f, 17.0f}},
                       Color(0.8f, 0.9f, 0.95f, 0.9f));
             // The liquid's upper corners sit on the slanted glass: halfway between (17, 17) and
             // (11, 29) is (14, 23), and the right side mirrors it. Another fill level needs new x
             // values too.
             p.polygon({{14.0f, 23.0f}, {26.0f, 23.0f}, {29.0f, 29.0f}, {11.0f, 29.0f}}, green);
         }},
        {"armory", Color(0.8f, 0.85f, 0.95f), [=](Painter& p) {
             p.polygon({{19.0f, 8.0f}, {21.0f, 8.0f}, {22.0f, 24.0f}, {18.0f, 24.0f}}, Color(0.85f, 0.88f, 0.95f));
             p.capsule({14.0f, 24.0f}, {26.0f, 24.0f}, 1.5f, gold);
             p.capsule({20.0f, 25.0f}, {20.0f, 31.0f}, 1.5f, WOOD);
         }},
        {"crypt", purple, [=](Painter& p) {
             p.circle({20.0f, 16.0f}, 7.0f, Color(0.62f, 0.62f, 0.7f));
             // As wide as the disc above it, 13 to 27, and starting at its centre, so dome and
             // slab join flush.
             p.rounded_rect(Rect2(13.0f, 16.0f, 14.0f, 13.0f), 1.0f, Color(0.62f, 0.62f, 0.7f));
             p.capsule({20.0f, 14.0f}, {20.0f, 25.0f}, 1.0f, INK);
             p.capsule({17.0f, 19.0f}, {23.0f, 19.0f}, 1.0f, INK);
         }},
        {"trial", red, [=](Painter& p) {
             p.capsule({12.0f, 12.0f}, {28.0f, 28.0f}, 1.6f, Color(0.85f, 0.88f, 0.95f));
             p.capsule({28.0f, 12.0f}, {12.0f, 28.0f}, 1.6f, Color(0.85f, 0.88f, 0.95f));
         }},
        {"oblivion", purple, [=](Painter& p) {
             // Radii 3, 6.5 and 10, each ring paler than the one inside it.
             for (int i = 0; i < 3; ++i) p.ring({20.0f, 20.0f}, 3.0f + i * 3.5f, 1.4f, purple.lerp(Color::WHITE, 0.15 * i));
             p.circle({20.0f, 20.0f}, 2.0f, Color::WHITE);
         }},
    };
}

// Pedestal: a short glowing column whose top holds the item.
Image make_pedestal() {
    Image image(84, 64);
    Painter paint(image);
    const Color rim(0.55f, 0.8f, 1.0f);
    paint.glow({42.0f, 14.0f}, 40.0f, rim.with_alpha(0.3f));
    paint.ellipse({42.0f, 56.0f}, {30.0f, 7.0f}, Color(0, 0, 0, 0.45f));
    paint.rounded_rect(Rect2(24.0f, 18.0f, 36.0f, 36.0f), 3.0f, STONE);
    paint.rounded_rect(Rect2(18.0f, 46.0f, 48.0f, 10.0f), 3.0f, STONE_DARK);
    paint.shade(Rect2(18.0f, 18.0f, 48.0f, 38.0f), 0.35f);
    // The top comes after the shading and so keeps its even colour, and it covers the upper edge
    // of the column.
    paint.ellipse({42.0f, 16.0f}, {28.0f, 8.0f}, STONE.lerp(Color::WHITE, 0.15));
    paint.ellipse({42.0f, 16.0f}, {20.0f, 5.0f}, rim.with_alpha(0.55f));
    paint.capsule({30.0f, 30.0f}, {54.0f, 30.0f}, 1.2f, rim.with_alpha(0.6f));
    return image;
}

Image make_pedestal_lock() {
    Image image(48, 48);
    Painter paint(image);
    // At scale 1.5 the lock's body spans x 10.5 to 37.5 and y 21.5 to 44, which nearly fills the
    // height; a larger scale needs a larger image.
    padlock(paint, {24.0f, 26.0f}, 1.5f, Color(0.6f, 0.5f, 1.0f));
    return image;
}

Image make_souls_icon() {
    Image image(40, 40);
    Painter paint(image);
    paint.glow({20.0f, 22.0f}, 19.0f, SOUL.with_alpha(0.7f));
    paint.circle({20.0f, 25.0f}, 8.0f, SOUL);
    // The flame's base runs from 12.5 to 27.5 at y 23, just inside the disc, so the tongues grow
    // out of it without a seam.
    paint.polygon({{12.5f, 23.0f}, {18.0f, 6.0f}, {21.0f, 15.0f}, {25.0f, 9.0f}, {27.5f, 23.0f}}, SOUL);
    paint.circle({20.0f, 26.0f}, 4.0f, Color(0.9f, 0.97f, 1.0f));
    return image;
}

Image make_coin_icon() {
    Image image(40, 40);
    Painter paint(image);
    paint.glow({20.0f, 20.0f}, 19.0f, GOLD.with_alpha(0.6f));
    paint.circle({20.0f, 20.0f}, 11.0f, GOLD.lerp(WOOD, 0.3));
    // Both discs reach up to y 9, but the darker one goes down to 31 and this one to 29, which
    // leaves a 2 px edge below as the coin's thickness.
    paint.circle({20.0f, 19.0f}, 10.0f, GOLD);
    paint.ring({20.0f, 19.0f}, 7.0f, 1.5f, GOLD.lerp(WOOD, 0.45));
    paint.shade(Rect2(9, 8, 22, 22), 0.3f);
    return image;
}

// Reroll machine: a cabinet whose screen shows two arrows chasing each other.
Image make_reroll_machine(bool broken) {
    Image image(76, 96);
    Painter paint(image);
    // Colours the halo and the arrows of the working machine. The glass itself is painted in the
    // same near-black in both states.
    const Color screen = broken ? Color(0.12f, 0.1f, 0.12f) : Color(0.35f, 1.0f, 0.7f);
    if (!broken) paint.glow({38.0f, 34.0f}, 40.0f, screen.with_alpha(0.4f));
    paint.ellipse({38.0f, 90.0f}, {32.0f, 6.0f}, Color(0, 0, 0, 0.45f));
    paint.rounded_rect(Rect2(8.0f, 6.0f, 60.0f, 84.0f), 8.0f, Color(0.55f, 0.2f, 0.3f));
    paint.rounded_rect(Rect2(12.0f, 10.0f, 52.0f, 76.0f), 6.0f, Color(0.72f, 0.28f, 0.38f));
    paint.shade(Rect2(8.0f, 6.0f, 60.0f, 84.0f), 0.35f);
    paint.rounded_rect(Rect2(17.0f, 16.0f, 42.0f, 34.0f), 4.0f, Color(0.05f, 0.07f, 0.08f));
    if (broken) {
        paint.polygon({{24.0f, 18.0f}, {37.0f, 33.0f}, {31.0f, 35.0f}, {46.0f, 48.0f}, {29.0f, 38.0f}, {34.0f, 36.0f}},
                      Color(0.5f, 0.5f, 0.55f, 0.8f));
        paint.glow({50.0f, 22.0f}, 5.0f, Color(1.0f, 0.8f, 0.3f, 0.9f));
    } else {
        // Two arcs of arrows turning round.
        for (int half = 0; half < 2; ++half) {
            // The second arrow is the first turned by half a circle. Each arc covers 2.4 of the
            // 3.14 radians, from 0.3 to 2.7 for the first, and the gap leaves room for the head.
            const float start = half * 3.14159f;
            Vec2 last;
            for (int i = 0; i <= 8; ++i) {
                const float a = start + 0.3f + i * 0.3f;
                const Vec2 at{38.0f + 10.0f * std::cos(a), 33.0f + 10.0f * std::sin(a)};
                // The arc is a chain of eight short strokes; at i = 0 there is no earlier point to
                // start from.
                if (i) paint.capsule(last, at, 1.8f, screen);
                last = at;
            }
            const float tip = start + 0.3f + 8 * 0.3f;
            const Vec2 head{38.0f + 10.0f * std::cos(tip), 33.0f + 10.0f * std::sin(tip)};
            // `along` is the direction of travel at the arc's end, clockwise on screen, and `out`
            // points away from the centre. The head reaches 5 px forward and 4.5 px to either
            // side. For the first arrow it starts near (29, 37.3) and points up.
            const Vec2 along{-std::sin(tip), std::cos(tip)};
            const Vec2 out{std::cos(tip), std::sin(tip)};
            paint.polygon({head + along * 5.0f, head + out * 4.5f, head - out * 4.5f}, screen);
        }
    }
    // Coin slot and a lever.
    paint.rounded_rect(Rect2(31.0f, 58.0f, 14.0f, 5.0f), 2.0f, Color(0.08f, 0.06f, 0.08f));
    paint.rounded_rect(Rect2(22.0f, 70.0f, 32.0f, 10.0f), 3.0f, Color(0.4f, 0.15f, 0.22f));
    paint.capsule({64.0f, 40.0f}, {72.0f, 26.0f}, 2.0f, IRON);
    paint.circle({72.0f, 26.0f}, 4.0f, broken ? IRON : Color(1.0f, 0.35f, 0.35f));
    return image;
}

}  // namespace

// Pairs each name with a function that paints the picture, not with a finished image. The names
// are the keys by which the pictures are asked for, so renaming one means changing its users too.
void register_room_pictures(Pictures& pictures) {
    pictures.add("door", make_door);
    pictures.add("locked_door", make_locked_door);
    pictures.add("spike_door", make_spike_door);
    pictures.add("rocks_door", make_rocks_door);
    pictures.add("no_door", make_no_door);
    pictures.add("heaven_door", make_heaven_door);
    pictures.add("heaven_stairs", make_heaven_stairs);
    pictures.add("hell_door", make_hell_door);
    pictures.add("hell_stairs", make_hell_stairs);
    pictures.add("chained_door", make_chained_door);
    pictures.add("raven", make_raven);
    for (SignRow& row : sign_rows()) {
        // Captures a copy of the row, because the table is a temporary that is destroyed when the
        // loop ends.
        pictures.add(format("door_sign_%s", row.name), [row] { return sign(row.color, row.glyph); });
    }
    pictures.add("item_pedestal", make_pedestal);
    pictures.add("pedestal_lock", make_pedestal_lock);
    pictures.add("souls_icon", make_souls_icon);
    pictures.add("coin_icon", make_coin_icon);
    pictures.add("reroll_machine", [] { return make_reroll_machine(false); });
    pictures.add("reroll_machine_broken", [] { return make_reroll_machine(true); });
}

}  // namespace qv
