/*
 * Paints enemy walking sheets and status icons from simple shapes, with no image files.
 * register_enemy_pictures() ties each name to a function that returns a finished image. Most
 * enemies pass a painting function to enemy_walk_sheet(), which moves the origin to each frame's
 * cell and supplies the movement values, so their coordinates run from 0 to 48 in every frame. The
 * bat runs its own frame loop, and the icons share one badge with a different sign on top. Later
 * shapes cover earlier ones, so the order of the paint calls matters throughout.
 */
#include "content/pictures/enemy_pictures.hpp"

#include <cmath>
#include <vector>

#include "content/pictures/enemy_sheet.hpp"
#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

constexpr int FRAME = ENEMY_FRAME;
constexpr int FRAMES = ENEMY_FRAMES;
constexpr int ICON = 64;

// Skeletons: a bone-white skull and ribs, eyes burning cold blue.
Image make_skeleton() {
    // Over the four frames bob is 0, 1.5, 0, -1.5 and step is 0, 2.5, 0, -2.5. Since y grows
    // downwards, a positive bob lowers the body.
    return enemy_walk_sheet([](Painter& paint, float bob, float step) {
        const Color bone(0.92f, 0.9f, 0.82f);
        const Color shadow(0.55f, 0.52f, 0.5f);
        paint.glow({24.0f, 24.0f + bob}, 22, Color(0.4f, 0.7f, 1.0f, 0.18f));
        // The legs take step with opposite signs and no bob, so the feet stay on the ground while
        // the body moves. In frame 1 the hips stand at x 21.5 and 26.5, in frame 3 at 16.5 and
        // 31.5.
        paint.capsule({19.0f + step, 33.0f}, {18.0f + step, 42.0f}, 2.0f, bone);
        paint.capsule({29.0f - step, 33.0f}, {30.0f - step, 42.0f}, 2.0f, bone);
        // The lower end of the spine takes half the bob, which eases the movement between the
        // chest and the legs.
        paint.capsule({24.0f, 20.0f + bob}, {24.0f, 34.0f + bob * 0.5f}, 2.0f, bone);
        for (int rib = 0; rib < 3; ++rib) {
            float y = 23.0f + rib * 3.5f + bob;
            paint.capsule({18.0f, y}, {30.0f, y}, 1.4f, rib == 1 ? bone : shadow.lerp(bone, 0.5));
        }
        paint.capsule({17.0f, 22.0f + bob}, {12.0f - step, 31.0f + bob}, 1.6f, bone);
        paint.capsule({31.0f, 22.0f + bob}, {36.0f + step, 31.0f + bob}, 1.6f, bone);
        paint.circle({24.0f, 13.0f + bob}, 8.0f, bone);
        paint.rounded_rect(Rect2(19.5f, 16.5f + bob, 9.0f, 4.5f), 1.5f, bone);
        paint.shade(Rect2(14, 4, 20, 20), 0.3f);
        // The sockets sit at 24 plus and minus 3, the same distance that enemy_eyes() gets below;
        // change both together or the eyes leave their sockets. They follow the shading so that it
        // does not touch them.
        paint.circle({21.0f, 13.0f + bob}, 2.4f, Color(0.08f, 0.08f, 0.12f));
        paint.circle({27.0f, 13.0f + bob}, 2.4f, Color(0.08f, 0.08f, 0.12f));
        enemy_eyes(paint, {24.0f, 13.0f + bob}, 3.0f, 1.0f, Color(0.4f, 0.75f, 1.0f));
    });
}

// Bats: wide leathery wings beating, a small body, red eyes.
Image make_bat() {
    Image image(FRAME * FRAMES, FRAME);
    Painter paint(image);
    for (int frame = 0; frame < FRAMES; ++frame) {
        paint.set_origin({static_cast<float>(frame * FRAME), 0.0f});
        // The cosine gives 1, 0, -1, 0, so the wings are up in the first frame, down in the third
        // and level in the two between. The wing tip's y goes 6, 16, 26, 16.
        const float flap = static_cast<float>(std::cos(frame * PI / 2.0));
        const Color wing(0.35f, 0.2f, 0.45f, 0.95f);
        paint.ellipse({24.0f, 44.0f}, {8.0f, 2.0f}, Color(0, 0, 0, 0.25f));
        paint.glow({24.0f, 22.0f}, 22, Color(0.8f, 0.3f, 1.0f, 0.18f));
        // One outline serves both wings, mirrored about x 24 by the sign of side. Points without
        // flap stay still, which keeps the wing joined to the body. The tips reach x 3 and 45,
        // inside the 48 px cell, so they do not spill into the next frame.
        for (float side : {-1.0f, 1.0f}) {
            std::vector<Vec2> points{{24.0f, 20.0f},
                                     {24.0f + side * 10.0f, 14.0f - flap * 8.0f},
                                     {24.0f + side * 21.0f, 16.0f - flap * 10.0f},
                                     {24.0f + side * 17.0f, 24.0f - flap * 3.0f},
                                     {24.0f + side * 12.0f, 22.0f},
                                     {24.0f + side * 7.0f, 26.0f}};
            paint.polygon(points, wing);
        }
        // The body goes over the wings and hides where they meet.
        paint.ellipse({24.0f, 23.0f}, {5.5f, 7.0f}, Color(0.25f, 0.15f, 0.3f));
        paint.polygon({{20.0f, 17.0f}, {21.0f, 12.0f}, {23.0f, 16.0f}}, Color(0.25f, 0.15f, 0.3f));
        paint.polygon({{28.0f, 17.0f}, {27.0f, 12.0f}, {25.0f, 16.0f}}, Color(0.25f, 0.15f, 0.3f));
        enemy_eyes(paint, {24.0f, 20.0f}, 2.2f, 0.9f, Color(1.0f, 0.25f, 0.2f));
    }
    return image;
}

// Ghosts: a pale sheet with a wavering hem, glowing from within.
Image make_ghost() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step) {
        const Color body(0.82f, 0.9f, 1.0f, 0.85f);
        paint.glow({24.0f, 24.0f + bob}, 24, Color(0.6f, 0.85f, 1.0f, 0.35f));
        std::vector<Vec2> points;
        // Thirteen points trace the top of the sheet as a half circle, from the left (12, 18) over
        // (24, 6) to the right (36, 18) when bob is 0.
        for (int i = 0; i <= 12; ++i) points.push_back(Vec2{24.0f, 18.0f + bob} + Vec2::from_angle(PI + PI * i / 12.0) * 12.0f);
        // The hem carries on from the right end of the arc back to the left, x 36 down to 12, so
        // the outline closes without crossing itself. Even points hang low and odd ones high: 40
        // and 36.5 at rest. Step pushes them opposite ways, giving 42.5 and 37 in frame 1, and
        // 37.5 and 36 in frame 3.
        for (int i = 0; i <= 6; ++i) {
            float x = 36.0f - i * 4.0f;
            float y = 38.0f + bob + (i % 2 == 0 ? 2.0f : -1.5f) + step * 0.4f * (i % 2 == 0 ? 1.0f : -1.0f);
            points.push_back({x, y});
        }
        paint.polygon(points, body);
        paint.ellipse({24.0f, 30.0f + bob}, {9.0f, 5.0f}, Color(0.6f, 0.75f, 1.0f, 0.35f));
        paint.ellipse({20.5f, 17.0f + bob}, {2.2f, 3.2f}, Color(0.1f, 0.12f, 0.25f));
        paint.ellipse({27.5f, 17.0f + bob}, {2.2f, 3.2f}, Color(0.1f, 0.12f, 0.25f));
        paint.ellipse({24.0f, 24.0f + bob}, {2.5f, 1.8f}, Color(0.1f, 0.12f, 0.25f, 0.8f));
    });
}

// Golems: a heavy block of stone with a glowing rune at its heart.
Image make_golem() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step) {
        const Color stone(0.48f, 0.46f, 0.52f);
        const Color dark(0.3f, 0.28f, 0.34f);
        const Color rune(1.0f, 0.6f, 0.2f);
        paint.glow({24.0f, 26.0f}, 22, rune.with_alpha(0.15f));
        paint.rounded_rect(Rect2(15.0f + step * 0.5f, 35.0f, 7.0f, 8.0f), 2.0f, dark);
        paint.rounded_rect(Rect2(26.0f - step * 0.5f, 35.0f, 7.0f, 8.0f), 2.0f, dark);
        // The block takes half the bob, at most 0.75 px either way, for a heavy gait. Its lower
        // edge lies at y 37 and never rises above 36.25, so it keeps covering the tops of the legs
        // at y 35.
        paint.rounded_rect(Rect2(12.0f, 16.0f + bob * 0.5f, 24.0f, 21.0f), 4.0f, stone);
        paint.rounded_rect(Rect2(6.0f, 18.0f + bob * 0.5f, 7.0f, 14.0f), 3.0f, dark);
        paint.rounded_rect(Rect2(35.0f, 18.0f + bob * 0.5f, 7.0f, 14.0f), 3.0f, dark);
        paint.rounded_rect(Rect2(17.0f, 7.0f + bob * 0.5f, 14.0f, 11.0f), 3.0f, stone);
        paint.shade(Rect2(6, 7, 36, 36), 0.35f);
        // The rune and the eyes come after the shading, so they keep their full brightness.
        paint.glow({24.0f, 26.0f + bob * 0.5f}, 9, rune.with_alpha(0.9f));
        paint.polygon({{24.0f, 21.0f + bob * 0.5f}, {28.0f, 26.0f + bob * 0.5f}, {24.0f, 31.0f + bob * 0.5f}, {20.0f, 26.0f + bob * 0.5f}},
                      rune.lerp(Color::WHITE, 0.4));
        enemy_eyes(paint, {24.0f, 12.0f + bob * 0.5f}, 3.0f, 1.0f, rune);
    });
}

// Cultists: a hooded red robe, a face lost in shadow but for two sparks.
Image make_cultist() {
    return enemy_walk_sheet([](Painter& paint, float bob, float step) {
        const Color robe(0.6f, 0.1f, 0.16f);
        const Color trim(0.95f, 0.75f, 0.3f);
        paint.glow({24.0f, 26.0f + bob}, 22, Color(1.0f, 0.2f, 0.3f, 0.2f));
        paint.ellipse({19.0f + step, 41.0f}, {4.0f, 2.5f}, Color(0.12f, 0.05f, 0.06f));
        paint.ellipse({29.0f - step, 41.0f}, {4.0f, 2.5f}, Color(0.12f, 0.05f, 0.06f));
        // The shoulders bob but the hem stays at y 40, so the robe stretches instead of lifting.
        // It is painted over the shoes and leaves only their lower parts in view.
        paint.polygon({{16.0f, 18.0f + bob}, {32.0f, 18.0f + bob}, {37.0f, 40.0f}, {11.0f, 40.0f}}, robe);
        paint.capsule({12.0f, 39.0f}, {36.0f, 39.0f}, 2.0f, trim);
        paint.capsule({24.0f, 22.0f + bob}, {24.0f, 38.0f}, 1.2f, trim.with_alpha(0.7f));
        // The tip of the hood is at y 2, and the highest bob brings it to 0.5, still inside the
        // image.
        paint.polygon({{14.0f, 20.0f + bob}, {24.0f, 2.0f + bob}, {34.0f, 20.0f + bob}}, robe.lerp(Color::BLACK, 0.15));
        paint.ellipse({24.0f, 15.0f + bob}, {5.5f, 5.0f}, Color(0.05f, 0.02f, 0.04f));
        paint.shade(Rect2(11, 2, 26, 40), 0.3f);
        enemy_eyes(paint, {24.0f, 15.0f + bob}, 2.2f, 0.9f, Color(1.0f, 0.35f, 0.2f));
    });
}

// Status icons over an enemy: a coloured badge with a sign.
Image status_icon(const Color& color, void (*sign)(Painter&, const Color&)) {
    // Every badge is built the same way: glow, dark disc, coloured rim, then the sign on top. A
    // sign is a plain function that paints around the centre (32, 32) and has to stay within the
    // rim's radius of 24.
    Image image(ICON, ICON);
    Painter paint(image);
    paint.glow({32.0f, 32.0f}, 32, color.with_alpha(0.5f));
    paint.circle({32.0f, 32.0f}, 24, Color(0.08f, 0.07f, 0.12f, 0.92f));
    paint.ring({32.0f, 32.0f}, 24, 3.0f, color);
    sign(paint, color);
    return image;
}

void drop_sign(Painter& paint, const Color& color) {
    paint.circle({32.0f, 37.0f}, 9.0f, color);
    // At y 34 the circle is about 8.5 px wide on each side, and the triangle's base reaches 8, so
    // its corners fall inside the circle and the drop has a smooth outline.
    paint.polygon({{24.0f, 34.0f}, {32.0f, 16.0f}, {40.0f, 34.0f}}, color);
    paint.circle({29.0f, 36.0f}, 2.5f, color.lerp(Color::WHITE, 0.6));
}

void flame_sign(Painter& paint, const Color& color) {
    paint.polygon({{22.0f, 40.0f}, {26.0f, 24.0f}, {30.0f, 30.0f}, {33.0f, 14.0f}, {42.0f, 32.0f}, {40.0f, 42.0f}, {32.0f, 47.0f}, {24.0f, 45.0f}}, color);
    paint.circle({32.0f, 40.0f}, 5.0f, color.lerp(Color::WHITE, 0.6));
}

void spiral_sign(Painter& paint, const Color& color) {
    // Each segment ends at the angle and radius where the next begins, so the curve has no gaps.
    // It turns 24 * 0.55 = 13.2 radians, a little over two turns, while the radius grows from 2 to
    // 17.6.
    for (int i = 0; i < 24; ++i) {
        double a = i * 0.55;
        Vec2 from = Vec2{32.0f, 32.0f} + Vec2::from_angle(a) * (2.0f + i * 0.65f);
        Vec2 to = Vec2{32.0f, 32.0f} + Vec2::from_angle(a + 0.55) * (2.0f + (i + 1) * 0.65f);
        paint.capsule(from, to, 2.0f, color);
    }
}

void snail_sign(Painter& paint, const Color& color) {
    paint.capsule({18.0f, 40.0f}, {46.0f, 40.0f}, 3.0f, color);
    paint.ring({30.0f, 31.0f}, 8.0f, 3.0f, color);
    paint.circle({30.0f, 31.0f}, 2.5f, color);
    paint.capsule({44.0f, 40.0f}, {46.0f, 30.0f}, 1.5f, color);
}

void virus_sign(Painter& paint, const Color& color) {
    for (int i = 0; i < 8; ++i) {
        // Eight spikes stand 45 degrees apart. A tip at 15 px with a 3 px knob reaches 18, clear
        // of the rim.
        Vec2 tip = Vec2{32.0f, 32.0f} + Vec2::from_angle(i * PI / 4.0) * 15.0f;
        paint.capsule({32.0f, 32.0f}, tip, 1.5f, color);
        paint.circle(tip, 3.0f, color);
    }
    // The hub goes last to cover the point where the spikes meet.
    paint.circle({32.0f, 32.0f}, 8.0f, color);
}

}  // namespace

void register_enemy_pictures(Pictures& pictures) {
    pictures.add("skeleton", make_skeleton);
    pictures.add("bat", make_bat);
    pictures.add("ghost", make_ghost);
    pictures.add("golem", make_golem);
    pictures.add("cultist", make_cultist);
    // Poison and bleeding share the drop sign and differ only in colour. The names have to match
    // those that the gallery and other users ask for.
    pictures.add("alteration_poison", [] { return status_icon(Color(0.2f, 0.8f, 0.2f), drop_sign); });
    pictures.add("alteration_fire", [] { return status_icon(Color(1.0f, 0.55f, 0.0f), flame_sign); });
    pictures.add("alteration_bleeding", [] { return status_icon(Color(1.0f, 0.2f, 0.2f), drop_sign); });
    pictures.add("alteration_confused", [] { return status_icon(Color(0.85f, 0.5f, 1.0f), spiral_sign); });
    pictures.add("alteration_slowed_down", [] { return status_icon(Color(0.45f, 0.8f, 1.0f), snail_sign); });
    pictures.add("alteration_virused", [] { return status_icon(Color(0.3f, 1.0f, 0.6f), virus_sign); });
}

}  // namespace qv
