/*
 * Paints the pictures of the heads-up display: hearts, boss bar, small icons, touch buttons and
 * speakers' portraits. Each maker creates an image, paints it from back to front and returns it,
 * and register_hud_pictures() ties the makers to names. The touch buttons and portraits each share
 * one maker, which gets its variant from the registering loop. The hearts form one sheet of five
 * frames, all drawn from the same outline function.
 */
#include "content/pictures/hud_pictures.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"

namespace qv {
namespace {

const Color HEART_RED(0.95f, 0.2f, 0.3f);
const Color HEART_DARK(0.22f, 0.08f, 0.12f);
const Color FAKE_BLUE(0.45f, 0.55f, 0.95f);
const Color SHIELD_STEEL(0.7f, 0.8f, 0.95f);
const Color RIM(0.05f, 0.03f, 0.06f);

// A heart shape in a 52 x 48 frame whose top-left is `at`.
std::vector<Vec2> heart_outline(Vec2 at, float inset) {
    std::vector<Vec2> points;
    const float cx = at.x + 26.0f;
    // This is the well-known heart curve, sampled at 41 points; the last repeats the first and
    // closes the shape.
    for (int i = 0; i <= 40; ++i) {
        const double t = 2.0 * 3.14159265 * i / 40.0;
        const double x = 16.0 * std::pow(std::sin(t), 3.0);
        const double y = 13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t);
        // The curve is 16 units wide on each side, so the scale makes the half width 22 px less
        // the inset: 1.375 for inset 0, and 1.1875 for inset 3, which gives 19 px.
        const float scale = (22.0f - inset) / 16.0f;
        // The curve counts y upwards and the image downwards, hence the subtraction. The lowest
        // point, -17, lands at about y 45.4 without inset, inside the 48 px frame.
        points.push_back({cx + static_cast<float>(x) * scale, at.y + 22.0f - static_cast<float>(y) * scale});
    }
    return points;
}

void heart_frame(Painter& paint, Vec2 at, int frame) {
    // The full-size dark heart lies beneath, and the fills below use an inset of 3, which leaves
    // about 3 px of it showing as a rim.
    paint.polygon(heart_outline(at, 0.0f), RIM);
    switch (frame) {
        case 0: paint.polygon(heart_outline(at, 3.0f), HEART_DARK); break;
        case 1: {
            paint.polygon(heart_outline(at, 3.0f), HEART_DARK);
            std::vector<Vec2> left;
            // Points right of the middle are moved onto the centre line, which flattens that side
            // and leaves a left half. A point 45 px into the frame moves to 26, while one at 10
            // stays where it is.
            for (Vec2 point : heart_outline(at, 3.0f)) left.push_back({std::min(point.x, at.x + 26.0f), point.y});
            paint.polygon(left, HEART_RED);
            break;
        }
        case 2: paint.polygon(heart_outline(at, 3.0f), HEART_RED); break;
        case 3:
            paint.glow(at + Vec2{26.0f, 24.0f}, 26.0f, FAKE_BLUE.with_alpha(0.4f));
            paint.polygon(heart_outline(at, 3.0f), FAKE_BLUE);
            break;
        default: {
            const Vec2 c = at + Vec2{26.0f, 4.0f};
            paint.polygon({c + Vec2{-20, 0}, c + Vec2{20, 0}, c + Vec2{18, 22}, c + Vec2{0, 42}, c + Vec2{-18, 22}}, RIM);
            paint.polygon({c + Vec2{-16, 4}, c + Vec2{16, 4}, c + Vec2{14, 21}, c + Vec2{0, 37}, c + Vec2{-14, 21}},
                          SHIELD_STEEL);
            paint.capsule(c + Vec2{0, 8}, c + Vec2{0, 32}, 2.0f, Color(0.4f, 0.5f, 0.7f));
            // Leaving here skips the shading and the highlight below, which belong to the hearts.
            return;
        }
    }
    paint.shade(Rect2(at, {52.0f, 48.0f}), 0.35f);
    paint.circle(at + Vec2{16.0f, 14.0f}, 3.5f, Color(1.0f, 1.0f, 1.0f, 0.45f));
}

Image make_hearts() {
    Image image(52 * 5, 48);
    Painter paint(image);
    // The frame number is both the position on the sheet and the case in heart_frame(): empty,
    // half, full, blue, shield. Code that picks a frame relies on this order.
    for (int frame = 0; frame < 5; ++frame) heart_frame(paint, {52.0f * static_cast<float>(frame), 0.0f}, frame);
    return image;
}

Image make_blood_drain() {
    Image image(52, 48);
    Painter paint(image);
    // The inset of 3 matches the fill of the heart frames, so this picture covers the coloured
    // part and leaves the rim free when laid over one.
    paint.polygon(heart_outline({}, 3.0f), Color(0.45f, 0.0f, 0.05f, 0.85f));
    return image;
}

Image make_dash_mark() {
    Image image(12, 12);
    Painter paint(image);
    paint.glow({6.0f, 6.0f}, 6.0f, Color(0.5f, 0.9f, 1.0f, 0.5f));
    paint.polygon({{2, 2}, {7, 6}, {2, 10}}, Color(0.6f, 0.95f, 1.0f));
    // The second arrowhead is the first moved 4 px to the right, and paler, so the mark brightens
    // in the direction it points.
    paint.polygon({{6, 2}, {11, 6}, {6, 10}}, Color(0.85f, 1.0f, 1.0f));
    return image;
}

Image make_boss_bar_frame() {
    Image image(128, 12);
    Painter paint(image);
    paint.rounded_rect(Rect2(0, 0, 128, 12), 4.0f, RIM);
    // The border is 2 px wide and leaves a trough of 124 by 8. The 120 by 6 bar fits in it with 2
    // px to spare at each end and 1 px above and below.
    paint.rounded_rect(Rect2(2, 2, 124, 8), 3.0f, Color(0.18f, 0.05f, 0.08f));
    return image;
}

Image make_boss_bar() {
    Image image(120, 6);
    Painter paint(image);
    paint.rounded_rect(Rect2(0, 0, 120, 6), 2.0f, Color(0.9f, 0.15f, 0.25f));
    // A pale strip along the top 2 px gives the bar a lit edge.
    paint.rounded_rect(Rect2(0, 0, 120, 2), 1.0f, Color(1.0f, 0.55f, 0.6f));
    return image;
}

Image make_key_icon() {
    Image image(48, 48);
    Painter paint(image);
    const Color gold(1.0f, 0.8f, 0.3f);
    paint.glow({24, 24}, 22.0f, gold.with_alpha(0.3f));
    paint.ring({16, 24}, 8.0f, 4.0f, gold);
    // The shaft begins at x 24, where the ring centred at 16 with radius 8 ends, so the two parts
    // join.
    paint.capsule({24, 24}, {42, 24}, 2.5f, gold);
    paint.capsule({36, 24}, {36, 32}, 2.0f, gold);
    paint.capsule({41, 24}, {41, 31}, 2.0f, gold);
    return image;
}

Image make_bomb_icon() {
    Image image(48, 48);
    Painter paint(image);
    paint.circle({22, 28}, 15.0f, Color(0.15f, 0.15f, 0.22f));
    paint.circle({17, 23}, 4.0f, Color(0.5f, 0.5f, 0.65f));
    // The fuse starts about 14.4 px from the bomb's centre, just inside its radius of 15, so no
    // gap shows. The spark's glow sits at the other end.
    paint.capsule({30, 16}, {36, 9}, 2.0f, Color(0.7f, 0.55f, 0.35f));
    paint.glow({37, 8}, 7.0f, Color(1.0f, 0.7f, 0.2f, 0.9f));
    return image;
}

// A round touch button with the mark of what it does.
Image make_touch_button(int mark) {
    Image image(120, 120);
    Painter paint(image);
    const Vec2 c{60, 60};
    paint.circle(c, 56.0f, Color(1.0f, 1.0f, 1.0f, 0.18f));
    paint.ring(c, 56.0f, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.55f));
    const Color ink(1.0f, 1.0f, 1.0f, 0.8f);
    // The number is the position of the button's name in the list used for registration, so the
    // two orders have to change together. Any number outside 0 to 5 gives the plain frame.
    switch (mark) {
        case 0: paint.polygon({{40, 80}, {60, 30}, {80, 80}}, ink); break;                      // activable
        case 1: paint.circle(c, 18.0f, ink); break;                                               // single use
        case 2:                                                                                    // pause
            paint.rounded_rect(Rect2(42, 36, 12, 48), 3.0f, ink);
            paint.rounded_rect(Rect2(66, 36, 12, 48), 3.0f, ink);
            break;
        case 3:                                                                                    // dash
            paint.polygon({{34, 36}, {58, 60}, {34, 84}}, ink);
            paint.polygon({{60, 36}, {84, 60}, {60, 84}}, ink);
            break;
        case 4:                                                                                    // bomb
            paint.circle({56, 66}, 20.0f, ink);
            paint.capsule({70, 50}, {80, 38}, 3.0f, ink);
            break;
        case 5: paint.ring(c, 22.0f, 6.0f, ink); break;                                          // action
        default: paint.ring(c, 48.0f, 4.0f, Color(1.0f, 1.0f, 1.0f, 0.35f)); break;             // frame
    }
    return image;
}

// A speaker's bust on a card: a hooded head and shoulders in the speaker's colours.
Image make_avatar(Color cloth, Color skin, Color eyes, bool horns) {
    Image image(160, 160);
    Painter paint(image);
    paint.glow({80, 70}, 80.0f, cloth.with_alpha(0.35f));
    paint.polygon({{20, 160}, {36, 110}, {80, 92}, {124, 110}, {140, 160}}, cloth);
    // The hood goes over the shoulders and the face over the hood. As the face sits 6 px lower and
    // is 11 px smaller in radius, the hood shows 17 px above it but only 5 below.
    paint.circle({80, 66}, 38.0f, cloth.lerp(Color::BLACK, 0.35));
    paint.circle({80, 72}, 27.0f, skin);
    if (horns) {
        paint.polygon({{52, 44}, {42, 12}, {62, 38}}, Color(0.9f, 0.85f, 0.75f));
        paint.polygon({{108, 44}, {118, 12}, {98, 38}}, Color(0.9f, 0.85f, 0.75f));
    }
    // The glows come before the pupils so as not to wash over them.
    paint.glow({69, 70}, 8.0f, eyes.with_alpha(0.8f));
    paint.glow({91, 70}, 8.0f, eyes.with_alpha(0.8f));
    paint.circle({69, 70}, 3.5f, eyes);
    paint.circle({91, 70}, 3.5f, eyes);
    // The shading comes last and spans the whole card, eyes included.
    paint.shade(Rect2(0, 0, 160, 160), 0.3f);
    return image;
}

// One speaker's look. The table below fills these fields by position, so changing their order
// silently swaps colours of the same type.
struct AvatarRow {
    const char* name;
    Color cloth;
    Color skin;
    Color eyes;
    bool horns;
};

}  // namespace

void register_hud_pictures(Pictures& pictures) {
    pictures.add("heart", make_hearts);
    pictures.add("heart_blood_drain", make_blood_drain);
    pictures.add("dash_mark", make_dash_mark);
    pictures.add("boss_bar_frame", make_boss_bar_frame);
    pictures.add("boss_bar", make_boss_bar);
    pictures.add("key_icon", make_key_icon);
    pictures.add("bomb_icon", make_bomb_icon);
    const char* touch[] = {"touch_activable", "touch_single_use", "touch_pause", "touch_dash",
                           "touch_bomb",      "touch_interaction", "touch_frame"};
    // The 7 has to equal the number of names above. Each function keeps its own copy of mark,
    // which it needs once the loop has ended.
    for (int mark = 0; mark < 7; ++mark) pictures.add(touch[mark], [mark] { return make_touch_button(mark); });
    static const AvatarRow AVATARS[] = {
        {"creator", {0.35f, 0.3f, 0.75f}, {0.95f, 0.85f, 0.75f}, {0.5f, 0.9f, 1.0f}, false},
        {"newspaper", {0.85f, 0.85f, 0.8f}, {0.9f, 0.9f, 0.85f}, {0.1f, 0.1f, 0.1f}, false},
        {"merchant", {0.7f, 0.45f, 0.2f}, {0.95f, 0.8f, 0.65f}, {0.3f, 0.2f, 0.1f}, false},
        {"dark_merchant", {0.25f, 0.1f, 0.3f}, {0.6f, 0.55f, 0.65f}, {0.9f, 0.2f, 0.9f}, false},
        {"scientist", {0.9f, 0.92f, 0.95f}, {0.95f, 0.82f, 0.7f}, {0.2f, 0.6f, 0.9f}, false},
        {"armorer", {0.5f, 0.52f, 0.58f}, {0.85f, 0.65f, 0.5f}, {0.3f, 0.2f, 0.1f}, false},
        {"banker", {0.2f, 0.45f, 0.3f}, {0.95f, 0.8f, 0.65f}, {1.0f, 0.8f, 0.3f}, false},
        {"angry_banker", {0.2f, 0.45f, 0.3f}, {1.0f, 0.55f, 0.45f}, {1.0f, 0.2f, 0.1f}, false},
        {"vampire", {0.45f, 0.05f, 0.1f}, {0.85f, 0.85f, 0.9f}, {1.0f, 0.1f, 0.15f}, false},
        {"corruptor", {0.3f, 0.05f, 0.05f}, {0.7f, 0.25f, 0.2f}, {1.0f, 0.6f, 0.1f}, true},
    };
    for (const AvatarRow& row : AVATARS) {
        // Capturing row copies the whole entry although row itself is a reference, so each
        // function carries its own colours.
        pictures.add(row.name, [row] { return make_avatar(row.cloth, row.skin, row.eyes, row.horns); });
    }
}

}  // namespace qv
