/*
 * Lays out a fixed board of impact and hazard looks on a 1920 by 1080 screen, in two halves tied
 * together by hand-set coordinates. The set-up method adds sprites for the looks that exist as
 * pictures, plus the captions and the title. The draw method paints the backdrop and the looks
 * made of plain shapes: rings, warnings and lightning. Captions for those shapes are placed during
 * set-up, so moving a shape means moving its caption too.
 */
#include "content/pictures/impact_gallery.hpp"

#include "content/pictures/picture_gallery.hpp"
#include "content/pictures/pictures.hpp"
#include "effects/warning_effect.hpp"
#include "effects/poison_puddle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"

namespace qv {
namespace {

// One frame of a sheet laid out in a row.
Sprite* frame_of(Node& parent, const char* sheet, int columns, int frame, Vec2 at, float scale) {
    // `columns` must equal the number of frames the sheet was painted with, as the sheet is cut
    // into that many equal cells; a wrong count would show slices of two neighbouring frames.
    // `frame` counts from 0.
    auto* sprite = parent.add_child(make_node<Sprite>(pictures().get(sheet)));
    sprite->set_hframes(columns);
    sprite->set_frame(frame);
    sprite->set_position(at);
    sprite->set_scale({scale, scale});
    return sprite;
}

}  // namespace

void ImpactGallery::ready() {
    // Blasts: four moments each.
    for (int i = 0; i < 4; ++i) {
        // Columns stand at x = 110, 260, 410 and 560, and the captions at 335 are their midpoint.
        // Frames 1 to 4 of the six are shown, leaving out the first and the last.
        const float x = 110.0f + i * 150.0f;
        frame_of(*this, "explosion", 6, i + 1, {x, 230.0f}, 1.4f);
        frame_of(*this, "electric_explosion", 6, i + 1, {x, 420.0f}, 1.4f);
    }
    gallery_caption(*this, "explosion", {335.0f, 135.0f}, 20);
    gallery_caption(*this, "lightning orb burst", {335.0f, 510.0f}, 20);
    // Takes every second frame, 1, 3 and 5, so three sprites span the effect up to its last frame.
    for (int i = 0; i < 3; ++i) frame_of(*this, "divine_retribution", 6, i * 2 + 1, {800.0f + i * 90.0f, 250.0f}, 1.5f);
    gallery_caption(*this, "divine retribution", {890.0f, 350.0f}, 20);
    for (int i = 0; i < 3; ++i) {
        frame_of(*this, "raid_duck", 2, i % 2, {780.0f + i * 60.0f, 440.0f + (i % 2) * 26.0f}, 2.0f);
    }
    gallery_caption(*this, "duck raid", {840.0f, 510.0f}, 20);

    // Ground: an enemy's flames and poison, and a player's flames.
    for (int i = 0; i < 6; ++i) {
        // Six flames share four frames, so the row runs 0, 1, 2, 3, 0, 1. The row below starts two
        // frames later, at 2, so flames above one another never show the same pose.
        frame_of(*this, "red_flame", 4, i % 4, {1110.0f + i * 26.0f, 232.0f + (i % 2) * 10.0f}, 2.0f);
        frame_of(*this, "flame", 4, (i + 2) % 4, {1110.0f + i * 26.0f, 292.0f + (i % 2) * 10.0f}, 2.0f);
    }
    gallery_caption(*this, "flame trails: hostile, a player's", {1180.0f, 345.0f}, 20);
    for (int i = 0; i < 3; ++i) {
        auto* puddle = add_child(make_node<Sprite>(pictures().get("poison_puddle")));
        puddle->set_position({1120.0f + i * 55.0f, 440.0f});
        puddle->set_scale({2.0f, 2.0f});
        // Turns the one picture by 0, 2.1 and 4.2, so the three puddles don't look like copies.
        puddle->set_rotation(i * 2.1);
        puddle->set_modulate(PoisonPuddle::HOSTILE_TINT);
    }
    gallery_caption(*this, "poison puddles", {1175.0f, 510.0f}, 20);
    // These two captions belong to shapes that draw() paints around x = 1600, not to sprites.
    gallery_caption(*this, "circle warning", {1600.0f, 350.0f}, 20);
    gallery_caption(*this, "line warning", {1600.0f, 510.0f}, 20);

    // The beam turret firing, the huge bomb, the black hole, the blood drain.
    auto* beam = add_child(make_node<Sprite>(pictures().get("giant_beam")));
    // The beam has to grow rightwards from its origin, so it is not centred. The offset of -75 is
    // half the picture's 150 rows and puts the beam's axis on y = 800, level with the turret. The
    // picture is 8 px wide, so a scale of 62 gives 496 px, from x = 170 to 666.
    beam->set_centered(false);
    beam->set_offset({0.0f, -75.0f});
    beam->set_position({170.0f, 800.0f});
    beam->set_scale({62.0f, 1.2f});
    auto* turret = add_child(make_node<Sprite>(pictures().get("beam_turret")));
    // At scale 1.5 the muzzle, 40 px right of the picture's centre, lands at x = 190. The beam
    // starts at 170, inside the barrel, so no gap shows between them.
    turret->set_position({130.0f, 800.0f});
    turret->set_scale({1.5f, 1.5f});
    gallery_caption(*this, "giant beam turret", {400.0f, 920.0f}, 20);
    auto* bomb = add_child(make_node<Sprite>(pictures().get("huge_bomb")));
    bomb->set_position({820.0f, 780.0f});
    bomb->set_scale({2.0f, 2.0f});
    auto* blast = add_child(make_node<Sprite>(pictures().get("huge_blast")));
    blast->set_position({1000.0f, 780.0f});
    blast->set_modulate(Color::WHITE.with_alpha(0.85f));
    gallery_caption(*this, "huge bomb and its blast", {910.0f, 920.0f}, 20);
    // Frame 3 is close to the hole's widest. The stars are a separate picture of the same 96 px
    // size, so an equal position and scale make the two line up.
    frame_of(*this, "black_hole", 8, 3, {1300.0f, 790.0f}, 2.0f);
    auto* stars = add_child(make_node<Sprite>(pictures().get("black_hole_stars")));
    stars->set_position({1300.0f, 790.0f});
    stars->set_scale({2.0f, 2.0f});
    gallery_caption(*this, "black hole", {1300.0f, 920.0f}, 20);
    frame_of(*this, "blood_drain", 6, 1, {1560.0f, 800.0f}, 1.8f);
    gallery_caption(*this, "blood drain", {1560.0f, 920.0f}, 20);
    gallery_caption(*this, "shockwaves", {1800.0f, 790.0f}, 20);
    gallery_caption(*this, "lightning chain", {1480.0f, 690.0f}, 20);

    auto* hud = add_child(make_node<CanvasLayer>());
    auto* title = hud->add_child(make_node<Label>("IMPACT_GALLERY"));
    title->set_font_size(48);
    title->set_outline_size(4);
    title->set_position({60.0f, 30.0f});
}

void ImpactGallery::draw(Canvas& canvas) {
    canvas.draw_rect(Rect2(0, 0, 1920, 1080), Color(0.08f, 0.09f, 0.1f));
    const Color grid(0.16f, 0.17f, 0.2f, 0.6f);
    // The backdrop goes first because everything after it is painted over it. 1920 is 20 steps of
    // 96, so a line lands on the right edge; 1080 is not a multiple, so the last horizontal line
    // is at y = 1056.
    for (float x = 0.0f; x <= 1920.0f; x += 96.0f) canvas.draw_line({x, 0.0f}, {x, 1080.0f}, grid, 2.0f);
    for (float y = 0.0f; y <= 1080.0f; y += 96.0f) canvas.draw_line({0.0f, y}, {1920.0f, y}, grid, 2.0f);
    // Shockwave rings as they grow: a player's orange, the frost dash's blue, an enemy's red.
    const struct {
        Color primary;
        float alpha;
        Vec2 at;
    } rings[] = {{Color(1.0f, 0.6471f, 0.0f), 0.5f, {1800.0f, 650.0f}},
                 {Color(0.2549f, 0.4118f, 0.8824f), 0.5f, {1800.0f, 650.0f}},
                 {Color(1.0f, 0.0f, 0.0f), 0.7f, {1800.0f, 650.0f}}};
    for (int i = 0; i < 3; ++i) {
        // Outer radii are 35, 68 and 101. A 15 px stroke centred 7.5 px further in ends exactly at
        // the radius, which leaves 18 px between one band and the next. The white line, centred 2
        // px in, stays inside the band's outer edge.
        const float radius = 35.0f + i * 33.0f;
        canvas.draw_arc(rings[i].at, radius - 7.5f, 0.0, TAU, 64, rings[i].primary.with_alpha(rings[i].alpha), 15.0f);
        canvas.draw_arc(rings[i].at, radius - 2.0f, 0.0, TAU, 64, Color::WHITE.with_alpha(rings[i].alpha * 0.7f), 3.5f);
    }
    // The warnings as drawn on the ground (they live in a battle only).
    const Color red = WarningEffect::BASE_COLOR;
    // The outline covers radii 63 to 67, leaving a thin gap around the filled disc of 60.
    canvas.draw_circle({1600.0f, 250.0f}, 60.0f, red.with_alpha(0.2f));
    canvas.draw_arc({1600.0f, 250.0f}, 65.0f, 0.0, TAU, 65, red.with_alpha(0.4f), 4.0f);
    canvas.draw_line({1470.0f, 440.0f}, {1730.0f, 440.0f}, red.with_alpha(0.2f), 50.0f);
    // Lightning from a hit to three enemies.
    const Vec2 hit{1480.0f, 600.0f};
    for (Vec2 to : {Vec2{1420.0f, 560.0f}, Vec2{1560.0f, 570.0f}, Vec2{1500.0f, 660.0f}}) {
        // Pushes the midpoint 6 px sideways, at right angles to the line, so the bolt has a kink.
        // The direction is normalized first, which keeps the kink equal for near and far targets.
        const Vec2 mid = hit.lerp(to, 0.5f) + (to - hit).normalized().orthogonal() * 6.0f;
        // The wide translucent blue stroke comes first and the thin near-white one on top;
        // swapped, the blue would tint the bright core.
        canvas.draw_polyline({hit, mid, to}, Color(0.45f, 0.7f, 1.0f, 0.55f), 5.0f);
        canvas.draw_polyline({hit, mid, to}, Color(0.95f, 0.98f, 1.0f, 1.0f), 1.8f);
    }
}

}  // namespace qv
