/*
 * Paints the boss frame from back to front, rim, backdrop, stage and reward slots, and registers
 * its drawing function by name.
 */
#include "content/pictures/boss_room_pictures.hpp"

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"

namespace qv {
namespace {

const Color RIM(0.78f, 0.62f, 1.0f);
const Color BACK(0.09f, 0.06f, 0.16f);
const Color STAGE(0.22f, 0.12f, 0.3f);
const Color EMBER(1.0f, 0.35f, 0.25f);

// 292 x 420: the boss stands on the lit stage, centred at (146, 156), its two rewards sit in the slots
// centred at (96, 340) and (196, 340).
Image make_boss_frame() {
    Image image(292, 420);
    Painter paint(image);
    paint.rounded_rect(Rect2(0, 0, 292, 420), 18.0f, RIM.with_alpha(0.9f));
    // Inset by 5 pixels on all sides, so the larger shape beneath shows as the rim.
    paint.rounded_rect(Rect2(5, 5, 282, 410), 14.0f, BACK);
    paint.glow({146, 120}, 130.0f, EMBER.with_alpha(0.22f));
    paint.ellipse({146, 214}, {100, 26}, STAGE);
    paint.ellipse({146, 214}, {70, 16}, STAGE.lerp(RIM, 0.25));
    paint.capsule({36, 268}, {256, 268}, 1.5f, RIM.with_alpha(0.5f));
    for (float x : {96.0f, 196.0f}) {
        // The 84-pixel square starts at y 298, which centres it on 340. The 78-pixel one on top
        // leaves a border of 3 pixels.
        paint.rounded_rect(Rect2(x - 42, 298, 84, 84), 12.0f, RIM.with_alpha(0.55f));
        paint.rounded_rect(Rect2(x - 39, 301, 78, 78), 10.0f, Color(0.04f, 0.03f, 0.08f));
        paint.glow({x, 340}, 40.0f, RIM.with_alpha(0.18f));
    }
    paint.shade(Rect2(0, 0, 292, 420), 0.2f);
    return image;
}

}  // namespace

void register_boss_room_pictures(Pictures& pictures) { pictures.add("boss_frame", make_boss_frame); }

}  // namespace qv
