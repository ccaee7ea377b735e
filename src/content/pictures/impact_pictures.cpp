/*
 * Paints the impact and hazard pictures in code and registers each maker function under the name
 * by which it is looked up. A maker creates an image, draws on it from back to front and returns
 * it. Animated ones put their frames side by side in one row, moving the painter's origin by a
 * cell per frame so that the shapes can use coordinates local to the cell. Whoever shows a sheet
 * must split it by the same frame count, so changing a count here means changing it there as well.
 */
#include "content/pictures/impact_pictures.hpp"

#include <cmath>

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

const Color WHITE = Color::WHITE;

// A blast of `frames` frames: a bright core that swells, a ring of sparks, then smoke.
Image make_blast_sheet(int frames, int size, Color hot, Color warm, Color smoke) {
    // The largest shape, the glow, never exceeds `half`, so a frame does not spill into its
    // neighbour's cell. Keep that in mind when raising any of the factors below.
    Image image(frames * size, size);
    Painter paint(image);
    const float half = size / 2.0f;
    for (int i = 0; i < frames; ++i) {
        // Moves the drawing to cell i; the centre `c` is then the same for each frame.
        paint.set_origin({static_cast<float>(i * size), 0.0f});
        // The last frame still shows the smoke; a single frame shows the blast early on.
        const float t = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames) : 0.3f;
        const Vec2 c{half, half};
        paint.glow(c, half * (0.5f + 0.5f * t), warm.with_alpha(0.6f * (1.0f - t)));
        // The smoke's opacity comes to 1.2 * t * (1 - t): nothing at t = 0, a peak of 0.3 at t =
        // 0.5, then thinner again. It is painted before the core so that the core stays bright
        // over it.
        paint.circle(c, half * (0.25f + 0.45f * t), smoke.with_alpha(0.5f * t * (1.0f - t) * 4.0f * 0.6f));
        // While the smoke, sparks and ring move outwards, the core gets smaller and fainter. With
        // a 96 px cell its radius is 16.8 at t = 0 and 12 at t = 0.5.
        paint.circle(c, half * (0.35f + 0.3f * t) * (1.0f - t), hot.with_alpha(1.0f - t * 0.6f));
        paint.circle(c, half * 0.18f * (1.0f - t), WHITE.with_alpha(1.0f - t));
        for (int k = 0; k < 8; ++k) {
            // Eight sparks stand 45 degrees apart, and the whole wreath turns by 0.2 radians per
            // frame. The added 0.5 in the spark's radius keeps late sparks from shrinking to
            // nothing.
            const double angle = k * TAU / 8 + i * 0.2;
            const float reach = half * (0.3f + 0.6f * t);
            const Vec2 spark = c + Vec2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))} * reach;
            paint.circle(spark, 2.2f * (1.0f - t) + 0.5f, warm.lerp(WHITE, 0.3).with_alpha(1.0f - t));
        }
        paint.ring(c, half * (0.3f + 0.65f * t), 2.0f * (1.0f - t) + 0.5f, hot.with_alpha(0.8f * (1.0f - t)));
    }
    return image;
}

// A pillar of light falling on a point, then widening and fading.
Image make_divine_sheet() {
    const int frames = 6;
    const int w = 64;
    const int h = 112;
    Image image(frames * w, h);
    Painter paint(image);
    const Color gold(1.0f, 0.92f, 0.55f);
    for (int i = 0; i < frames; ++i) {
        paint.set_origin({static_cast<float>(i * w), 0.0f});
        // Dividing by frames - 1 makes t reach exactly 1 on the last frame, unlike in the blast
        // sheet. The width then follows half a sine wave: 6 at the start, about 19 in the middle
        // frames and 6 again at the end.
        const float t = static_cast<float>(i) / (frames - 1);
        const float width = 6.0f + 14.0f * std::sin(t * 3.1416f);
        // The first frame is held at 0.6 so the pillar flares up to 0.86 on the second, then fades
        // to 0.3 on the last.
        const float alpha = i == 0 ? 0.6f : 1.0f - 0.7f * t;
        paint.glow({32.0f, 96.0f}, 30.0f, gold.with_alpha(0.6f * alpha));
        paint.capsule({32.0f, 4.0f}, {32.0f, 96.0f}, width, gold.with_alpha(0.45f * alpha));
        paint.capsule({32.0f, 4.0f}, {32.0f, 96.0f}, width * 0.35f, WHITE.with_alpha(0.9f * alpha));
        // The pool of light at the foot keeps spreading, from 12 by 5 to 28 by 9, even while the
        // pillar narrows. Those end radii still fit the 64 by 112 cell.
        paint.ellipse({32.0f, 98.0f}, {12.0f + 16.0f * t, 5.0f + 4.0f * t}, gold.with_alpha(0.7f * alpha));
    }
    return image;
}

// Two flaps of a flying duck facing right.
Image make_duck_sheet() {
    Image image(2 * 32, 28);
    Painter paint(image);
    const Color yellow(1.0f, 0.85f, 0.2f);
    for (int i = 0; i < 2; ++i) {
        paint.set_origin({i * 32.0f, 0.0f});
        paint.ellipse({14.0f, 16.0f}, {10.0f, 6.5f}, yellow);
        paint.circle({23.0f, 10.0f}, 5.0f, yellow);
        paint.ellipse({29.0f, 11.0f}, {3.0f, 1.6f}, Color(1.0f, 0.5f, 0.1f));
        paint.circle({24.5f, 8.5f}, 1.1f, Color(0.1f, 0.1f, 0.1f));
        // The wing's root is at y = 14 and y grows downwards, so a tip at 4 is the raised wing and
        // one at 24 the lowered wing. The rest of the body is the same in both frames.
        const float tip = i == 0 ? 4.0f : 24.0f;
        paint.polygon({{10.0f, 14.0f}, {18.0f, 14.0f}, {12.0f, tip}}, yellow.lerp(Color(0.9f, 0.6f, 0.1f), 0.4));
        paint.shade(Rect2(3, 3, 28, 22), 0.25f);
    }
    return image;
}

// Four frames of a flickering flame.
Image make_flame_sheet(Color outer, Color inner) {
    Image image(4 * 24, 28);
    Painter paint(image);
    for (int i = 0; i < 4; ++i) {
        paint.set_origin({i * 24.0f, 0.0f});
        // The sign alternates and the size grows, giving 1, -1.3, 1.6 and -1.9. The outer tip
        // leans by this much and the inner tip by half of it the other way, which makes the flame
        // flicker rather than slide. Both tips also sink by 1 px per frame.
        const float sway = (i % 2 == 0 ? 1.0f : -1.0f) * (1.0f + i * 0.3f);
        paint.glow({12.0f, 20.0f}, 12.0f, outer.with_alpha(0.45f));
        paint.polygon({{5.0f, 22.0f}, {12.0f + sway, 4.0f + i}, {19.0f, 22.0f}}, outer.with_alpha(0.9f));
        paint.circle({12.0f, 20.0f}, 7.0f, outer.with_alpha(0.9f));
        paint.polygon({{8.5f, 22.0f}, {12.0f - sway * 0.5f, 11.0f + i}, {15.5f, 22.0f}}, inner);
        paint.circle({12.0f, 21.0f}, 4.0f, inner);
    }
    return image;
}

Image make_puddle() {
    Image image(28, 28);
    Painter paint(image);
    // White, so the tint gives the colour.
    paint.glow({14.0f, 14.0f}, 14.0f, WHITE.with_alpha(0.35f));
    // The shapes differ in opacity alone. A tint colours them all alike, so the opaque highlight
    // below still stands out from the 0.75 body.
    paint.ellipse({14.0f, 14.0f}, {11.0f, 9.0f}, WHITE.with_alpha(0.75f));
    paint.circle({20.0f, 9.0f}, 4.0f, WHITE.with_alpha(0.75f));
    paint.circle({8.0f, 19.0f}, 3.5f, WHITE.with_alpha(0.75f));
    paint.ellipse({11.0f, 11.0f}, {3.0f, 1.8f}, WHITE);
    return image;
}

Image make_turret() {
    Image image(96, 96);
    Painter paint(image);
    // The barrel points right along y = 48, the picture's middle row. A beam placed level with the
    // sprite's centre therefore leaves from the muzzle at x = 88.
    const Color hull(0.3f, 0.33f, 0.42f);
    paint.glow({60.0f, 48.0f}, 40.0f, Color(1.0f, 0.3f, 0.2f, 0.35f));
    paint.rounded_rect(Rect2(10, 22, 56, 52), 10.0f, hull);
    paint.rounded_rect(Rect2(50, 36, 40, 24), 5.0f, hull.lerp(WHITE, 0.2));
    paint.circle({38.0f, 48.0f}, 13.0f, Color(0.15f, 0.16f, 0.22f));
    paint.circle({38.0f, 48.0f}, 7.0f, Color(1.0f, 0.35f, 0.25f));
    paint.circle({88.0f, 48.0f}, 6.0f, Color(1.0f, 0.8f, 0.6f));
    paint.shade(Rect2(8, 20, 84, 56), 0.35f);
    return image;
}

// A band of light, bright at its heart; drawn stretched over the beam's length.
Image make_beam() {
    Image image(8, 150);
    for (int y = 0; y < 150; ++y) {
        // 74.5 is the middle of rows 0 to 149, so the band is symmetrical. d runs from almost 0 at
        // the heart to about 0.99 at the edges, where the opacity has dropped to about 0.01 and no
        // hard border shows.
        const float d = std::fabs(y - 74.5f) / 75.0f;
        // The white heart fades out at d = 1/3, which is 25 rows from the middle; beyond it the
        // band is plain red.
        const float core = std::max(0.0f, 1.0f - d * 3.0f);
        const Color colour = Color(1.0f, 0.35f, 0.25f, 0.75f * (1.0f - d * d)).lerp(WHITE, core);
        // The eight columns are identical, so the picture can be stretched to any length without
        // visible change. Variation along x would be smeared out by that.
        for (int x = 0; x < 8; ++x) image.set_pixel(x, y, colour);
    }
    return image;
}

Image make_huge_bomb() {
    Image image(56, 56);
    Painter paint(image);
    paint.glow({28.0f, 30.0f}, 28.0f, Color(1.0f, 0.4f, 0.2f, 0.4f));
    // The dark body covers the middle of the glow, and the rim, fuse, lit tip and highlight go
    // over it in turn.
    paint.circle({28.0f, 30.0f}, 20.0f, Color(0.2f, 0.12f, 0.14f));
    paint.ring({28.0f, 30.0f}, 20.0f, 2.0f, Color(1.0f, 0.45f, 0.2f));
    paint.capsule({36.0f, 13.0f}, {42.0f, 6.0f}, 2.0f, Color(0.7f, 0.6f, 0.45f));
    paint.circle({43.0f, 5.0f}, 3.0f, Color(1.0f, 0.9f, 0.4f));
    paint.ellipse({21.0f, 22.0f}, {5.0f, 3.0f}, WHITE.with_alpha(0.4f));
    return image;
}

// With a single frame t is 0.3, so in this 160 px picture the core's radius is about 25, the
// ring's about 40 and the glow's 52.
Image make_huge_blast() { return make_blast_sheet(1, 160, Color(1.0f, 0.75f, 0.35f), Color(1.0f, 0.4f, 0.15f), Color(0.3f, 0.25f, 0.25f)); }

// The hole: a dark core with a swirling violet rim that grows, spins and shrinks away.
Image make_black_hole_sheet() {
    const int frames = 8;
    const int size = 96;
    Image image(frames * size, size);
    Painter paint(image);
    for (int i = 0; i < frames; ++i) {
        paint.set_origin({static_cast<float>(i * size), 0.0f});
        const float t = static_cast<float>(i) / (frames - 1);
        // The sine's argument runs from 0.3 to 2.8, inside the range where it is positive, so no
        // radius becomes zero or negative. The size goes from about 0.3 through 0.99 at frame 4 to
        // about 0.33 at the end.
        const float grow = std::sin(0.3f + t * 2.5f);
        const Vec2 c{48.0f, 48.0f};
        paint.glow(c, 46.0f * grow, Color(0.55f, 0.25f, 0.95f, 0.55f));
        for (int k = 0; k < 3; ++k) {
            // Rings sit at 18, 26 and 34 times `grow`, each thinner and fainter than the one
            // inside it. Their thickness does not scale with `grow`.
            paint.ring(c, (18.0f + k * 8.0f) * grow, 3.0f - k * 0.7f, Color(0.7f, 0.45f, 1.0f, 0.8f - k * 0.2f));
        }
        // Drawn last to black out the glow's centre; its radius of 16 stays just inside the
        // innermost ring's 18.
        paint.circle(c, 16.0f * grow, Color(0.02f, 0.0f, 0.05f));
    }
    return image;
}

Image make_stars() {
    // The same size as one cell of the black hole sheet, so it can be laid over the hole without
    // rescaling.
    Image image(96, 96);
    Painter paint(image);
    const Vec2 points[] = {{20, 30}, {70, 18}, {80, 64}, {30, 78}, {50, 10}, {12, 58}, {86, 40}, {60, 84}};
    for (Vec2 point : points) {
        paint.glow(point, 5.0f, Color(0.85f, 0.8f, 1.0f, 0.8f));
        paint.circle(point, 1.3f, WHITE);
    }
    return image;
}

// A ring of blood that opens and sinks.
Image make_blood_drain_sheet() {
    const int frames = 6;
    const int size = 88;
    Image image(frames * size, size);
    Painter paint(image);
    const Color blood(0.8f, 0.05f, 0.12f);
    for (int i = 0; i < frames; ++i) {
        paint.set_origin({static_cast<float>(i * size), 0.0f});
        const float t = static_cast<float>(i) / (frames - 1);
        const Vec2 c{44.0f, 44.0f};
        paint.circle(c, 40.0f, blood.with_alpha(0.22f * (1.0f - t * 0.6f)));
        // The rim draws in by just 4 px, from 40 to 36, and loses half its opacity, while the
        // drops do most of the moving.
        paint.ring(c, 40.0f - 4.0f * t, 3.0f, blood.lerp(WHITE, 0.15).with_alpha(0.85f * (1.0f - t * 0.5f)));
        for (int k = 0; k < 6; ++k) {
            // Six drops, 60 degrees apart, spiral inwards: over the sheet they turn by 1.5 radians
            // and their distance falls from 34 to 6.8. They keep their opacity throughout.
            const double angle = k * TAU / 6 + t * 1.5;
            const float reach = 34.0f * (1.0f - t * 0.8f);
            const Vec2 drop = c + Vec2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))} * reach;
            paint.circle(drop, 3.0f, blood.with_alpha(0.9f));
        }
    }
    return image;
}

}  // namespace

void register_impact_pictures(Pictures& pictures) {
    // What gets registered is the function, not a finished image. Makers with parameters are
    // wrapped in lambdas that fix their colours, and the others are passed directly. The names are
    // plain strings that must match those used for lookup, as nothing ties them together at
    // compile time.
    pictures.add("explosion", [] {
        return make_blast_sheet(6, 96, Color(1.0f, 0.85f, 0.45f), Color(1.0f, 0.45f, 0.15f), Color(0.35f, 0.3f, 0.3f));
    });
    // Keeps the explosion's frame count and cell size, so both blasts can be shown with the same
    // column count and scale.
    pictures.add("electric_explosion", [] {
        return make_blast_sheet(6, 96, Color(0.75f, 0.9f, 1.0f), Color(0.3f, 0.55f, 1.0f), Color(0.2f, 0.25f, 0.45f));
    });
    pictures.add("divine_retribution", make_divine_sheet);
    pictures.add("raid_duck", make_duck_sheet);
    pictures.add("flame", [] { return make_flame_sheet(Color(1.0f, 0.6f, 0.15f), Color(1.0f, 0.95f, 0.6f)); });
    pictures.add("red_flame", [] { return make_flame_sheet(Color(0.95f, 0.12f, 0.1f), Color(1.0f, 0.55f, 0.35f)); });
    pictures.add("poison_puddle", make_puddle);
    pictures.add("beam_turret", make_turret);
    pictures.add("giant_beam", make_beam);
    pictures.add("huge_bomb", make_huge_bomb);
    pictures.add("huge_blast", make_huge_blast);
    pictures.add("black_hole", make_black_hole_sheet);
    pictures.add("black_hole_stars", make_stars);
    pictures.add("blood_drain", make_blood_drain_sheet);
}

}  // namespace qv
