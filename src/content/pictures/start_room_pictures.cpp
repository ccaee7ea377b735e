/*
 * Draws each picture on a canvas of fixed size through a Painter, in pixels with x to the right
 * and y down. Shapes go on back to front, so the order of the calls decides what covers what.
 * Functions that take an argument draw several variants of one layout. The registration at the end
 * hands Pictures the drawing functions themselves, each under a name, and not finished images.
 */
#include "content/pictures/start_room_pictures.hpp"

#include <cmath>
#include <vector>

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"

namespace qv {
namespace {

const Color WOOD(0.5f, 0.32f, 0.17f);
const Color WOOD_DARK(0.3f, 0.18f, 0.09f);
const Color CHALK(0.93f, 0.93f, 0.9f, 0.55f);
const Color GOLD(1.0f, 0.8f, 0.3f);
const Color IRON(0.55f, 0.57f, 0.63f);

Image make_sign() {
    Image image(96, 110);
    Painter paint(image);
    // The post spans y 40 to 108 and goes down first, so the board, which ends at y 58, hides its
    // top 18 pixels and the two look joined.
    paint.rounded_rect(Rect2(42, 40, 12, 68), 3.0f, WOOD_DARK);
    paint.rounded_rect(Rect2(6, 8, 84, 50), 6.0f, WOOD_DARK);
    paint.rounded_rect(Rect2(10, 12, 76, 42), 4.0f, WOOD);
    for (float y : {24.0f, 33.0f, 42.0f}) paint.capsule({20, y}, {76, y}, 1.5f, WOOD_DARK.with_alpha(0.8f));
    paint.shade(Rect2(6, 8, 84, 100), 0.3f);
    return image;
}

Image make_check() {
    Image image(32, 32);
    Painter paint(image);
    paint.glow({16, 16}, 16.0f, Color(0.3f, 1.0f, 0.5f, 0.5f));
    paint.capsule({7, 17}, {13, 24}, 3.0f, Color(0.4f, 1.0f, 0.55f));
    paint.capsule({13, 24}, {25, 8}, 3.0f, Color(0.4f, 1.0f, 0.55f));
    return image;
}

Image make_poster() {
    Image image(440, 560);
    Painter paint(image);
    const Color paper(0.92f, 0.84f, 0.66f);
    const Color ink(0.25f, 0.12f, 0.05f);
    paint.polygon({{10, 14}, {430, 6}, {424, 550}, {16, 554}}, paper);
    // Shading comes before the ink, the face and the nails, so it is laid over the bare paper
    // alone.
    paint.shade(Rect2(0, 0, 440, 560), 0.25f);
    paint.rounded_rect(Rect2(40, 40, 360, 70), 6.0f, ink.with_alpha(0.85f));
    paint.rounded_rect(Rect2(90, 140, 260, 260), 10.0f, ink.with_alpha(0.2f));
    // The villain's hooded face.
    paint.circle({220, 260}, 90.0f, Color(0.15f, 0.07f, 0.12f));
    // Sits 15 lower than the hood with a radius 30 smaller, so the rim is 45 thick at the top (170
    // to 215) and 15 at the chin (335 to 350).
    paint.circle({220, 275}, 60.0f, Color(0.05f, 0.02f, 0.04f));
    paint.glow({196, 270}, 14.0f, Color(1.0f, 0.2f, 0.2f, 0.9f));
    paint.glow({244, 270}, 14.0f, Color(1.0f, 0.2f, 0.2f, 0.9f));
    paint.circle({30, 28}, 6.0f, IRON);
    paint.circle({410, 24}, 6.0f, IRON);
    return image;
}

Image make_chest(bool open) {
    Image image(96, 80);
    Painter paint(image);
    paint.glow({48, 44}, 46.0f, GOLD.with_alpha(open ? 0.45f : 0.2f));
    paint.rounded_rect(Rect2(8, 34, 80, 42), 5.0f, WOOD_DARK);
    paint.rounded_rect(Rect2(12, 38, 72, 34), 3.0f, WOOD);
    if (open) {
        paint.polygon({{8, 34}, {88, 34}, {80, 8}, {16, 8}}, WOOD_DARK);
        paint.rounded_rect(Rect2(14, 30, 68, 8), 2.0f, GOLD.lerp(Color::WHITE, 0.4));
    } else {
        // The closed lid reaches down to y 40 and overlaps the body, which starts at 34. The gold
        // clasp spans 30 to 46 and so bridges the lid's lower edge.
        paint.rounded_rect(Rect2(6, 18, 84, 22), 6.0f, WOOD_DARK);
        paint.rounded_rect(Rect2(10, 21, 76, 16), 4.0f, WOOD);
        paint.rounded_rect(Rect2(42, 30, 12, 16), 2.0f, GOLD);
    }
    // In both states the straps end at y 76, the body's bottom: 34 + 42 open, 18 + 58 closed. Open
    // ones start at the body and leave the raised lid bare.
    for (float x : {20.0f, 76.0f}) paint.rounded_rect(Rect2(x - 3, open ? 34.0f : 18.0f, 6, open ? 42.0f : 58.0f), 2.0f, IRON);
    paint.shade(Rect2(6, 8, 84, 68), 0.3f);
    return image;
}

// Chalk keycaps in a row or a cross, with arrows in them.
void key_cap(Painter& paint, Rect2 cap, float arrow_angle) {
    paint.rounded_rect(cap, 6.0f, CHALK);
    paint.rounded_rect(cap.grow(-3.0f), 4.0f, Color(0.1f, 0.1f, 0.12f, 0.6f));
    // An angle below -99 means no arrow, and callers pass -999 for it. Real angles are in radians
    // and stay within a few units of zero.
    if (arrow_angle < -99.0f) return;
    const Vec2 c = cap.get_center();
    const Vec2 d{std::cos(arrow_angle), std::sin(arrow_angle)};
    const Vec2 n{-d.y, d.x};
    // The tip lies 10 along the direction, the base 6 behind the centre and 8 to each side. For
    // the right-hand key, centred at (122, 74) with angle 0, the corners are (132, 74), (116, 82)
    // and (116, 66).
    paint.polygon({c + d * 10.0f, c - d * 6.0f + n * 8.0f, c - d * 6.0f - n * 8.0f}, CHALK);
}

Image make_key_cross() {
    Image image(150, 100);
    Painter paint(image);
    const float half_pi = 1.5707963f;
    // With y pointing down, a negative quarter turn aims up and a positive one down. The caps are
    // 44 wide and sit 48 apart, which leaves gaps of 4.
    key_cap(paint, Rect2(52, 4, 44, 44), -half_pi);
    key_cap(paint, Rect2(4, 52, 44, 44), 2 * half_pi);
    key_cap(paint, Rect2(52, 52, 44, 44), half_pi);
    key_cap(paint, Rect2(100, 52, 44, 44), 0.0f);
    return image;
}

Image make_space_bar() {
    Image image(200, 56);
    Painter paint(image);
    key_cap(paint, Rect2(4, 6, 192, 44), -999.0f);
    paint.capsule({60, 28}, {140, 28}, 2.0f, CHALK);
    return image;
}

Image make_single_key() {
    Image image(60, 60);
    Painter paint(image);
    key_cap(paint, Rect2(6, 6, 48, 48), -999.0f);
    paint.circle({30, 30}, 9.0f, CHALK);
    return image;
}

// A pad drawn in chalk, one of its parts marked.
Image make_pad(int marked) {
    Image image(150, 100);
    Painter paint(image);
    paint.rounded_rect(Rect2(8, 20, 134, 66), 30.0f, CHALK);
    paint.rounded_rect(Rect2(12, 24, 126, 58), 27.0f, Color(0.1f, 0.1f, 0.12f, 0.6f));
    const Color lit(1.0f, 0.95f, 0.6f, 0.8f);
    // Part 0 is the two large circles, 1 the two small ones, 2 the two bars along the top; another
    // number would light none.
    paint.circle({48, 54}, 13.0f, marked == 0 ? lit : CHALK);
    paint.circle({98, 62}, 11.0f, marked == 0 ? lit : CHALK);
    for (Vec2 at : {Vec2{112, 38}, Vec2{124, 50}}) paint.circle(at, 6.0f, marked == 1 ? lit : CHALK);
    paint.rounded_rect(Rect2(20, 6, 30, 12), 5.0f, marked == 2 ? lit : CHALK);
    paint.rounded_rect(Rect2(100, 6, 30, 12), 5.0f, marked == 2 ? lit : CHALK);
    return image;
}

// A final boss's mark: a sigil in its colour, or a question in grey for one not yet beaten.
Image make_mark(Color color, int kind) {
    Image image(128, 128);
    Painter paint(image);
    const Vec2 c{64, 64};
    paint.glow(c, 64.0f, color.with_alpha(0.45f));
    paint.ring(c, 50.0f, 5.0f, color);
    switch (kind) {
        case 0:  // unknown
            // The ring's bottom, at -12 + 16 = 4, is where the stem starts, so the hook and stem
            // of the question mark meet.
            paint.ring(c + Vec2{0, -12}, 16.0f, 6.0f, color);
            paint.capsule(c + Vec2{0, 4}, c + Vec2{0, 14}, 3.0f, color);
            paint.circle(c + Vec2{0, 28}, 4.5f, color);
            break;
        case 1:  // guardian: a halo over wings
            paint.ring(c + Vec2{0, -22}, 14.0f, 4.0f, color);
            paint.polygon({c + Vec2{-6, 0}, c + Vec2{-40, -6}, c + Vec2{-26, 26}}, color);
            paint.polygon({c + Vec2{6, 0}, c + Vec2{40, -6}, c + Vec2{26, 26}}, color);
            break;
        case 2:  // destroyer: a flaming sword
            paint.capsule(c + Vec2{0, -36}, c + Vec2{0, 28}, 4.0f, color);
            paint.capsule(c + Vec2{-18, 14}, c + Vec2{18, 14}, 4.0f, color);
            break;
        case 3:  // corruptor: horns
            paint.polygon({c + Vec2{-10, 20}, c + Vec2{-34, -34}, c + Vec2{-2, -4}}, color);
            paint.polygon({c + Vec2{10, 20}, c + Vec2{34, -34}, c + Vec2{2, -4}}, color);
            break;
        // Also takes any kind outside 0 to 3, so a further mark needs a case of its own above.
        default:  // death: a scythe
            paint.capsule(c + Vec2{-20, 36}, c + Vec2{16, -34}, 3.5f, color);
            paint.polygon({c + Vec2{16, -34}, c + Vec2{-30, -28}, c + Vec2{8, -22}}, color);
            break;
    }
    return image;
}

}  // namespace

void register_start_room_pictures(Pictures& pictures) {
    pictures.add("sign", make_sign);
    pictures.add("sign_check", make_check);
    pictures.add("wanted_poster", make_poster);
    pictures.add("chest_closed", [] { return make_chest(false); });
    pictures.add("chest_open", [] { return make_chest(true); });
    pictures.add("tip_wasd", make_key_cross);
    // The three key layouts can share one drawing because the caps carry arrows, not letters.
    pictures.add("tip_zqsd", make_key_cross);
    pictures.add("tip_arrow_keys", make_key_cross);
    pictures.add("tip_space_bar", make_space_bar);
    pictures.add("tip_b_key", make_single_key);
    pictures.add("tip_pad_stick", [] { return make_pad(0); });
    pictures.add("tip_pad_dash", [] { return make_pad(1); });
    pictures.add("tip_pad_bomb", [] { return make_pad(2); });
    pictures.add("mark_unknown", [] { return make_mark(Color(0.6f, 0.6f, 0.65f), 0); });
    pictures.add("mark_angel", [] { return make_mark(Color(1.0f, 0.9f, 0.55f), 1); });
    pictures.add("mark_archangel", [] { return make_mark(Color(1.0f, 0.55f, 0.25f), 2); });
    pictures.add("mark_demon", [] { return make_mark(Color(0.9f, 0.15f, 0.2f), 3); });
    pictures.add("mark_death", [] { return make_mark(Color(0.65f, 0.5f, 0.95f), 4); });
}

}  // namespace qv
