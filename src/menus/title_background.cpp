/*
 * Draws an animated backdrop from a single clock. process() advances time_, and the const draw
 * helpers work out each moving position and pulse from it, so no per-frame state is stored
 * elsewhere. draw() paints back to front: vault, rune circle, optional ornament, embers. Helpers
 * that switch to additive blending set it back to normal before they end, because the next layer,
 * and the vault's solid fills in the next frame, count on it.
 */
#include "menus/title_background.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/display.hpp"

namespace qv {
namespace {

const Color SKY_TOP(0.03f, 0.03f, 0.09f);
const Color SKY_BOTTOM(0.09f, 0.05f, 0.16f);
const Color PILLAR(0.06f, 0.05f, 0.12f);
const Color PILLAR_EDGE(0.22f, 0.2f, 0.42f, 0.5f);
const Color RUNE(0.45f, 0.7f, 1.0f);
const Color EMBER(1.0f, 0.62f, 0.3f);
const Color FLOOR_GLOW(0.55f, 0.3f, 0.9f, 0.18f);
const Color TITLE_GLOW(0.6f, 0.35f, 1.0f);
const Color ORNAMENT(1.0f, 0.82f, 0.45f);

// Must stay above 1, since the sky gradient divides by BANDS - 1.
constexpr int BANDS = 24;

}  // namespace

TitleBackground::TitleBackground() {
    set_name("TitleBackground");
    // A fixed seed: the same sky each time.
    Rng rng(0x5155454c564152ULL);
    const Vec2 screen = Display::LOGICAL_SIZE;
    for (int i = 0; i < EMBER_COUNT; ++i) {
        // Braced values are evaluated left to right, so the random draws go x, y, speed, sway,
        // size, phase. Adding or reordering a draw changes the embers that follow.
        embers_.push_back({{static_cast<float>(rng.randf_range(0.0, screen.x)), static_cast<float>(rng.randf_range(0.0, screen.y))},
                           static_cast<float>(rng.randf_range(18.0, 60.0)),
                           static_cast<float>(rng.randf_range(8.0, 30.0)),
                           static_cast<float>(rng.randf_range(1.5, 4.0)),
                           static_cast<float>(rng.randf_range(0.0, TAU))});
    }
}

void TitleBackground::process(double delta) {
    Node2D::process(delta);
    time_ += delta;
}

void TitleBackground::draw(Canvas& canvas) {
    draw_vault(canvas);
    draw_rune_circle(canvas);
    if (title_ornament) draw_title_ornament(canvas);
    draw_embers(canvas);
}

void TitleBackground::draw_title_ornament(Canvas& canvas) const {
    const Vec2 c = circle_centre;
    // Swings between 0.7 and 1.0 at the same rate as the rune circle's pulse, so both brighten
    // together.
    const float breathe = 0.85f + 0.15f * static_cast<float>(std::sin(time_ * 1.3));
    canvas.set_blend_mode(BlendMode::additive);
    for (int ring = 0; ring < 6; ++ring) {
        // The ellipses shrink from full size to 0.35 of it and add up: one faint layer at the rim,
        // six in the middle for about 0.21 alpha at full pulse.
        canvas.draw_ellipse(c, Vec2{430.0f, 110.0f} * (1.0f - ring * 0.13f), TITLE_GLOW.with_alpha(0.035f * breathe));
    }
    canvas.set_blend_mode(BlendMode::normal);
    // The rule: two gold lines from a central diamond, a small diamond at each end.
    const float y = c.y + 145.0f;
    const Color gold = ORNAMENT.with_alpha(0.9f);
    canvas.draw_line({c.x - 380.0f, y}, {c.x - 24.0f, y}, gold, 2.0f);
    canvas.draw_line({c.x + 24.0f, y}, {c.x + 380.0f, y}, gold, 2.0f);
    auto diamond = [&](Vec2 at, float r) {
        canvas.draw_polygon({at + Vec2{0.0f, -r}, at + Vec2{r * 0.8f, 0.0f}, at + Vec2{0.0f, r}, at + Vec2{-r * 0.8f, 0.0f}},
                            gold);
    };
    diamond({c.x, y}, 13.0f);
    diamond({c.x - 392.0f, y}, 6.0f);
    diamond({c.x + 392.0f, y}, 6.0f);
    // A small diamond in the sky colour makes the central one look hollow, so it has to come after
    // the gold.
    canvas.draw_polygon({{c.x, y - 6.0f}, {c.x + 4.0f, y}, {c.x, y + 6.0f}, {c.x - 4.0f, y}}, SKY_TOP);
}

void TitleBackground::draw_vault(Canvas& canvas) const {
    const Vec2 screen = Display::LOGICAL_SIZE;
    const float band = screen.y / BANDS;
    for (int i = 0; i < BANDS; ++i) {
        // Each band is one unit taller than its share, so rounding leaves no seam before the next
        // one covers the overlap. Dividing by BANDS - 1.0 avoids integer division and lets the
        // last band reach SKY_BOTTOM exactly.
        canvas.draw_rect(Rect2(0.0f, i * band, screen.x, band + 1.0f), SKY_TOP.lerp(SKY_BOTTOM, i / (BANDS - 1.0)));
    }
    // Pillars in two depths, drifting slowly apart.
    const float drift = static_cast<float>(std::sin(time_ * 0.15) * 20.0);
    // The far row comes first so that the near one can cover it; it is narrower, closer to the sky
    // colour and drifts half as far, 10 units against 20.
    for (int depth = 0; depth < 2; ++depth) {
        const float width = depth == 0 ? 70.0f : 110.0f;
        const float spacing = depth == 0 ? 300.0f : 520.0f;
        const float shift = (depth == 0 ? 0.5f : 1.0f) * drift + (depth == 0 ? 150.0f : 0.0f);
        const Color body = depth == 0 ? PILLAR.lerp(SKY_BOTTOM, 0.5) : PILLAR;
        // Starts one spacing to the left so the first pillar is off screen at any drift: in the
        // far row -300 + 150 + 10 = -140, and 70 wide it ends at -70.
        for (float x = -spacing + shift; x < screen.x + spacing; x += spacing) {
            // With these spacings no pillar crosses a limit as it drifts, which would make it pop
            // in or out: the near one at 520 gets to 540 at most, and the far one at 1350 stays
            // above 1290.
            if (x > 560.0f && x < 1360.0f - width) continue;  // the middle stays open for the title
            canvas.draw_rect(Rect2(x, 0.0f, width, screen.y), body);
            canvas.draw_line({x + width, 0.0f}, {x + width, screen.y}, PILLAR_EDGE, 2.0f);
        }
    }
    // A soft light on the floor: nested ellipses, each faint.
    canvas.set_blend_mode(BlendMode::additive);
    for (int ring = 0; ring < 8; ++ring) {
        const float grow = 1.0f - ring * 0.11f;
        canvas.draw_ellipse({screen.x * 0.5f, screen.y + 40.0f}, Vec2{1000.0f, 260.0f} * grow,
                            FLOOR_GLOW.with_alpha(FLOOR_GLOW.a / 5.0f));
    }
    canvas.set_blend_mode(BlendMode::normal);
}

void TitleBackground::draw_rune_circle(Canvas& canvas) const {
    const Vec2 c = circle_centre;
    const double turn = time_ * 0.12;
    const float breathe = 0.8f + 0.2f * static_cast<float>(std::sin(time_ * 1.3));
    canvas.set_blend_mode(BlendMode::additive);
    for (int ring = 0; ring < 6; ring++) {
        canvas.draw_circle(c, 380.0f - ring * 55.0f, RUNE.with_alpha(0.02f * breathe));
    }
    canvas.draw_arc(c, 330.0f, 0.0, TAU, 96, RUNE.with_alpha(0.35f * breathe), 3.0f);
    canvas.draw_arc(c, 300.0f, 0.0, TAU, 96, RUNE.with_alpha(0.2f * breathe), 1.5f);
    // Broken inner ring turning the other way.
    for (int i = 0; i < 6; ++i) {
        // Six arcs of 40 degrees start 60 degrees apart, leaving gaps of 20; the minus sign
        // reverses the turn.
        const double from = -turn * 1.7 + i * TAU / 6.0;
        canvas.draw_arc(c, 210.0f, from, from + TAU / 9.0, 16, RUNE.with_alpha(0.4f * breathe), 4.0f);
    }
    // Glyphs between the outer rings.
    for (int i = 0; i < 12; ++i) {
        const double a = turn + i * TAU / 12.0;
        // Radius 315 is midway between the arcs at 300 and 330; the strokes reach 323 outward and
        // the dots about 306 inward, so a glyph touches neither.
        const Vec2 at = c + Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} * 315.0f;
        const Vec2 along{static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a))};
        const Vec2 out{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
        const Color ink = RUNE.with_alpha(0.55f * breathe);
        canvas.draw_line(at - along * 9.0f, at + along * 9.0f, ink, 2.0f);
        // The slanted stroke starts from alternate ends of the bar, so neighbouring glyphs mirror
        // each other.
        canvas.draw_line(at + along * (i % 2 == 0 ? 9.0f : -9.0f), at + out * 8.0f, ink, 2.0f);
        canvas.draw_circle(at - out * 6.0f, 2.5f, ink);
    }
    // A star of six points linking the ring.
    std::vector<Vec2> star;
    for (int i = 0; i < 7; ++i) {
        const double a = turn * 0.5 + (i * 2 % 6) * TAU / 6.0 + (i >= 3 ? TAU / 12.0 : 0.0);
        star.push_back(c + Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} * 290.0f);
    }
    canvas.draw_polyline(star, RUNE.with_alpha(0.12f * breathe), 2.0f);
    canvas.set_blend_mode(BlendMode::normal);
}

void TitleBackground::draw_embers(Canvas& canvas) const {
    // The extra 40 units give 20 above and 20 below the screen, more than the largest halo's
    // radius of 12, so an ember wraps round unseen.
    const float height = Display::LOGICAL_SIZE.y + 40.0f;
    canvas.set_blend_mode(BlendMode::additive);
    for (const Ember& ember : embers_) {
        // Distance risen since the last wrap. At time 0 a start.y of 500 gives height - 500, which
        // the next line turns into y = 480; from there y falls to -20 and begins again 20 below
        // the screen.
        const float travelled = std::fmod(static_cast<float>(time_) * ember.speed + (height - ember.start.y), height);
        const float y = height - travelled - 20.0f;
        const float x = ember.start.x + ember.sway * static_cast<float>(std::sin(time_ * 0.8 + ember.phase));
        const float flicker = 0.5f + 0.5f * static_cast<float>(std::sin(time_ * 3.0 + ember.phase * 3.0));
        // Fades in over the first 200 units of the climb, so embers don't appear at full strength
        // at the bottom.
        const float fade = std::min(1.0f, travelled / 200.0f);
        canvas.draw_circle({x, y}, ember.size * 3.0f, EMBER.with_alpha(0.08f * flicker * fade));
        // The core keeps at least 0.4 alpha before fading, while the halo above goes out
        // completely when flicker reaches 0.
        canvas.draw_circle({x, y}, ember.size, EMBER.with_alpha((0.4f + 0.5f * flicker) * fade));
    }
    canvas.set_blend_mode(BlendMode::normal);
}

}  // namespace qv
