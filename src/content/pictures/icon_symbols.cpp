/*
 * Draws small symbols and corner badges for icons from circles, capsules, polygons, glows and
 * shading, without reading image data or keeping state between calls. paint_icon_symbol and
 * paint_icon_badge wrap the caller's painter, position and scale in a Pen, then a switch picks the
 * drawing. The drawing functions work in the symbol's own units, roughly -16 to 16 with y growing
 * downward, and the Pen turns, scales and shifts their points before handing them to the Painter.
 * Symbols are layered back to front, so the order of calls inside a function is part of its
 * picture. Some drawings reuse others through a smaller sub-pen, as book does with skull.
 */
#include "content/pictures/icon_symbols.hpp"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/pictures/painter.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

// These colours belong to parts that do not follow the caller's colour, such as eyes, handles and
// metal.
const Color INK(0.06f, 0.05f, 0.09f);
// Serves as the paint for holes: gear, shuriken, moon and tag cover part of themselves with it
// instead of cutting the shape out. A hole therefore looks empty only where the symbol stands on
// this same colour.
const Color BACKDROP(0.09f, 0.08f, 0.14f);
const Color WOOD(0.55f, 0.36f, 0.2f);
const Color STEEL(0.78f, 0.82f, 0.88f);
const Color BRASS(0.95f, 0.75f, 0.3f);
const Color PAPER(0.93f, 0.86f, 0.68f);
const Color GLASS(0.85f, 0.95f, 1.0f);
const Color HOT(1.0f, 0.85f, 0.3f);

// Blends towards black by the share t, so a channel of 0.8 becomes 0.6 at t = 0.25. The target
// colour repeats the alpha of c, which keeps a translucent colour exactly as translucent as it
// was. light does the same towards white.
Color dark(const Color& c, double t = 0.45) { return c.lerp(Color(0.0f, 0.0f, 0.0f, c.a), t); }
Color light(const Color& c, double t = 0.5) { return c.lerp(Color(1.0f, 1.0f, 1.0f, c.a), t); }

// Turns p about the origin by an angle in radians. Because y grows downward, a positive angle
// turns clockwise on screen: (1, 0) turned by PI / 2 becomes (0, 1), which points down.
Vec2 rotated(Vec2 p, double angle) {
    const float c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Point at t on a quadratic curve from a to b. The control point is the second argument and the
// end is the third. The curve bends towards c without normally reaching it: at t = 0.5 the result
// is a / 4 + c / 2 + b / 4.
Vec2 bezier(Vec2 a, Vec2 c, Vec2 b, float t) { return a * ((1 - t) * (1 - t)) + c * (2 * (1 - t) * t) + b * (t * t); }

// Draws in a symbol's own units: (0, 0) is its centre, one unit a pixel at scale 1.
struct Pen {
    // Borrowed, and shared with every pen made by sub, so a pen must not outlive the painter it
    // was built on.
    Painter& paint;
    // Where the symbol's (0, 0) lands, in the painter's coordinates.
    Vec2 at;
    // Painter units per symbol unit. Besides positions, it multiplies radii, stroke widths and
    // corner radii, so a symbol keeps its proportions at any size.
    float s;
    double turn = 0.0;

    // The one place where symbol units become painter units: turn first, then scale, then shift.
    // With at = (100, 50), s = 2 and no turn, (3, -4) lands on (106, 42).
    Vec2 v(Vec2 p) const { return at + rotated(p, turn) * s; }
    // Makes a pen for a nested drawing. The offset is measured in this pen's units and follows its
    // turn, scales multiply and angles add. From a pen of scale 2, sub({0, -8}, 0.55) gives a pen
    // 16 units higher with scale 1.1.
    Pen sub(Vec2 offset, float scale, double angle = 0.0) const { return {paint, v(offset), s * scale, turn + angle}; }
    void circle(Vec2 c, float r, const Color& color) const { paint.circle(v(c), r * s, color); }
    void ring(Vec2 c, float r, float w, const Color& color) const { paint.ring(v(c), r * s, w * s, color); }
    // Only the centre follows the pen's turn; the two radii stay on the horizontal and vertical
    // axes. The same holds for the box in rect. A drawing meant for a turned pen has to be built
    // from circles, lines and polygons, as key is.
    void ellipse(Vec2 c, Vec2 r, const Color& color) const { paint.ellipse(v(c), r * s, color); }
    void line(Vec2 a, Vec2 b, float w, const Color& color) const { paint.capsule(v(a), v(b), w * s, color); }
    void rect(float x, float y, float w, float h, float r, const Color& color) const {
        paint.rounded_rect(Rect2(v({x, y}), Vec2{w, h} * s), r * s, color);
    }
    // Lets the drawings write their corners as a brace list. The copy into a vector selects the
    // overload below, which does the placing.
    void poly(std::initializer_list<Vec2> points, const Color& color) const { poly(std::vector<Vec2>(points), color); }
    void poly(const std::vector<Vec2>& points, const Color& color) const {
        // The placed corners go into a new vector because the input is const and still in symbol
        // units.
        std::vector<Vec2> placed;
        placed.reserve(points.size());
        for (Vec2 p : points) placed.push_back(v(p));
        paint.polygon(placed, color);
    }
    void glow(Vec2 c, float r, const Color& color) const { paint.glow(v(c), r * s, color); }
    // Takes a box in symbol units but hands the painter an upright one, so a turned box is
    // replaced by the smallest upright box around its four corners. The 28 by 28 box of key,
    // turned by 45 degrees at scale 1, grows to about 39.6 by 39.6. The amount is a strength, not
    // a length, and is not scaled.
    void shade(float x, float y, float w, float h, float amount) const {
        // Starts as an empty box on the first corner; the loop then stretches it over the other
        // three.
        Rect2 box(v({x, y}), {});
        for (Vec2 corner : {Vec2{x + w, y}, Vec2{x, y + h}, Vec2{x + w, y + h}}) box = box.expand(v(corner));
        paint.shade(box, amount);
    }
    // A polyline of round segments.
    void path(const std::vector<Vec2>& points, float w, const Color& color) const {
        // Starts at 1 because a segment needs a previous point, so a list of zero or one points
        // draws nothing. The round ends of neighbouring segments close the joints. The path is not
        // closed by itself: eye repeats its first point to get a full triangle.
        for (size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i], w, color);
    }
    // Draws an arc as `steps` straight pieces between steps + 1 points, both ends included. Angles
    // are radians, with 0 pointing right and growing clockwise on screen. steps must be at least
    // 1, as it is the divisor. Short arcs pass 6 to keep the work down, and the nearly full circle
    // in restart passes 24.
    void arc(Vec2 c, float r, double from, double to, float w, const Color& color, int steps = 16) const {
        std::vector<Vec2> points;
        for (int i = 0; i <= steps; ++i) points.push_back(c + Vec2::from_angle(from + (to - from) * i / steps) * r);
        path(points, w, color);
    }
    // Strokes an ellipse with 28 straight pieces, the last point falling back on the first to
    // close it. Since the outline is a path of width w, the stroke is equally thick along flat and
    // steep sides, and half of it lies outside the radii r.
    void ellipse_ring(Vec2 c, Vec2 r, float w, const Color& color) const {
        std::vector<Vec2> points;
        for (int i = 0; i <= 28; ++i) points.push_back(c + Vec2::from_angle(2.0 * PI * i / 28) * r);
        path(points, w, color);
    }
    // A star of `points` tips, turned by `angle`.
    void star(Vec2 c, int points, float outer, float inner, double angle, const Color& color) const {
        std::vector<Vec2> star;
        // Tips and notches alternate, so there are two corners per tip, PI / points apart. Five
        // tips give ten corners 36 degrees apart. Even corners lie at the outer radius, so `angle`
        // is the direction of the first tip: -PI / 2 makes it point straight up.
        for (int i = 0; i < points * 2; ++i) {
            star.push_back(c + Vec2::from_angle(angle + PI * i / points) * (i % 2 == 0 ? outer : inner));
        }
        poly(star, color);
    }
};

// Several copies of a symbol, spread so that the count reads at a glance.
template <typename Draw>
void repeated(const Pen& pen, int count, Draw&& draw) {
    // Zero and negative counts also draw one full-size copy, so a caller that passes no useful
    // count still gets its symbol. The returned call compiles in a void function because the
    // lambdas passed as draw return nothing.
    if (count <= 1) return draw(pen);
    if (count == 2) {
        // Copies shrink as their number grows, to keep the group within about the space of one
        // symbol.
        draw(pen.sub({-5.0f, -3.0f}, 0.75f));
        return draw(pen.sub({5.0f, 4.0f}, 0.75f));
    }
    // Reached for three or more, so a count of 5 also shows three copies. The upper one comes last
    // and lies over the two below it.
    draw(pen.sub({-6.0f, 5.0f}, 0.62f));
    draw(pen.sub({6.0f, 5.0f}, 0.62f));
    draw(pen.sub({0.0f, -6.0f}, 0.62f));
}

// The key lies on the diagonal, bow at the upper left and bits at the lower right. key_ring relies
// on both the 45 degree slope and the bow's centre at (-7, -7), so moving either here means
// changing the numbers there.
void key(const Pen& p, const Color& c) {
    p.ring({-7.0f, -7.0f}, 5.0f, 3.5f, c);
    p.line({-3.5f, -3.5f}, {11.0f, 11.0f}, 3.5f, c);
    p.line({6.0f, 6.0f}, {9.5f, 2.5f}, 3.0f, c);
    p.line({10.0f, 10.0f}, {13.0f, 7.0f}, 3.0f, c);
    p.circle({-8.5f, -8.5f}, 1.3f, light(c, 0.7));
    p.shade(-13, -13, 28, 28, 0.35f);
}

// Many keys: three hanging from a ring.
void key_ring(const Pen& p, const Color& c) {
    p.ring({0.0f, -10.0f}, 6.0f, 2.0f, STEEL);
    // A turn of PI / 4 makes the diagonal key hang straight down, and the extra angle swings its
    // tip: 0.55 to the left, -0.55 to the right. The right key is drawn last and lies on top.
    for (double angle : {0.55, 0.0, -0.55}) {
        const float k = 0.72f;
        // Where the bow's centre would land relative to the sub-pen's centre. Subtracting it below
        // pins the three bows to the same point, (0, -3), so the keys fan out from there. For the
        // middle key head is about (0, -7.1), which puts that pen at (0, 4.1).
        Vec2 head = rotated({-7.0f, -7.0f}, PI / 4 + angle) * k;
        // The angle comes unchanged from the list above, so the exact comparison with 0.0 is
        // reliable. The middle key is slightly lighter to stand out from its neighbours.
        key(p.sub(Vec2{0.0f, -3.0f} - head, k, PI / 4 + angle), angle == 0.0 ? light(c, 0.15) : c);
    }
}

void bomb(const Pen& p, const Color& c) {
    p.circle({-1.0f, 3.0f}, 11.0f, c);
    p.circle({-5.0f, -1.0f}, 3.2f, light(c, 0.5).with_alpha(0.6f));
    p.rect(-5.0f, -11.0f, 8.0f, 5.0f, 1.0f, dark(c, 0.3));
    p.path({{-1.0f, -10.0f}, {3.0f, -14.0f}, {7.0f, -13.0f}}, 1.6f, PAPER);
    // The glow and the spark share a centre just beyond the end of the fuse at (7, -13). Moving
    // the fuse means moving both.
    p.glow({8.5f, -13.5f}, 6.0f, HOT.with_alpha(0.9f));
    p.star({8.5f, -13.5f}, 4, 4.0f, 1.2f, 0.3, Color(1.0f, 0.95f, 0.7f));
}

void coin(const Pen& p, const Color& c) {
    p.circle({0.0f, 0.0f}, 11.0f, dark(c, 0.25));
    // The face is a unit smaller than the rim and shifted up and left, so the dark rim shows 1.8
    // units wide on the right but 0.2 on the left. That uneven edge gives the coin its thickness.
    p.circle({-0.8f, -0.8f}, 10.0f, c);
    p.ring({-0.8f, -0.8f}, 7.0f, 1.4f, dark(c, 0.3));
    p.poly({{-0.8f, -5.5f}, {3.0f, -0.8f}, {-0.8f, 4.0f}, {-4.6f, -0.8f}}, light(c, 0.45));
    p.circle({-4.5f, -5.0f}, 1.6f, light(c, 0.8).with_alpha(0.8f));
}

void heart(const Pen& p, const Color& c) {
    p.circle({-5.2f, -3.5f}, 6.6f, c);
    p.circle({5.2f, -3.5f}, 6.6f, c);
    // The triangle's upper corners sit almost on the outer sides of the two discs, which is why
    // the lobes run into the point without a step. Changing a radius above means moving these
    // corners as well.
    p.poly({{-11.6f, -1.5f}, {11.6f, -1.5f}, {0.0f, 12.0f}}, c);
    p.shade(-12, -10, 24, 22, 0.4f);
    p.ellipse({-5.5f, -5.5f}, {2.6f, 1.8f}, Color(1.0f, 1.0f, 1.0f, 0.55f));
}

void shield(const Pen& p, const Color& c) {
    // Three layers: a dark plate that remains visible as the border, the face, and a darker right
    // half. The right half reuses the face's corners, so a change to the face has to be repeated
    // there.
    p.poly({{-12.0f, -11.0f}, {0.0f, -15.0f}, {12.0f, -11.0f}, {11.0f, 2.0f}, {0.0f, 15.0f}, {-11.0f, 2.0f}}, dark(c, 0.3));
    p.poly({{-9.0f, -8.5f}, {0.0f, -11.5f}, {9.0f, -8.5f}, {8.2f, 1.5f}, {0.0f, 11.2f}, {-8.2f, 1.5f}}, c);
    p.poly({{0.0f, -11.5f}, {9.0f, -8.5f}, {8.2f, 1.5f}, {0.0f, 11.2f}}, dark(c, 0.15));
    p.shade(-12, -15, 24, 30, 0.3f);
}

void broken_shield(const Pen& p, const Color& c) {
    // Shifts that pull the halves apart, 4.5 units sideways and 1 unit down. Both halves use the
    // same crack, (2, -8), (-2, -2), (2, 4), before shifting, so their torn edges match. The left
    // half lists it downward and the right half upward, which keeps both outlines running round
    // without crossing themselves.
    const Vec2 l{-2.0f, 0.0f}, r{2.5f, 1.0f};
    p.poly({Vec2{-12.0f, -11.0f} + l, Vec2{0.0f, -15.0f} + l, Vec2{2.0f, -8.0f} + l, Vec2{-2.0f, -2.0f} + l,
            Vec2{2.0f, 4.0f} + l, Vec2{0.0f, 15.0f} + l, Vec2{-11.0f, 2.0f} + l},
           c);
    p.poly({Vec2{0.0f, -15.0f} + r, Vec2{12.0f, -11.0f} + r, Vec2{11.0f, 2.0f} + r, Vec2{0.0f, 15.0f} + r,
            Vec2{2.0f, 4.0f} + r, Vec2{-2.0f, -2.0f} + r, Vec2{2.0f, -8.0f} + r},
           dark(c, 0.25));
    p.shade(-14, -15, 28, 30, 0.3f);
}

void potion(const Pen& p, const Color& liquid) {
    p.rect(-3.5f, -13.0f, 7.0f, 7.0f, 1.0f, GLASS.with_alpha(0.45f));
    p.rect(-4.5f, -17.0f, 9.0f, 4.5f, 1.2f, WOOD);
    p.circle({0.0f, 4.0f}, 11.0f, GLASS.with_alpha(0.3f));
    std::vector<Vec2> fill;
    // The liquid is a disc cut off by a level surface. The arc runs from 0.25 radians above the
    // right side, through the bottom, to 0.25 above the left side, and the polygon's closing edge
    // is the surface. Its ends lie at y = 4 - 9.5 * sin(0.25), about 1.65, which is where the flat
    // ellipse below is placed.
    for (int i = 0; i <= 16; ++i) fill.push_back(Vec2{0.0f, 4.0f} + Vec2::from_angle(-0.25 + (PI + 0.5) * i / 16) * 9.5f);
    p.poly(fill, liquid);
    p.ellipse({0.0f, 1.7f}, {9.1f, 1.6f}, light(liquid, 0.35));
    p.circle({2.5f, 7.0f}, 1.4f, light(liquid, 0.6).with_alpha(0.8f));
    p.circle({-1.5f, 9.5f}, 1.0f, light(liquid, 0.6).with_alpha(0.8f));
    // The outline and the reflection come after the liquid so that the glass appears to be in
    // front of it.
    p.ring({0.0f, 4.0f}, 11.0f, 1.4f, GLASS.with_alpha(0.8f));
    p.line({-6.5f, -0.5f}, {-6.0f, 6.5f}, 1.6f, Color(1.0f, 1.0f, 1.0f, 0.6f));
}

// Three chevrons rushing right.
void chevrons(const Pen& p, const Color& c) {
    for (int i = 0; i < 3; ++i) {
        float x = -14.0f + i * 9.0f;
        // Opacity climbs from left to right, 0.45, 0.72, 0.99, and the step is chosen to stay
        // below 1 for the third chevron.
        Color shade = c.with_alpha(0.45f + 0.27f * i);
        p.line({x, -10.0f}, {x + 9.0f, 0.0f}, 4.0f, shade);
        p.line({x + 9.0f, 0.0f}, {x, 10.0f}, 4.0f, shade);
    }
}

// A flame of three tongues, hottest at its heart.
void flame(const Pen& p, const Color& c) {
    p.glow({0.0f, 6.0f}, 20.0f, c.lerp(Color(1.0f, 0.45f, 0.1f), 0.5).with_alpha(0.6f));
    // Builds one tongue and shrinks it towards its foot at (0, 18), not towards the symbol's
    // centre, so the tongues share their base and differ in height. The tip lies at y = -20, -8.6
    // and 2.8 for the scales 1, 0.7 and 0.4.
    auto tongue = [&](float scale, const Color& color) {
        const Vec2 foot{0.0f, 18.0f};
        auto at = [&](Vec2 q) { return foot + (q - foot) * scale; };
        const Vec2 tip{3.0f, -20.0f}, right{11.0f, 7.0f}, left{-11.0f, 7.0f};
        std::vector<Vec2> points;
        // The outline goes from the tip down the right side, round the bottom as a half circle,
        // and up the left side. Each loop stops one step short of its end because the next one
        // begins at that point, which leaves 36 corners without duplicates.
        for (int i = 0; i < 12; ++i) points.push_back(at(bezier(tip, {13.0f, -6.0f}, right, i / 12.0f)));
        for (int i = 0; i < 12; ++i) points.push_back(at(Vec2{0.0f, 7.0f} + Vec2::from_angle(PI * i / 12.0) * 11.0f));
        for (int i = 0; i < 12; ++i) points.push_back(at(bezier(left, {-13.0f, -8.0f}, tip, i / 12.0f)));
        p.poly(points, color);
    };
    // Largest first, since a bigger tongue drawn later would hide the smaller ones.
    tongue(1.0f, c);
    tongue(0.7f, c.lerp(Color(1.0f, 0.75f, 0.2f), 0.6));
    tongue(0.4f, Color(1.0f, 0.93f, 0.6f));
}

// A bolt, white-hot in its glow.
void bolt(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 22.0f, light(c, 0.3).with_alpha(0.7f));
    p.poly({{4.0f, -20.0f}, {-10.0f, 3.0f}, {-1.0f, 3.0f}, {-6.0f, 20.0f}, {11.0f, -5.0f}, {1.0f, -5.0f}, {8.0f, -20.0f}}, c);
    // A slimmer copy of the bolt, kept inside the first so that the caller's colour remains as an
    // edge round the pale core.
    p.poly({{4.5f, -17.0f}, {-6.5f, 1.0f}, {0.5f, 1.0f}, {-3.0f, 13.0f}, {8.0f, -3.0f}, {-0.5f, -3.0f}, {5.5f, -17.0f}},
           Color(1.0f, 1.0f, 0.9f));
}

void dash(const Pen& p, const Color& c, int count) {
    p.line({-15.0f, -7.0f}, {-2.0f, -7.0f}, 2.5f, c.with_alpha(0.45f));
    p.line({-17.0f, 0.0f}, {-1.0f, 0.0f}, 3.5f, c.with_alpha(0.7f));
    p.line({-15.0f, 7.0f}, {-2.0f, 7.0f}, 2.5f, c.with_alpha(0.45f));
    // One arrowhead per count, from the front backwards: x is 3, -5, -13 for three. The first is
    // opaque if the colour is, the others are faded. A count of 0 leaves just the speed lines.
    for (int i = 0; i < count; ++i) {
        float x = 3.0f - i * 8.0f;
        p.poly({{x + 0.0f, -11.0f}, {x + 13.0f, 0.0f}, {x + 0.0f, 11.0f}, {x + 4.0f, 0.0f}}, i == 0 ? light(c, 0.2) : c.with_alpha(0.75f));
    }
}

void syringe(const Pen& p, const Color& c) {
    p.line({5.0f, -5.0f}, {14.0f, -14.0f}, 1.3f, STEEL);
    // The barrel lies on the diagonal where x = -y. Glass comes first and the shorter, thinner
    // liquid over it, so an empty margin remains around the filling.
    p.line({-8.0f, 8.0f}, {5.0f, -5.0f}, 8.0f, GLASS.with_alpha(0.45f));
    p.line({-6.5f, 6.5f}, {2.5f, -2.5f}, 5.0f, c);
    p.line({-10.0f, 10.0f}, {-14.0f, 14.0f}, 2.2f, STEEL);
    p.line({-16.5f, 11.5f}, {-11.5f, 16.5f}, 3.0f, STEEL);
    p.line({-12.0f, 4.0f}, {-4.0f, 12.0f}, 2.5f, STEEL);
    // Scale marks: their position moves along the barrel with t, while each stroke runs across it
    // in the direction (1, 1).
    for (float t : {-3.0f, 0.0f, 3.0f}) p.line({t - 1.5f, -t - 1.5f}, {t + 0.5f, -t + 0.5f}, 0.9f, Color(1, 1, 1, 0.7f));
}

void bullets(const Pen& p, const Color& c, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the stack on y = 0, 8 units per row: three bullets lie at -8, 0 and 8, a single
        // one at 0. The count is not limited here, so five already reach from -16 to 16, and 0
        // draws nothing.
        float y = (i - (count - 1) * 0.5f) * 8.0f;
        // Staggers the rows, with even ones 2 units to the left and odd ones 2 to the right.
        float x = (i % 2) * 4.0f - 2.0f;
        p.line({x - 18.0f, y}, {x - 9.0f, y}, 1.5f, c.with_alpha(0.4f));
        p.rect(x - 7.0f, y - 2.8f, 10.0f, 5.6f, 1.0f, BRASS);
        p.circle({x + 3.0f, y}, 2.8f, c);
        p.line({x - 6.0f, y - 1.2f}, {x + 2.0f, y - 1.2f}, 0.9f, Color(1, 1, 1, 0.5f));
    }
}

// `size` is half the arrow's height: it runs from size below `at` to size above it. The shaft goes
// on a little past the head's base, by 0.2 of the size, so no seam opens between them. Used by
// stats_up and by the badges.
void up_arrow(const Pen& p, Vec2 at, float size, const Color& c) {
    p.line(at + Vec2{0.0f, size}, at + Vec2{0.0f, -size * 0.2f}, size * 0.55f, c);
    p.poly({at + Vec2{-size * 0.75f, 0.0f}, at + Vec2{0.0f, -size}, at + Vec2{size * 0.75f, 0.0f}}, c);
}

void stats_up(const Pen& p, const Color& c) {
    const Color hues[] = {{1.0f, 0.35f, 0.35f}, {0.4f, 1.0f, 0.45f}, {0.35f, 0.65f, 1.0f}};
    // The arrows stand at x = -10, 0 and 10 with the middle one 7 units higher. The fixed hues are
    // mixed 45 percent towards the caller's colour, so they remain distinguishable while fitting
    // the icon.
    for (int i = 0; i < 3; ++i) up_arrow(p, {(i - 1) * 10.0f, i == 1 ? -4.0f : 3.0f}, 10.0f, hues[i].lerp(c, 0.45));
}

void skull(const Pen& p, const Color& c) {
    p.circle({0.0f, -3.0f}, 11.0f, c);
    p.rect(-6.5f, 3.0f, 13.0f, 9.0f, 3.0f, c);
    p.shade(-11, -14, 22, 26, 0.3f);
    // The sockets, nose and teeth follow the shade call, so it cannot alter their flat ink.
    p.ellipse({-4.3f, -2.0f}, {3.3f, 3.7f}, INK);
    p.ellipse({4.3f, -2.0f}, {3.3f, 3.7f}, INK);
    p.poly({{0.0f, 3.0f}, {-1.7f, 6.0f}, {1.7f, 6.0f}}, INK);
    for (float x : {-3.6f, -1.2f, 1.2f, 3.6f}) p.line({x, 8.5f}, {x, 11.0f}, 1.0f, INK.with_alpha(0.8f));
}

void book(const Pen& p, const Color& c) {
    // The pages are the same size as the cover but lie 2 units right and 1 down. The cover hides
    // the rest and leaves a strip of paper on the right and the bottom.
    p.rect(-10.0f, -13.0f, 22.0f, 27.0f, 2.0f, PAPER);
    p.rect(-12.0f, -14.0f, 22.0f, 27.0f, 2.5f, c);
    p.rect(-12.0f, -14.0f, 4.5f, 27.0f, 2.0f, dark(c, 0.35));
    p.shade(-12, -14, 22, 27, 0.3f);
    // The skull at 0.45 of its size serves as the emblem, painted after the shade so that it stays
    // even.
    skull(p.sub({0.5f, -0.5f}, 0.45f), light(c, 0.65));
}

void clover(const Pen& p, const Color& c) {
    // The stem goes first so that the leaves and the centre cover its upper end.
    p.path({{1.0f, 2.0f}, {5.0f, 9.0f}, {7.0f, 15.0f}}, 2.2f, dark(c, 0.3));
    for (int i = 0; i < 4; ++i) {
        // The leaves point along the diagonals. Each is a pair of discs, 2.6 units to either side
        // of the leaf's axis, which leaves the notch of a heart at the outer edge. Subtracting (0,
        // 2) lifts the whole flower to make room for the stem.
        Vec2 dir = Vec2::from_angle(PI / 4 + PI / 2 * i);
        p.circle(dir * 7.0f + rotated({2.6f, 0.0f}, PI / 4 + PI / 2 * i + PI / 2) - Vec2{0.0f, 2.0f}, 4.6f, c);
        p.circle(dir * 7.0f + rotated({-2.6f, 0.0f}, PI / 4 + PI / 2 * i + PI / 2) - Vec2{0.0f, 2.0f}, 4.6f, c);
        p.line(Vec2{0.0f, -2.0f}, dir * 6.0f - Vec2{0.0f, 2.0f}, 1.0f, light(c, 0.4));
    }
    p.shade(-12, -14, 24, 24, 0.35f);
    p.circle({0.0f, -2.0f}, 2.0f, dark(c, 0.25));
}

void hourglass(const Pen& p, const Color& c) {
    p.poly({{-8.0f, -12.0f}, {8.0f, -12.0f}, {1.2f, 0.0f}, {8.0f, 12.0f}, {-8.0f, 12.0f}, {-1.2f, 0.0f}}, GLASS.with_alpha(0.3f));
    // The upper sand starts at -7.5 while the glass starts at -12, so that part of the upper bulb
    // looks already emptied.
    p.poly({{-5.5f, -7.5f}, {5.5f, -7.5f}, {0.8f, -1.0f}, {-0.8f, -1.0f}}, c);
    p.poly({{-7.0f, 11.0f}, {7.0f, 11.0f}, {0.0f, 4.5f}}, c);
    p.line({0.0f, -1.0f}, {0.0f, 9.0f}, 1.0f, c);
    // The wooden frame comes last and hides the flat ends of the glass.
    p.line({-11.0f, -13.5f}, {11.0f, -13.5f}, 3.2f, WOOD);
    p.line({-11.0f, 13.5f}, {11.0f, 13.5f}, 3.2f, WOOD);
    p.line({-9.5f, -13.0f}, {-9.5f, 13.0f}, 1.6f, WOOD);
    p.line({9.5f, -13.0f}, {9.5f, 13.0f}, 1.6f, WOOD);
}

void gear(const Pen& p, const Color& c) {
    std::vector<Vec2> teeth;
    for (int i = 0; i < 32; ++i) {
        // Corners come in pairs, two outside and two inside, which makes eight teeth out of 32
        // corners. The integer division i / 2 is what forms the pairs.
        float r = (i / 2) % 2 == 0 ? 14.5f : 10.5f;
        // Pushes the corners of a pair apart by 0.15 of a step each: corners 0 and 1 move to -0.15
        // and 1.15. Tops and gaps become 1.3 steps wide and the flanks between them 0.7, so the
        // teeth have steeper sides than evenly spaced corners would give.
        teeth.push_back(Vec2::from_angle(2.0 * PI * (i + 0.5 * ((i % 2) * 2 - 1) * 0.3) / 32) * r);
    }
    p.poly(teeth, c);
    p.shade(-15, -15, 30, 30, 0.35f);
    p.circle({0.0f, 0.0f}, 4.5f, BACKDROP);
    p.ring({0.0f, 0.0f}, 7.5f, 1.2f, dark(c, 0.3));
}

void boot(const Pen& p, const Color& c) {
    p.poly({{-9.0f, -14.0f}, {2.0f, -14.0f}, {2.5f, 1.0f}, {12.0f, 4.5f}, {14.0f, 9.0f}, {13.0f, 11.0f}, {-9.0f, 11.0f}}, c);
    p.line({-9.0f, 12.0f}, {13.5f, 12.0f}, 3.2f, dark(c, 0.5));
    p.line({-9.0f, -13.0f}, {2.0f, -13.0f}, 3.5f, light(c, 0.35));
    p.line({-2.0f, -5.0f}, {2.0f, -5.0f}, 1.2f, light(c, 0.5));
    p.line({-2.0f, -1.0f}, {2.0f, -1.0f}, 1.2f, light(c, 0.5));
    p.shade(-9, -15, 24, 28, 0.35f);
}

void beam(const Pen& p, const Color& c) {
    p.glow({2.0f, -2.0f}, 20.0f, c.with_alpha(0.5f));
    p.line({-8.0f, 8.0f}, {15.0f, -15.0f}, 7.0f, c.with_alpha(0.8f));
    // The same line again, thinner and nearly white, gives the beam a hot core inside its coloured
    // edge. The emitter is drawn afterwards to cover where the beam begins.
    p.line({-8.0f, 8.0f}, {15.0f, -15.0f}, 2.8f, Color(1.0f, 0.97f, 0.95f));
    p.circle({-10.0f, 10.0f}, 6.5f, Color(0.35f, 0.38f, 0.45f));
    p.circle({-10.0f, 10.0f}, 3.0f, light(c, 0.3));
    p.ring({-10.0f, 10.0f}, 6.5f, 1.2f, STEEL);
}

void burst(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 20.0f, c.with_alpha(0.6f));
    p.star({0.0f, 0.0f}, 9, 16.0f, 7.5f, 0.2, c);
    // Nine tips are about 0.7 radians apart, so turning the inner star from 0.2 to 0.5 puts its
    // tips close to the notches of the outer one.
    p.star({0.0f, 0.0f}, 9, 10.0f, 5.0f, 0.5, c.lerp(HOT, 0.6));
    p.circle({0.0f, 0.0f}, 3.5f, Color(1.0f, 1.0f, 0.9f));
}

void one_shot(const Pen& p, Vec2 from, Vec2 to, const Color& c) {
    p.line(from, to, 3.5f, c.with_alpha(0.55f));
    p.glow(to, 5.5f, c.with_alpha(0.8f));
    p.circle(to, 3.0f, light(c, 0.55));
}

void spread(const Pen& p, const Color& c, int count) {
    const Vec2 base{0.0f, 13.0f};
    for (int i = 0; i < count; ++i) {
        // Spreads the shots over 1.1 radians around straight up, whatever their number: three go
        // to -0.55, 0 and 0.55 from the vertical. The single shot is handled apart because count -
        // 1 would be a zero divisor.
        double angle = -PI / 2 + (count == 1 ? 0.0 : (i / (count - 1.0) - 0.5) * 1.1);
        Vec2 dir = Vec2::from_angle(angle);
        one_shot(p, base + dir * 8.0f, base + dir * 24.0f, c);
    }
    // The muzzle is drawn after the shots and also when count is 0.
    p.circle(base, 4.0f, dark(c, 0.3));
    p.circle(base, 2.0f, light(c, 0.4));
}

void homing(const Pen& p, const Color& c) {
    // The target keeps its red whatever the caller's colour is, so it stays distinct from the
    // missile.
    p.ring({7.0f, -6.0f}, 7.0f, 1.8f, Color(1.0f, 0.4f, 0.35f));
    p.circle({7.0f, -6.0f}, 2.6f, Color(1.0f, 0.4f, 0.35f));
    std::vector<Vec2> trail;
    for (int i = 0; i <= 10; ++i) trail.push_back(bezier({-14.0f, 13.0f}, {-15.0f, -10.0f}, {1.0f, -6.0f}, i / 10.0f));
    // Drawing every second piece of the curve turns it into five dashes. Their opacity rises from
    // 0.5 at the tail to 0.9 near the missile, because i runs 0, 2, 4, 6, 8.
    for (size_t i = 0; i + 1 < trail.size(); i += 2) p.line(trail[i], trail[i + 1], 2.6f, c.with_alpha(0.5f + 0.05f * i));
    p.poly({{4.0f, -6.0f}, {-2.5f, -11.0f}, {-1.0f, -6.0f}, {-2.5f, -1.0f}}, light(c, 0.2));
}

void rings(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 18.0f, c.with_alpha(0.35f));
    p.ring({0.0f, 0.0f}, 14.0f, 2.0f, c.with_alpha(0.45f));
    p.ring({0.0f, 0.0f}, 9.5f, 2.6f, c.with_alpha(0.75f));
    p.ring({0.0f, 0.0f}, 5.0f, 3.0f, light(c, 0.3));
    p.circle({0.0f, 0.0f}, 2.0f, Color::WHITE);
}

void sine(const Pen& p, const Color& c) {
    std::vector<Vec2> wave;
    for (int i = 0; i <= 24; ++i) {
        // 24 steps cover x from -16 to 12. The last point, about (12, 3.2), carries the bright
        // ball, so using wave.back() keeps the ball on the curve if the wave is changed.
        float x = -16.0f + i * (28.0f / 24.0f);
        wave.push_back({x, 7.0f * static_cast<float>(std::sin(x / 4.5f))});
    }
    p.path(wave, 2.4f, c.with_alpha(0.6f));
    p.glow(wave.back(), 7.0f, c.with_alpha(0.8f));
    p.circle(wave.back(), 4.0f, light(c, 0.5));
}

void crest(const Pen& p, const Color& c) {
    p.glow({6.0f, 0.0f}, 16.0f, c.with_alpha(0.5f));
    for (int k = 0; k < 3; ++k) {
        // Arcs of equal radius whose centres move right by 7, so their fronts lie at x = -1, 6 and
        // 13. The angles around 0 make them bulge to the right, and the leading one is both the
        // lightest and the most opaque.
        p.arc({-14.0f + k * 7.0f, 0.0f}, 13.0f, -0.95, 0.95, 3.5f, (k == 2 ? light(c, 0.45) : c).with_alpha(0.45f + 0.27f * k));
    }
}

void bubbles(const Pen& p, const Color& c) {
    auto bubble = [&](Vec2 at, float r) {
        p.circle(at, r, c.with_alpha(0.25f));
        p.ring(at, r, 1.6f, c);
        // The highlight's position and size depend on r, so it sits at the same relative place in
        // large and small bubbles.
        p.circle(at + Vec2{-r * 0.4f, -r * 0.4f}, r * 0.25f, Color(1, 1, 1, 0.85f));
    };
    bubble({-3.0f, 3.0f}, 9.0f);
    bubble({9.0f, -8.0f}, 5.0f);
    bubble({10.0f, 8.0f}, 3.5f);
}

void grenade(const Pen& p, const Color& c) {
    p.ellipse({0.0f, 3.0f}, {9.5f, 11.5f}, c);
    p.line({-9.0f, 3.0f}, {9.0f, 3.0f}, 1.2f, dark(c, 0.4));
    p.line({0.0f, -8.0f}, {0.0f, 14.0f}, 1.2f, dark(c, 0.4));
    p.shade(-10, -9, 20, 24, 0.4f);
    p.rect(-3.5f, -12.0f, 7.0f, 4.5f, 1.0f, STEEL);
    p.line({3.0f, -10.0f}, {8.0f, -3.0f}, 2.0f, STEEL);
    p.ring({7.0f, -13.0f}, 3.0f, 1.3f, STEEL);
}

void arrow(const Pen& p, const Color& c) {
    p.line({-12.0f, 12.0f}, {10.0f, -10.0f}, 2.2f, WOOD);
    p.poly({{14.0f, -14.0f}, {4.5f, -10.5f}, {10.5f, -4.5f}}, c);
    // The two feathers mirror each other across the shaft: (x, y) in one is (-y, -x) in the other,
    // as with (-15, 6) and (-6, 15). A change to one should be carried over that way.
    p.poly({{-12.0f, 12.0f}, {-15.0f, 6.0f}, {-11.0f, 6.0f}, {-7.5f, 9.5f}}, light(c, 0.4));
    p.poly({{-12.0f, 12.0f}, {-6.0f, 15.0f}, {-6.0f, 11.0f}, {-9.5f, 7.5f}}, light(c, 0.4));
}

void orbit(const Pen& p, const Color& c) {
    p.ellipse_ring({0.0f, 0.0f}, {14.0f, 14.0f}, 1.2f, c.with_alpha(0.5f));
    p.circle({0.0f, 0.0f}, 4.5f, light(c, 0.3));
    for (int i = 0; i < 3; ++i) {
        // Three bodies, a third of a turn apart, starting at the top. The trail ends at the body's
        // own angle, so the bodies appear to travel clockwise.
        double a = -PI / 2 + 2 * PI * i / 3;
        p.arc({0.0f, 0.0f}, 14.0f, a - 0.7, a, 2.4f, c.with_alpha(0.45f), 6);
        Vec2 at = Vec2::from_angle(a) * 14.0f;
        p.glow(at, 6.0f, c.with_alpha(0.8f));
        p.circle(at, 3.2f, light(c, 0.55));
    }
}

void shards(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 10.0f, c.with_alpha(0.7f));
    p.circle({0.0f, 0.0f}, 4.5f, light(c, 0.4));
    for (int i = 0; i < 7; ++i) {
        double a = 2 * PI * i / 7 + 0.3;
        Vec2 dir = Vec2::from_angle(a), side = rotated(dir, PI / 2);
        // A long triangle from radius 16 inward, with slightly uneven base corners so that it
        // looks broken off. Seven is odd, so the first and last shards are light neighbours.
        p.poly({dir * 16.0f, dir * 9.0f + side * 2.6f, dir * 8.0f - side * 2.0f}, i % 2 ? c : light(c, 0.3));
    }
}

void orb(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 21.0f, c.with_alpha(0.7f));
    p.circle({0.0f, 0.0f}, 11.0f, c);
    p.circle({-2.0f, -2.0f}, 7.0f, light(c, 0.35));
    p.circle({-3.0f, -3.0f}, 3.0f, Color(1, 1, 1, 0.95f));
    // 2.1 radians is close to a third of a turn, so the three sparks are spread almost evenly.
    for (int i = 0; i < 3; ++i) p.circle(Vec2::from_angle(0.6 + 2.1 * i) * 15.0f, 1.5f, light(c, 0.6));
}

void boomerang(const Pen& p, const Color& c) {
    p.arc({-2.0f, 2.0f}, 17.0f, -2.6, -1.9, 1.2f, c.with_alpha(0.5f), 6);
    p.line({-12.0f, -4.0f}, {5.0f, 7.0f}, 7.0f, c);
    p.line({5.0f, 7.0f}, {9.0f, -12.0f}, 7.0f, c);
    p.line({-11.0f, -5.5f}, {4.0f, 4.5f}, 1.4f, light(c, 0.5));
    p.line({4.0f, 4.5f}, {7.5f, -11.0f}, 1.4f, light(c, 0.5));
    p.shade(-16, -16, 30, 27, 0.3f);
}

void mine(const Pen& p, const Color& c) {
    p.ellipse({0.0f, 8.0f}, {15.0f, 4.0f}, Color(0.2f, 0.2f, 0.25f));
    // x sets the position, the lean and the height together: the middle prong stands upright and
    // reaches y = -10, the outer ones lean outward and reach -6.8.
    for (float x : {-8.0f, 0.0f, 8.0f}) p.line({x * 0.9f, -2.0f}, {x * 1.3f, -10.0f + std::abs(x) * 0.4f}, 1.8f, STEEL);
    std::vector<Vec2> dome;
    // Angles from PI to 2 PI trace the upper half of a circle, since y grows downward. The
    // polygon's closing edge makes the flat underside at y = 7.
    for (int i = 0; i <= 14; ++i) dome.push_back(Vec2{0.0f, 7.0f} + Vec2::from_angle(PI + PI * i / 14) * 11.0f);
    p.poly(dome, Color(0.42f, 0.45f, 0.52f));
    p.shade(-11, -4, 22, 12, 0.35f);
    p.glow({0.0f, 1.0f}, 8.0f, c.with_alpha(0.9f));
    p.circle({0.0f, 1.0f}, 2.8f, light(c, 0.3));
}

void shot(const Pen& p, const Color& c) {
    p.line({-15.0f, 0.0f}, {4.0f, 0.0f}, 7.0f, c.with_alpha(0.35f));
    p.line({-10.0f, 0.0f}, {4.0f, 0.0f}, 4.0f, c.with_alpha(0.6f));
    p.glow({5.0f, 0.0f}, 11.0f, c.with_alpha(0.8f));
    p.circle({5.0f, 0.0f}, 6.5f, c);
    p.circle({4.0f, -1.0f}, 3.2f, light(c, 0.7));
}

void shuriken(const Pen& p, const Color& c) {
    p.star({0.0f, 0.0f}, 4, 16.0f, 4.5f, 0.3, c);
    // The same tips with a smaller notch radius give a narrower star, so the base colour is left
    // along the blades as an edge.
    p.star({0.0f, 0.0f}, 4, 16.0f, 2.0f, 0.3, light(c, 0.35));
    p.shade(-16, -16, 32, 32, 0.3f);
    p.circle({0.0f, 0.0f}, 2.6f, BACKDROP);
}

void bone(const Pen& p, const Color& c) {
    p.line({-9.0f, 9.0f}, {9.0f, -9.0f}, 5.0f, c);
    for (Vec2 end : {Vec2{-9.0f, 9.0f}, Vec2{9.0f, -9.0f}}) {
        // The sign turns the knob offsets round for the opposite end. The lower left gets discs at
        // (-12, 8.2) and (-8.2, 12), the upper right gets their mirror images through the centre.
        float k = end.x < 0 ? -1.0f : 1.0f;
        p.circle(end + Vec2{3.0f * k, 0.8f * k}, 4.0f, c);
        p.circle(end + Vec2{-0.8f * k, -3.0f * k}, 4.0f, c);
    }
    p.shade(-14, -14, 28, 28, 0.35f);
}

void pillar(const Pen& p, const Color& c) {
    p.glow({0.0f, 10.0f}, 16.0f, c.with_alpha(0.7f));
    p.rect(-5.5f, -19.0f, 11.0f, 30.0f, 3.0f, c.with_alpha(0.55f));
    p.line({0.0f, -18.0f}, {0.0f, 10.0f}, 3.5f, Color(1.0f, 1.0f, 0.92f));
    p.ellipse({0.0f, 11.0f}, {13.0f, 3.5f}, light(c, 0.3));
    for (int i = 0; i < 4; ++i) {
        // Four sparks fan over the upper half of a circle, keeping 0.4 radians clear of the ground
        // line at either side.
        double a = PI + 0.4 + i * (PI - 0.8) / 3;
        p.line(Vec2{0.0f, 10.0f} + Vec2::from_angle(a) * 8.0f, Vec2{0.0f, 10.0f} + Vec2::from_angle(a) * 14.0f, 1.5f, light(c, 0.5));
    }
    p.line({-4.0f, -12.0f}, {4.0f, -12.0f}, 2.0f, Color::WHITE);
}

void black_hole(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 21.0f, c.with_alpha(0.8f));
    for (int i = 0; i < 3; ++i) {
        double a = 2 * PI * i / 3;
        p.arc({0.0f, 0.0f}, 12.5f, a, a + 1.6, 2.5f, light(c, 0.3), 10);
        // The inner arcs start 1 radian later than the outer ones, which gives the two bands the
        // look of a swirl.
        p.arc({0.0f, 0.0f}, 9.0f, a + 1.0, a + 2.4, 2.0f, light(c, 0.55), 10);
    }
    p.circle({0.0f, 0.0f}, 6.5f, Color(0.01f, 0.0f, 0.02f));
    p.ring({0.0f, 0.0f}, 6.8f, 1.0f, light(c, 0.7));
}

void duck(const Pen& p, const Color& c) {
    // The duck looks left. Body and tail come before the head, and the eye is last, after the
    // shade call.
    p.ellipse({2.0f, 6.0f}, {12.0f, 7.5f}, c);
    p.poly({{10.0f, 2.0f}, {16.0f, -3.0f}, {13.5f, 5.0f}}, c);
    p.circle({-5.0f, -6.0f}, 6.5f, c);
    p.poly({{-10.0f, -7.0f}, {-17.0f, -4.0f}, {-10.0f, -2.0f}}, Color(1.0f, 0.55f, 0.15f));
    p.ellipse({4.0f, 5.0f}, {6.0f, 3.2f}, dark(c, 0.15));
    p.shade(-12, -13, 28, 27, 0.35f);
    p.circle({-6.0f, -7.5f}, 1.4f, INK);
}

void bounce(const Pen& p, const Color& c) {
    p.line({-15.0f, -14.0f}, {-15.0f, 14.0f}, 2.5f, STEEL.with_alpha(0.6f));
    p.line({15.0f, -14.0f}, {15.0f, 14.0f}, 2.5f, STEEL.with_alpha(0.6f));
    // The turning points lie 2.5 units inside the walls at x = -15 and 15, leaving room for the
    // thickness of both strokes.
    p.path({{-9.0f, 14.0f}, {12.5f, 5.0f}, {-12.5f, -4.0f}, {4.0f, -11.0f}}, 2.6f, c.with_alpha(0.7f));
    p.glow({6.0f, -12.0f}, 7.0f, c.with_alpha(0.8f));
    p.circle({6.0f, -12.0f}, 3.5f, light(c, 0.5));
}

void drop(const Pen& p, const Color& c) {
    p.circle({0.0f, 4.0f}, 9.0f, c);
    // The corners lie almost on the disc, near where straight lines from the tip would touch it,
    // so the sides flow into the round part without a visible kink.
    p.poly({{-8.1f, 0.2f}, {0.0f, -15.0f}, {8.1f, 0.2f}}, c);
    p.shade(-9, -15, 18, 28, 0.4f);
    p.ellipse({-3.5f, 3.0f}, {2.0f, 3.2f}, Color(1, 1, 1, 0.55f));
}

void puddle(const Pen& p, const Color& c) {
    p.ellipse({0.0f, 8.0f}, {15.0f, 5.5f}, dark(c, 0.2).with_alpha(0.9f));
    p.ellipse({-1.0f, 7.0f}, {11.0f, 3.5f}, c);
    p.ring({7.0f, 6.0f}, 2.0f, 1.0f, light(c, 0.5));
    p.ring({-6.0f, 8.0f}, 1.4f, 0.9f, light(c, 0.5));
    // Places the falling drop above the puddle as a sub-pen at 0.55 of the size, so it follows any
    // change to drop.
    drop(p.sub({0.0f, -8.0f}, 0.55f), c);
}

void spiral(const Pen& p, const Color& c) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 60; ++i) {
        double a = i * 0.27;
        // The radius grows from 1 to 14.8 while the angle runs to 16.2 radians, a little over two
        // and a half turns.
        points.push_back(Vec2::from_angle(a) * (1.0f + i * 0.23f));
    }
    p.path(points, 2.6f, c);
    p.star({11.0f, -11.0f}, 4, 3.5f, 1.0f, 0.0, light(c, 0.6));
}

void snowflake(const Pen& p, const Color& c) {
    for (int i = 0; i < 6; ++i) {
        double a = PI / 2 + PI / 3 * i;
        Vec2 dir = Vec2::from_angle(a);
        p.line({0.0f, 0.0f}, dir * 15.0f, 2.4f, c);
        // Two twigs leave each arm at 8.5 units from the centre, 0.7 radians to either side of its
        // direction.
        for (double side : {-0.7, 0.7}) p.line(dir * 8.5f, dir * 8.5f + Vec2::from_angle(a + side) * 5.0f, 1.8f, c);
    }
    p.circle({0.0f, 0.0f}, 3.0f, light(c, 0.6));
}

void virus(const Pen& p, const Color& c) {
    for (int i = 0; i < 8; ++i) {
        Vec2 dir = Vec2::from_angle(2 * PI * i / 8);
        // Spikes start at radius 8, inside the body's radius of 9, so the body drawn afterwards
        // hides their inner ends.
        p.line(dir * 8.0f, dir * 13.5f, 1.8f, dark(c, 0.1));
        p.circle(dir * 14.0f, 2.2f, light(c, 0.3));
    }
    p.circle({0.0f, 0.0f}, 9.0f, c);
    p.shade(-9, -9, 18, 18, 0.4f);
    p.circle({-3.0f, -2.0f}, 2.0f, dark(c, 0.35));
    p.circle({3.0f, 3.0f}, 1.5f, dark(c, 0.35));
    p.circle({2.5f, -3.5f}, 1.1f, dark(c, 0.35));
}

void jar(const Pen& p, const Color& c) {
    p.ellipse({0.0f, 4.0f}, {10.5f, 11.0f}, c);
    p.rect(-5.0f, -11.0f, 10.0f, 6.0f, 1.0f, c);
    p.line({-6.5f, -12.0f}, {6.5f, -12.0f}, 3.0f, light(c, 0.2));
    p.line({-10.0f, 3.0f}, {10.0f, 3.0f}, 1.6f, dark(c, 0.4));
    p.line({-9.0f, 8.0f}, {9.0f, 8.0f}, 1.0f, dark(c, 0.4));
    p.shade(-11, -13, 22, 28, 0.4f);
}

void lock(const Pen& p, const Color& c) {
    p.ring({0.0f, -5.0f}, 6.5f, 3.2f, STEEL);
    // The body covers the lower half of the ring, and what is left above it is the shackle.
    p.rect(-10.0f, -4.0f, 20.0f, 16.0f, 3.0f, c);
    p.shade(-10, -4, 20, 16, 0.4f);
    p.circle({0.0f, 2.0f}, 2.4f, INK);
    p.poly({{-1.2f, 2.0f}, {1.2f, 2.0f}, {1.8f, 8.0f}, {-1.8f, 8.0f}}, INK);
}

void wing(const Pen& p, const Color& c) {
    p.poly({{-12.0f, 12.0f}, {-9.0f, -4.0f}, {0.0f, -13.0f}, {14.0f, -14.0f}, {9.0f, -8.0f}, {14.0f, -6.0f}, {7.0f, -1.0f},
            {11.0f, 2.0f}, {3.0f, 6.0f}, {5.0f, 9.0f}, {-5.0f, 12.0f}},
           c);
    p.shade(-12, -14, 26, 26, 0.3f);
    // The three quills share a root at (-9, 10) and end at (2, -9), (5, -3) and (8, 3), which
    // makes them fan out with the feathers.
    for (int i = 0; i < 3; ++i) p.line({-9.0f, 10.0f}, {2.0f + i * 3.0f, -9.0f + i * 6.0f}, 1.0f, dark(c, 0.3));
}

void ankh(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 18.0f, c.with_alpha(0.4f));
    p.ellipse_ring({0.0f, -8.0f}, {5.0f, 6.5f}, 3.5f, c);
    p.line({0.0f, -1.5f}, {0.0f, 15.0f}, 4.0f, c);
    p.line({-10.0f, 1.0f}, {10.0f, 1.0f}, 4.0f, c);
    p.shade(-10, -15, 20, 30, 0.35f);
}

void scythe(const Pen& pen, const Color& c) {
    // Everything below is drawn with this slightly enlarged and shifted pen. The parameter is
    // named `pen` so that the usual `p` refers to the adjusted one.
    const Pen p = pen.sub({2.0f, 2.0f}, 1.15f);
    p.line({-7.0f, 15.0f}, {4.0f, -14.0f}, 2.6f, WOOD);
    std::vector<Vec2> blade;
    // The blade's outer edge runs from the shaft to the point at (-16, -3), and the next loop
    // comes back along the inner edge. Both curves include that point; the repeated corner
    // encloses no extra area.
    for (int i = 0; i <= 10; ++i) blade.push_back(bezier({4.0f, -14.0f}, {-9.0f, -19.0f}, {-16.0f, -3.0f}, i / 10.0f));
    for (int i = 0; i <= 10; ++i) blade.push_back(bezier({-16.0f, -3.0f}, {-8.0f, -12.0f}, {3.0f, -9.0f}, i / 10.0f));
    p.poly(blade, c);
    p.shade(-16, -17, 20, 14, 0.4f);
}

void wisp(const Pen& pen, const Color& c) {
    // This enlargement multiplies with the one from repeated: two wisps are drawn at 0.75 * 1.3 =
    // 0.975 of the caller's scale.
    const Pen p = pen.sub({0.0f, 1.0f}, 1.3f);
    p.glow({0.0f, 1.0f}, 17.0f, c.with_alpha(0.7f));
    p.poly({{-6.8f, 1.0f}, {6.8f, 1.0f}, {3.0f, -7.0f}, {-2.0f, -16.0f}, {-1.5f, -7.0f}}, c.with_alpha(0.85f));
    p.circle({0.0f, 3.0f}, 7.5f, c);
    p.circle({0.0f, 3.0f}, 4.5f, light(c, 0.5));
    p.circle({-2.2f, 2.5f}, 1.1f, INK);
    p.circle({2.2f, 2.5f}, 1.1f, INK);
}

void dummy(const Pen& p, const Color& c) {
    p.line({0.0f, 15.0f}, {0.0f, -2.0f}, 3.0f, WOOD);
    p.line({-13.0f, -3.0f}, {13.0f, -3.0f}, 3.2f, c);
    p.ellipse({0.0f, 3.0f}, {6.5f, 8.5f}, c);
    p.circle({0.0f, -11.0f}, 5.5f, c);
    p.shade(-13, -17, 26, 28, 0.3f);
    // The target rings keep a fixed red and follow the shade call, so they stand out from a body
    // in the caller's colour.
    p.ring({0.0f, 3.0f}, 3.6f, 1.3f, Color(0.9f, 0.25f, 0.2f));
    p.circle({0.0f, 3.0f}, 1.3f, Color(0.9f, 0.25f, 0.2f));
    p.line({-2.5f, -12.5f}, {-1.0f, -11.0f}, 0.9f, INK);
    p.line({1.0f, -12.5f}, {2.5f, -11.0f}, 0.9f, INK);
}

void frog(const Pen& p, const Color& c) {
    p.ellipse({-10.0f, 10.0f}, {5.0f, 3.0f}, dark(c, 0.2));
    p.ellipse({10.0f, 10.0f}, {5.0f, 3.0f}, dark(c, 0.2));
    p.ellipse({0.0f, 4.0f}, {12.0f, 8.5f}, c);
    p.ellipse({0.0f, 7.0f}, {7.0f, 4.0f}, light(c, 0.45));
    // For each side the order is bulge, white, pupil, since each covers the middle of the one
    // before.
    for (float x : {-6.0f, 6.0f}) {
        p.circle({x, -4.0f}, 4.5f, c);
        p.circle({x, -4.5f}, 2.9f, Color::WHITE);
        p.circle({x, -4.5f}, 1.4f, INK);
    }
    p.line({-5.0f, 3.0f}, {5.0f, 3.0f}, 1.0f, dark(c, 0.5));
}

void swap(const Pen& p, const Color& c) {
    p.line({-13.0f, -5.0f}, {6.0f, -5.0f}, 3.2f, c);
    p.poly({{5.0f, -11.0f}, {14.0f, -5.0f}, {5.0f, 1.0f}}, c);
    // The lower arrow is the upper one turned by half a circle and moved down one unit, in a
    // lighter tone to tell the directions apart.
    p.line({13.0f, 6.0f}, {-6.0f, 6.0f}, 3.2f, light(c, 0.4));
    p.poly({{-5.0f, 0.0f}, {-14.0f, 6.0f}, {-5.0f, 12.0f}}, light(c, 0.4));
}

void gem(const Pen& p, const Color& c) {
    p.poly({{-11.0f, -4.0f}, {-6.0f, -10.0f}, {6.0f, -10.0f}, {11.0f, -4.0f}, {0.0f, 12.0f}}, c);
    // The facets are laid over the full outline and reuse its corners, with inner corners at (-3,
    // -4) and (3, -4). What they leave uncovered, including the middle triangle down to (0, 12),
    // shows the plain colour.
    p.poly({{-6.0f, -10.0f}, {6.0f, -10.0f}, {3.0f, -4.0f}, {-3.0f, -4.0f}}, light(c, 0.45));
    p.poly({{-11.0f, -4.0f}, {-3.0f, -4.0f}, {0.0f, 12.0f}}, light(c, 0.2));
    p.poly({{11.0f, -4.0f}, {3.0f, -4.0f}, {0.0f, 12.0f}}, dark(c, 0.25));
    p.circle({-4.0f, -7.0f}, 1.2f, Color(1, 1, 1, 0.9f));
}

void rarities(const Pen& p, const Color& c) {
    const Color hues[] = {{0.75f, 0.78f, 0.82f}, {0.3f, 0.65f, 1.0f}, {1.0f, 0.8f, 0.3f}};
    const Vec2 at[] = {{-8.0f, 5.0f}, {8.0f, 5.0f}, {0.0f, -7.0f}};
    // The hues take just 20 percent of the caller's colour, so the three gems remain clearly
    // different. The upper gem is drawn last, over the lower two.
    for (int i = 0; i < 3; ++i) gem(p.sub(at[i], 0.6f), hues[i].lerp(c, 0.2));
}

void battery(const Pen& p, const Color& c) {
    p.rect(-13.0f, -8.0f, 24.0f, 16.0f, 2.5f, STEEL);
    p.rect(11.0f, -3.5f, 4.0f, 7.0f, 1.0f, STEEL);
    p.rect(-11.0f, -6.0f, 20.0f, 12.0f, 1.5f, INK);
    // The cells are 5 units wide at 6.2 unit steps, from -9.5 to 7.9, which stays inside the dark
    // well ending at 9. They get lighter to the right.
    for (int i = 0; i < 3; ++i) p.rect(-9.5f + i * 6.2f, -4.5f, 5.0f, 9.0f, 1.0f, c.lerp(Color::WHITE, i * 0.12));
    p.glow({0.0f, 0.0f}, 10.0f, c.with_alpha(0.4f));
}

void squirrel(const Pen& p, const Color& c) {
    p.ellipse({9.0f, -3.0f}, {6.0f, 11.0f}, light(c, 0.25));
    p.ellipse({8.0f, -3.0f}, {3.0f, 7.0f}, c);
    p.ellipse({1.0f, 6.0f}, {7.5f, 7.5f}, c);
    p.circle({-6.0f, -3.0f}, 5.5f, c);
    p.poly({{-8.0f, -7.0f}, {-6.5f, -13.0f}, {-4.0f, -7.5f}}, c);
    p.ellipse({0.0f, 8.0f}, {4.0f, 3.5f}, light(c, 0.5));
    p.circle({-8.0f, -3.5f}, 1.2f, INK);
    p.shade(-12, -13, 28, 26, 0.3f);
}

void flail(const Pen& p, const Color& c) {
    p.line({-14.0f, 14.0f}, {-7.0f, 7.0f}, 3.5f, WOOD);
    for (int i = 0; i < 3; ++i) p.ring(Vec2{-5.0f, 5.0f} + Vec2{2.6f, -2.6f} * static_cast<float>(i), 1.6f, 1.0f, STEEL);
    for (int i = 0; i < 8; ++i) {
        Vec2 dir = Vec2::from_angle(2 * PI * i / 8);
        // The spike's base corners lie at radius 6, turned 0.35 radians to either side of its tip.
        // The ball has a radius of 7 and is drawn next, so it hides the bases.
        p.poly({Vec2{7.0f, -7.0f} + dir * 11.0f, Vec2{7.0f, -7.0f} + rotated(dir, 0.35) * 6.0f, Vec2{7.0f, -7.0f} + rotated(dir, -0.35) * 6.0f}, STEEL);
    }
    p.circle({7.0f, -7.0f}, 7.0f, c);
    p.shade(0, -14, 14, 14, 0.4f);
}

void drone(const Pen& p, const Color& c) {
    p.ellipse_ring({0.0f, 4.0f}, {15.0f, 6.0f}, 1.0f, c.with_alpha(0.4f));
    // The sign of x mirrors the arm and rotor, so both sides are drawn by the same lines.
    for (float x : {-11.0f, 11.0f}) {
        p.line({x * 0.5f, -2.0f}, {x, -6.0f}, 2.0f, STEEL);
        p.ellipse({x, -7.0f}, {6.0f, 1.8f}, GLASS.with_alpha(0.6f));
    }
    p.rect(-7.0f, -5.0f, 14.0f, 9.0f, 3.5f, c);
    p.shade(-7, -5, 14, 9, 0.4f);
    p.glow({0.0f, 0.0f}, 5.0f, Color(1.0f, 0.3f, 0.3f, 0.9f));
    p.circle({0.0f, 0.0f}, 1.8f, Color(1.0f, 0.6f, 0.6f));
}

void chicken(const Pen& p, const Color& c) {
    // The legs go first so that the body hides their upper ends. Legs, comb, beak and wattle keep
    // fixed colours; only the plumage follows c.
    p.line({-1.0f, 12.0f}, {-2.0f, 16.0f}, 1.4f, Color(1.0f, 0.6f, 0.2f));
    p.line({4.0f, 12.0f}, {5.0f, 16.0f}, 1.4f, Color(1.0f, 0.6f, 0.2f));
    p.poly({{8.0f, 0.0f}, {15.0f, -6.0f}, {13.0f, 4.0f}}, c);
    p.ellipse({2.0f, 5.0f}, {10.0f, 8.5f}, c);
    p.circle({-5.0f, -5.0f}, 6.0f, c);
    p.circle({-7.0f, -11.5f}, 2.2f, Color(0.95f, 0.2f, 0.2f));
    p.circle({-3.5f, -12.0f}, 2.2f, Color(0.95f, 0.2f, 0.2f));
    p.poly({{-10.0f, -6.0f}, {-15.0f, -4.0f}, {-10.0f, -2.5f}}, Color(1.0f, 0.65f, 0.15f));
    p.ellipse({-9.5f, 0.0f}, {1.5f, 2.2f}, Color(0.95f, 0.2f, 0.2f));
    p.ellipse({4.0f, 4.0f}, {5.0f, 3.0f}, dark(c, 0.1));
    p.shade(-12, -14, 26, 26, 0.3f);
    p.circle({-6.0f, -6.0f}, 1.3f, INK);
}

void gun(const Pen& p, const Color& c) {
    p.rect(-12.0f, -8.0f, 24.0f, 7.0f, 1.5f, c);
    p.poly({{-11.0f, -2.0f}, {-3.0f, -2.0f}, {-5.0f, 11.0f}, {-12.0f, 11.0f}}, dark(c, 0.35));
    p.ring({-0.5f, 1.5f}, 2.5f, 1.2f, dark(c, 0.2));
    p.shade(-12, -8, 24, 19, 0.35f);
    p.glow({14.0f, -4.5f}, 5.0f, HOT.with_alpha(0.8f));
}

void crown(const Pen& p, const Color& c) {
    p.poly({{-13.0f, 8.0f}, {-14.0f, -7.0f}, {-7.0f, 0.0f}, {0.0f, -12.0f}, {7.0f, 0.0f}, {14.0f, -7.0f}, {13.0f, 8.0f}}, c);
    p.shade(-14, -12, 28, 21, 0.4f);
    p.line({-13.0f, 8.0f}, {13.0f, 8.0f}, 3.5f, dark(c, 0.25));
    // These points repeat the three tips of the crown's outline and have to move with them.
    for (Vec2 tip : {Vec2{-14.0f, -7.0f}, Vec2{0.0f, -12.0f}, Vec2{14.0f, -7.0f}}) p.circle(tip, 2.0f, light(c, 0.5));
    p.circle({0.0f, 3.0f}, 2.3f, Color(0.9f, 0.2f, 0.3f));
    p.circle({-7.0f, 5.0f}, 1.6f, Color(0.3f, 0.6f, 1.0f));
    p.circle({7.0f, 5.0f}, 1.6f, Color(0.3f, 0.6f, 1.0f));
}

void sword(const Pen& p, const Color& c) {
    p.glow({3.0f, -3.0f}, 14.0f, c.with_alpha(0.35f));
    p.poly({{-6.5f, 1.5f}, {10.0f, -14.5f}, {16.0f, -16.0f}, {14.5f, -10.0f}, {-1.5f, 6.5f}}, c);
    p.line({-4.0f, 4.0f}, {13.5f, -13.5f}, 1.1f, light(c, 0.6));
    // The guard runs at right angles to the blade's diagonal. Grip and pommel continue that
    // diagonal to the lower left.
    p.line({-9.5f, 0.5f}, {-0.5f, 9.5f}, 3.8f, BRASS);
    p.line({-5.0f, 5.0f}, {-11.0f, 11.0f}, 3.2f, WOOD);
    p.circle({-12.5f, 12.5f}, 2.6f, BRASS);
}

void bat(const Pen& p, const Color& c) {
    // Draws one wing and one ear per side by multiplying the x coordinates with k, so editing a
    // number changes both sides alike.
    for (float k : {-1.0f, 1.0f}) {
        p.poly({{0.0f, -2.0f}, {6.0f * k, -7.0f}, {15.0f * k, -8.0f}, {13.0f * k, -3.0f}, {15.0f * k, 3.0f}, {9.0f * k, 1.0f},
                {7.0f * k, 6.0f}, {3.0f * k, 3.0f}},
               c);
        p.poly({{2.5f * k, -4.0f}, {4.0f * k, -10.0f}, {0.5f * k, -6.0f}}, c);
    }
    p.ellipse({0.0f, 0.0f}, {4.5f, 6.0f}, c);
    p.shade(-15, -10, 30, 16, 0.3f);
    p.circle({-1.8f, -1.5f}, 1.1f, Color(1.0f, 0.3f, 0.3f));
    p.circle({1.8f, -1.5f}, 1.1f, Color(1.0f, 0.3f, 0.3f));
}

void bank(const Pen& p, const Color& c) {
    p.poly({{-15.0f, -6.0f}, {0.0f, -15.0f}, {15.0f, -6.0f}}, c);
    p.rect(-14.0f, -6.0f, 28.0f, 3.0f, 0.5f, dark(c, 0.2));
    for (float x : {-11.0f, -4.5f, 2.0f, 8.5f}) p.rect(x, -2.0f, 3.0f, 11.0f, 0.5f, light(c, 0.2));
    p.rect(-15.0f, 9.5f, 30.0f, 4.0f, 0.8f, c);
    p.circle({0.0f, -8.5f}, 2.0f, light(c, 0.6));
}

void money_bag(const Pen& p, const Color& c) {
    p.circle({0.0f, 5.0f}, 10.5f, c);
    p.poly({{-4.5f, -5.0f}, {4.5f, -5.0f}, {8.5f, -13.0f}, {3.0f, -10.5f}, {0.0f, -14.0f}, {-3.0f, -10.5f}, {-8.5f, -13.0f}}, c);
    p.shade(-11, -14, 22, 30, 0.4f);
    p.line({-5.0f, -5.0f}, {5.0f, -5.0f}, 2.4f, dark(c, 0.45));
    // The coin emblem is brass whatever colour the bag has.
    coin(p.sub({0.0f, 6.0f}, 0.45f), BRASS);
}

void armor(const Pen& p, const Color& c) {
    p.poly({{-14.0f, -10.0f}, {-6.0f, -13.0f}, {0.0f, -8.0f}, {6.0f, -13.0f}, {14.0f, -10.0f}, {11.0f, 0.0f}, {9.0f, 13.0f},
            {-9.0f, 13.0f}, {-11.0f, 0.0f}},
           c);
    p.shade(-14, -13, 28, 26, 0.4f);
    p.line({0.0f, -6.0f}, {0.0f, 12.0f}, 1.2f, dark(c, 0.35));
    p.line({-9.0f, 5.0f}, {9.0f, 5.0f}, 1.2f, dark(c, 0.35));
    for (float x : {-8.0f, 8.0f}) p.circle({x, -7.5f}, 1.2f, light(c, 0.5));
}

void helmet(const Pen& p, const Color& c) {
    std::vector<Vec2> dome;
    for (int i = 0; i <= 14; ++i) dome.push_back(Vec2{0.0f, 0.0f} + Vec2::from_angle(PI + PI * i / 14) * 12.0f);
    // Continues the outline from the dome's right end at (12, 0): down the right cheek, up round
    // the face opening, and down the left cheek. The closing edge returns to (-12, 0), so the
    // order of these points matters.
    dome.insert(dome.end(), {{12.0f, 12.0f}, {4.0f, 12.0f}, {3.0f, 6.0f}, {-3.0f, 6.0f}, {-4.0f, 12.0f}, {-12.0f, 12.0f}});
    p.poly(dome, c);
    p.shade(-12, -12, 24, 24, 0.4f);
    p.line({-9.0f, 1.0f}, {-2.0f, 1.0f}, 2.0f, INK);
    p.line({2.0f, 1.0f}, {9.0f, 1.0f}, 2.0f, INK);
    p.line({0.0f, -12.0f}, {0.0f, 5.0f}, 1.4f, light(c, 0.4));
    p.poly({{-1.5f, -12.0f}, {1.5f, -12.0f}, {6.0f, -18.0f}, {-1.0f, -17.0f}}, Color(0.9f, 0.25f, 0.3f));
}

void halo(const Pen& p, const Color& c, int count) {
    p.glow({0.0f, 0.0f}, 18.0f, c.with_alpha(0.45f));
    const Vec2 at[] = {{-6.0f, -5.0f}, {6.0f, 5.0f}};
    // Keeps the number of rings at one or two, which also bounds the index into `at`. A count of 0
    // draws one ring, a count of 5 draws two.
    for (int i = 0; i < std::max(1, std::min(count, 2)); ++i) {
        // A lone ring is centred; a pair uses the two staggered positions.
        Vec2 centre = count > 1 ? at[i] : Vec2{0.0f, 0.0f};
        p.ellipse_ring(centre, {10.0f, 4.0f}, 3.0f, c);
        p.ellipse_ring(centre, {10.0f, 4.0f}, 1.0f, light(c, 0.7));
    }
    p.star({9.0f, -9.0f}, 4, 3.5f, 1.0f, 0.0, Color::WHITE);
}

void rock(const Pen& p, const Color& c) {
    p.poly({{-14.0f, 9.0f}, {-12.0f, -3.0f}, {-4.0f, -11.0f}, {6.0f, -10.0f}, {13.0f, -2.0f}, {14.0f, 9.0f}}, c);
    // The light and dark facets meet at the inner corner (2, -3) and otherwise reuse corners of
    // the outline, so no gap appears between them.
    p.poly({{-12.0f, -3.0f}, {-4.0f, -11.0f}, {6.0f, -10.0f}, {2.0f, -3.0f}}, light(c, 0.25));
    p.poly({{13.0f, -2.0f}, {14.0f, 9.0f}, {4.0f, 9.0f}, {2.0f, -3.0f}, {6.0f, -10.0f}}, dark(c, 0.25));
    p.path({{-6.0f, 9.0f}, {-4.0f, 3.0f}, {-7.0f, -1.0f}}, 1.0f, dark(c, 0.5));
}

void gift(const Pen& p, const Color& c) {
    p.rect(-11.0f, -4.0f, 22.0f, 16.0f, 1.5f, c);
    p.rect(-13.0f, -9.0f, 26.0f, 6.0f, 1.5f, light(c, 0.15));
    p.shade(-13, -9, 26, 21, 0.35f);
    // The ribbon and bow follow the shade call and are brass for any wrapping colour.
    p.rect(-2.0f, -9.0f, 4.0f, 21.0f, 0.5f, BRASS);
    p.ellipse_ring({-5.0f, -12.5f}, {4.0f, 2.8f}, 2.0f, BRASS);
    p.ellipse_ring({5.0f, -12.5f}, {4.0f, 2.8f}, 2.0f, BRASS);
}

void dice(const Pen& p, const Color& c) {
    p.rect(-12.0f, -12.0f, 24.0f, 24.0f, 4.5f, c);
    p.shade(-12, -12, 24, 24, 0.35f);
    for (Vec2 pip : {Vec2{-5.5f, -5.5f}, Vec2{5.5f, -5.5f}, Vec2{0.0f, 0.0f}, Vec2{-5.5f, 5.5f}, Vec2{5.5f, 5.5f}}) {
        p.circle(pip, 2.3f, INK);
    }
}

void door(const Pen& p, const Color& c) {
    // An arch is a disc on top of a box. The frame uses radius 10.5 and the door 8, which leaves a
    // border of 2.5 units at the sides.
    p.circle({0.0f, -4.0f}, 10.5f, dark(c, 0.45));
    p.rect(-10.5f, -4.0f, 21.0f, 18.0f, 0.5f, dark(c, 0.45));
    p.circle({0.0f, -4.0f}, 8.0f, c);
    p.rect(-8.0f, -4.0f, 16.0f, 17.0f, 0.5f, c);
    for (float x : {-3.0f, 3.0f}) p.line({x, -10.0f}, {x, 12.0f}, 0.9f, dark(c, 0.35));
    p.circle({4.8f, 3.0f}, 1.5f, BRASS);
    p.shade(-10, -14, 20, 28, 0.35f);
}

void glitch(const Pen& p, const Color& c) {
    const Color cyan(0.2f, 1.0f, 0.95f);
    // Each row holds y, x and width, in that order. Rows start 6 units apart and are 4 high, so 2
    // units stay open between them.
    const float rows[][3] = {{-13, -14, 20}, {-7, -9, 24}, {-1, -15, 14}, {5, -6, 21}, {11, -12, 16}};
    for (int i = 0; i < 5; ++i) {
        // The cyan copy goes first and 2 units to the right, so the main strip covers all but a 2
        // unit fringe at its right end.
        p.rect(rows[i][1] + 2.0f, rows[i][0], rows[i][2], 4.0f, 0.3f, cyan.with_alpha(0.8f));
        p.rect(rows[i][1], rows[i][0], rows[i][2], 4.0f, 0.3f, (i % 2 ? c : light(c, 0.3)).with_alpha(0.9f));
    }
    p.rect(-3.0f, -4.0f, 6.0f, 6.0f, 0.3f, Color::WHITE);
}

void clock(const Pen& p, const Color& c) {
    p.circle({0.0f, 0.0f}, 13.5f, c);
    p.circle({0.0f, 0.0f}, 11.0f, light(c, 0.75));
    for (int i = 0; i < 12; ++i) {
        Vec2 dir = Vec2::from_angle(2 * PI * i / 12);
        // Marks begin at radius 9 and run inward. Every third one is longer, 2 units against 0.8,
        // and falls on 3, 6, 9 and 12 o'clock because angle 0 points right.
        p.line(dir * 9.0f, dir * (i % 3 == 0 ? 7.0f : 8.2f), 1.2f, dark(c, 0.4));
    }
    p.line({0.0f, 0.0f}, {0.0f, -8.0f}, 2.0f, INK);
    p.line({0.0f, 0.0f}, {5.5f, 2.5f}, 2.0f, INK);
    p.circle({0.0f, 0.0f}, 1.6f, c);
}

void ghost(const Pen& p, const Color& c) {
    p.circle({0.0f, -3.0f}, 10.5f, c.with_alpha(0.92f));
    p.rect(-10.5f, -3.0f, 21.0f, 11.0f, 0.5f, c.with_alpha(0.92f));
    // Three discs of radius 3.5 side by side span -10.5 to 10.5, exactly the width of the body,
    // and form the wavy hem.
    for (float x : {-7.0f, 0.0f, 7.0f}) p.circle({x, 8.0f}, 3.5f, c.with_alpha(0.92f));
    p.ellipse({-4.0f, -3.5f}, {2.2f, 3.0f}, INK);
    p.ellipse({4.0f, -3.5f}, {2.2f, 3.0f}, INK);
    p.ellipse({0.0f, 3.0f}, {2.2f, 2.6f}, INK.with_alpha(0.8f));
}

void moon(const Pen& p, const Color& c) {
    p.circle({0.0f, 0.0f}, 12.5f, c);
    // Covers part of the full disc with the backdrop colour, leaving the crescent. The stars must
    // follow, since the upper one lies within this covering disc.
    p.circle({6.5f, -4.5f}, 10.5f, BACKDROP);
    p.star({9.0f, 6.0f}, 4, 3.5f, 1.0f, 0.0, light(c, 0.5));
    p.star({4.0f, -12.0f}, 4, 2.5f, 0.8f, 0.0, light(c, 0.5));
}

void portal(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 20.0f, c.with_alpha(0.7f));
    p.ellipse({0.0f, 0.0f}, {11.0f, 15.0f}, c);
    p.ellipse({0.0f, 0.0f}, {8.0f, 11.5f}, light(c, 0.35));
    p.ellipse({0.0f, 0.0f}, {5.0f, 8.0f}, Color(0.05f, 0.02f, 0.1f));
    p.arc({0.0f, 0.0f}, 6.5f, -1.0, 1.6, 1.0f, light(c, 0.7), 8);
}

void mirror(const Pen& p, const Color& c) {
    p.line({0.0f, 8.0f}, {0.0f, 16.0f}, 3.8f, c);
    p.ellipse({0.0f, -3.0f}, {10.5f, 12.5f}, c);
    p.ellipse({0.0f, -3.0f}, {8.0f, 10.0f}, GLASS.lerp(Color(0.55f, 0.75f, 1.0f), 0.4));
    p.line({-4.0f, -5.0f}, {1.0f, -10.0f}, 1.8f, Color(1, 1, 1, 0.8f));
    p.line({-3.0f, 0.0f}, {4.0f, -7.0f}, 1.0f, Color(1, 1, 1, 0.6f));
}

void chip(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 18.0f, c.with_alpha(0.45f));
    // The pins are drawn as lines right across the chip. The body covers their middle, leaving 4
    // units showing on each side.
    for (float t : {-5.0f, 0.0f, 5.0f}) {
        p.line({t, -14.0f}, {t, 14.0f}, 2.0f, c);
        p.line({-14.0f, t}, {14.0f, t}, 2.0f, c);
    }
    p.rect(-10.0f, -10.0f, 20.0f, 20.0f, 2.5f, Color(0.16f, 0.18f, 0.22f));
    p.rect(-5.5f, -5.5f, 11.0f, 11.0f, 1.5f, c);
    p.circle({-7.5f, -7.5f}, 1.0f, light(c, 0.5));
}

void star(const Pen& p, const Color& c) {
    p.glow({0.0f, 0.0f}, 20.0f, c.with_alpha(0.6f));
    p.star({0.0f, 0.5f}, 5, 15.0f, 6.5f, -PI / 2, c);
    p.star({-1.0f, -0.5f}, 5, 8.0f, 3.5f, -PI / 2, light(c, 0.6));
}

void scroll(const Pen& p, const Color& c) {
    p.rect(-9.5f, -11.0f, 19.0f, 22.0f, 0.5f, PAPER);
    // The last line ends at x = 1 instead of 6 to make room for the seal, which begins at x = 3.
    // The seal is the only part in the caller's colour.
    for (int i = 0; i < 4; ++i) p.line({-6.0f, -6.0f + i * 4.0f}, {6.0f - (i == 3) * 5.0f, -6.0f + i * 4.0f}, 1.2f, dark(PAPER, 0.4));
    p.line({-11.5f, -12.0f}, {11.5f, -12.0f}, 5.0f, dark(PAPER, 0.15));
    p.line({-11.5f, 12.0f}, {11.5f, 12.0f}, 5.0f, dark(PAPER, 0.15));
    p.circle({6.0f, 8.0f}, 3.0f, c);
}

void restart(const Pen& p, const Color& c) {
    p.arc({0.0f, 0.0f}, 11.0f, -PI / 2 + 0.5, -PI / 2 + 2 * PI - 0.2, 3.6f, c, 24);
    // The arrowhead sits at the arc's starting angle, so the 0.5 here has to match the one in the
    // call above. The arc stops 0.7 radians short of closing.
    Vec2 end = Vec2::from_angle(-PI / 2 + 0.5) * 11.0f;
    p.poly({end + Vec2{-3.0f, -7.0f}, end + Vec2{5.0f, 1.0f}, end + Vec2{-5.0f, 4.0f}}, c);
    p.circle({0.0f, 0.0f}, 3.0f, light(c, 0.4));
}

void tag(const Pen& p, const Color& c) {
    p.poly({{-13.0f, -1.0f}, {-1.0f, -13.0f}, {11.0f, -13.0f}, {13.0f, -11.0f}, {13.0f, 1.0f}, {1.0f, 13.0f}}, c);
    p.shade(-13, -13, 26, 26, 0.35f);
    p.circle({7.0f, -7.0f}, 2.3f, BACKDROP);
    p.path({{-4.0f, 0.0f}, {0.0f, -4.0f}}, 1.2f, light(c, 0.5));
    p.path({{-1.0f, 3.0f}, {3.0f, -1.0f}}, 1.2f, light(c, 0.5));
}

void card(const Pen& p, const Color& c) {
    p.rect(-14.0f, -9.0f, 28.0f, 18.0f, 2.5f, c);
    p.shade(-14, -9, 28, 18, 0.4f);
    p.rect(-14.0f, -5.5f, 28.0f, 4.0f, 0.0f, INK);
    p.rect(-10.0f, 1.5f, 6.0f, 4.5f, 1.0f, BRASS);
    for (int i = 0; i < 4; ++i) p.circle({1.0f + i * 3.0f, 4.5f}, 0.9f, light(c, 0.6));
}

void turret(const Pen& p, const Color& c) {
    p.line({4.0f, -3.0f}, {16.0f, -16.0f}, 2.2f, Color(1.0f, 0.3f, 0.3f, 0.8f));
    p.poly({{-12.0f, 13.0f}, {12.0f, 13.0f}, {7.0f, 5.0f}, {-7.0f, 5.0f}}, STEEL);
    p.line({0.0f, 0.0f}, {10.0f, -10.0f}, 6.0f, dark(c, 0.3));
    p.circle({0.0f, 0.0f}, 8.0f, c);
    p.shade(-12, -10, 24, 23, 0.4f);
    p.circle({0.0f, 0.0f}, 3.0f, Color(1.0f, 0.45f, 0.4f));
}

void chain(const Pen& p, const Color& c) {
    for (int i = 0; i < 4; ++i) {
        Vec2 at = Vec2{-11.0f, 11.0f} + Vec2{7.3f, -7.3f} * static_cast<float>(i);
        // Even links are rings seen from the front, odd ones strokes seen edge-on. Steps of 7.3
        // along both axes put the four links on the diagonal from (-11, 11) to about (10.9,
        // -10.9).
        if (i % 2 == 0) p.ring(at, 5.0f, 2.6f, c);
        else p.line(at + Vec2{-4.0f, 4.0f}, at + Vec2{4.0f, -4.0f}, 3.4f, light(c, 0.25));
    }
    p.shade(-16, -16, 32, 32, 0.35f);
}

void eye(const Pen& p, const Color& c, bool watcher) {
    if (watcher) p.path({{0.0f, -15.0f}, {15.0f, 11.0f}, {-15.0f, 11.0f}, {0.0f, -15.0f}}, 2.2f, light(c, 0.3));
    // The watcher's eye is smaller and sits 3 units lower so that it fits inside the triangle.
    const float y = watcher ? 3.0f : 0.0f, w = watcher ? 9.0f : 14.0f, h = watcher ? 5.0f : 8.0f;
    std::vector<Vec2> lid;
    // A quadratic curve reaches half way to its control point, so a control 2 * h above the
    // corners gives a lid h high: 16 above for h = 8. The iris radius of 0.85 * h then stays
    // within the lids.
    for (int i = 0; i <= 12; ++i) lid.push_back(bezier({-w, y}, {0.0f, y - h * 2}, {w, y}, i / 12.0f));
    for (int i = 0; i <= 12; ++i) lid.push_back(bezier({w, y}, {0.0f, y + h * 2}, {-w, y}, i / 12.0f));
    p.poly(lid, Color(0.95f, 0.93f, 0.9f));
    p.circle({0.0f, y}, h * 0.85f, c);
    p.circle({0.0f, y}, h * 0.4f, INK);
    p.circle({-h * 0.3f, y - h * 0.3f}, h * 0.18f, Color::WHITE);
}

void hat(const Pen& p, const Color& c) {
    p.ellipse({0.0f, 9.0f}, {15.0f, 4.0f}, dark(c, 0.2));
    p.poly({{-9.0f, 8.0f}, {9.0f, 8.0f}, {4.0f, -4.0f}, {9.0f, -15.0f}, {-1.0f, -7.0f}}, c);
    p.line({-8.5f, 5.5f}, {8.5f, 5.5f}, 2.5f, light(c, 0.5));
    p.star({0.5f, -1.0f}, 5, 3.0f, 1.3f, -PI / 2, Color(1.0f, 0.9f, 0.5f));
    p.shade(-15, -15, 30, 28, 0.3f);
}

void crosshair(const Pen& p, const Color& c) {
    p.ring({0.0f, 0.0f}, 10.0f, 2.2f, c);
    for (int i = 0; i < 4; ++i) {
        Vec2 dir = Vec2::from_angle(PI / 2 * i);
        // The strokes run from radius 6 to 15, crossing the ring at 10 and leaving the space
        // around the centre dot open.
        p.line(dir * 6.0f, dir * 15.0f, 2.2f, c);
    }
    p.circle({0.0f, 0.0f}, 2.2f, light(c, 0.5));
}

}  // namespace

// Paints one symbol centred on `at`. `count` means different things: repeated copies for simple
// objects, rows or shots for dash, bullets and spread, one or two rings for halo, and a switch to
// another picture at 3 for key and eye. The remaining symbols ignore it.
void paint_icon_symbol(Painter& paint, IconSymbol symbol, Vec2 at, float scale, const Color& color, int count) {
    const Pen p{paint, at, scale};
    const Color& c = color;
    // Adapts repeated to the one-argument form used in the switch. The drawing functions also need
    // a colour, so the cases wrap them in lambdas that add c.
    auto each = [&](auto draw) { repeated(p, count, draw); };
    switch (symbol) {
        // From three upward the ring of keys replaces the copies, so repeated is asked for at most
        // two keys.
        case IconSymbol::key: return count >= 3 ? key_ring(p, c) : each([&](const Pen& q) { key(q, c); });
        case IconSymbol::bomb: return each([&](const Pen& q) { bomb(q, c); });
        case IconSymbol::coin: return each([&](const Pen& q) { coin(q, c); });
        case IconSymbol::heart: return each([&](const Pen& q) { heart(q, c); });
        case IconSymbol::heart_container:
            // A brass heart 1.2 times as large goes underneath and remains visible as a rim around
            // the normal heart; at the tip it reaches y = 14.4 against 12.
            heart(p.sub({0.0f, 0.0f}, 1.2f), BRASS);
            return heart(p, c);
        case IconSymbol::shield: return shield(p, c);
        case IconSymbol::broken_shield: return broken_shield(p, c);
        case IconSymbol::potion: return potion(p, c);
        case IconSymbol::chevrons: return chevrons(p, c);
        case IconSymbol::flame: return flame(p, c);
        case IconSymbol::bolt: return bolt(p, c);
        case IconSymbol::dash: return dash(p, c, count);
        case IconSymbol::syringe: return syringe(p, c);
        case IconSymbol::bullets: return bullets(p, c, count);
        case IconSymbol::stats_up: return stats_up(p, c);
        case IconSymbol::skull: return skull(p, c);
        case IconSymbol::book: return book(p, c);
        case IconSymbol::clover: return clover(p, c);
        case IconSymbol::hourglass: return hourglass(p, c);
        case IconSymbol::gear: return gear(p, c);
        case IconSymbol::boot: return boot(p, c);
        case IconSymbol::beam: return beam(p, c);
        case IconSymbol::burst: return burst(p, c);
        case IconSymbol::spread: return spread(p, c, count);
        case IconSymbol::homing: return homing(p, c);
        case IconSymbol::rings: return rings(p, c);
        case IconSymbol::sine: return sine(p, c);
        case IconSymbol::crest: return crest(p, c);
        case IconSymbol::bubbles: return bubbles(p, c);
        case IconSymbol::grenade: return grenade(p, c);
        case IconSymbol::arrow: return arrow(p, c);
        case IconSymbol::orbit: return orbit(p, c);
        case IconSymbol::shards: return shards(p, c);
        case IconSymbol::orb: return orb(p, c);
        case IconSymbol::boomerang: return boomerang(p, c);
        case IconSymbol::mine: return mine(p, c);
        case IconSymbol::shot: return each([&](const Pen& q) { shot(q, c); });
        case IconSymbol::shuriken: return shuriken(p, c);
        case IconSymbol::bone: return bone(p, c);
        case IconSymbol::pillar: return pillar(p, c);
        case IconSymbol::black_hole: return black_hole(p, c);
        case IconSymbol::duck: return duck(p, c);
        case IconSymbol::bounce: return bounce(p, c);
        case IconSymbol::drop: return each([&](const Pen& q) { drop(q, c); });
        case IconSymbol::puddle: return puddle(p, c);
        case IconSymbol::spiral: return spiral(p, c);
        case IconSymbol::snowflake: return snowflake(p, c);
        case IconSymbol::virus: return virus(p, c);
        case IconSymbol::jar: return jar(p, c);
        case IconSymbol::lock: return lock(p, c);
        case IconSymbol::wing: return wing(p, c);
        case IconSymbol::ankh: return ankh(p, c);
        case IconSymbol::scythe: return scythe(p, c);
        case IconSymbol::wisp: return each([&](const Pen& q) { wisp(q, c); });
        case IconSymbol::dummy: return dummy(p, c);
        case IconSymbol::frog: return frog(p, c);
        case IconSymbol::swap: return swap(p, c);
        case IconSymbol::gem: return each([&](const Pen& q) { gem(q, c); });
        case IconSymbol::rarities: return rarities(p, c);
        case IconSymbol::battery: return battery(p, c);
        case IconSymbol::squirrel: return squirrel(p, c);
        case IconSymbol::flail: return flail(p, c);
        case IconSymbol::drone: return drone(p, c);
        case IconSymbol::chicken: return chicken(p, c);
        case IconSymbol::gun: return each([&](const Pen& q) { gun(q, c); });
        case IconSymbol::crown: return crown(p, c);
        case IconSymbol::sword: return sword(p, c);
        case IconSymbol::bat: return bat(p, c);
        case IconSymbol::bank: return bank(p, c);
        case IconSymbol::money_bag: return money_bag(p, c);
        case IconSymbol::armor: return armor(p, c);
        case IconSymbol::helmet: return helmet(p, c);
        case IconSymbol::halo: return halo(p, c, count);
        case IconSymbol::rock: return rock(p, c);
        case IconSymbol::gift: return gift(p, c);
        case IconSymbol::dice: return dice(p, c);
        case IconSymbol::door: return door(p, c);
        case IconSymbol::glitch: return glitch(p, c);
        case IconSymbol::clock: return clock(p, c);
        case IconSymbol::ghost: return ghost(p, c);
        case IconSymbol::moon: return moon(p, c);
        case IconSymbol::portal: return portal(p, c);
        case IconSymbol::mirror: return mirror(p, c);
        case IconSymbol::chip: return chip(p, c);
        case IconSymbol::star: return star(p, c);
        case IconSymbol::scroll: return scroll(p, c);
        case IconSymbol::restart: return restart(p, c);
        case IconSymbol::tag: return tag(p, c);
        case IconSymbol::card: return card(p, c);
        case IconSymbol::turret: return turret(p, c);
        case IconSymbol::chain: return chain(p, c);
        // A count of 3 or more selects the variant with the triangle.
        case IconSymbol::eye: return eye(p, c, count >= 3);
        case IconSymbol::hat: return hat(p, c);
        case IconSymbol::crosshair: return crosshair(p, c);
    }
}

// Paints a small mark centred on `at`. It takes no scale: the pen is fixed at 1, so the numbers
// below are painter units.
void paint_icon_badge(Painter& paint, IconBadge badge, Vec2 at, const Color& color) {
    const Pen p{paint, at, 1.0f};
    // A colour with zero alpha means "use the badge's default": green, red or gold depending on
    // the mark. With any positive alpha the caller's colour is used for the whole badge, including
    // both halves of flip.
    auto own = [&](const Color& fallback) { return color.a > 0.0f ? color : fallback; };
    const Color green(0.45f, 1.0f, 0.5f), red(1.0f, 0.35f, 0.3f), gold(1.0f, 0.85f, 0.35f);
    switch (badge) {
        case IconBadge::none: return;
        case IconBadge::plus:
            p.line({-4.0f, 0.0f}, {4.0f, 0.0f}, 2.8f, own(green));
            return p.line({0.0f, -4.0f}, {0.0f, 4.0f}, 2.8f, own(green));
        case IconBadge::more:
            // Two upward chevrons, 5 units apart, each 4 units high.
            for (float y : {-2.5f, 2.5f}) p.path({{-4.0f, y + 2.0f}, {0.0f, y - 2.0f}, {4.0f, y + 2.0f}}, 2.2f, own(green));
            return;
        case IconBadge::minus: return p.line({-4.0f, 0.0f}, {4.0f, 0.0f}, 2.8f, own(red));
        case IconBadge::times_two:
            p.line({-5.5f, -2.5f}, {-1.5f, 2.5f}, 1.6f, own(gold));
            p.line({-5.5f, 2.5f}, {-1.5f, -2.5f}, 1.6f, own(gold));
            // Traces the digit 2 as one polyline, next to the cross made by the two strokes before
            // it.
            return p.path({{1.0f, -2.5f}, {2.8f, -4.0f}, {4.8f, -3.2f}, {5.0f, -1.5f}, {1.0f, 3.5f}, {5.5f, 3.5f}}, 1.5f, own(gold));
        case IconBadge::up: return up_arrow(p, {0.0f, 0.0f}, 5.0f, own(green));
        case IconBadge::down:
            // The proportions match up_arrow at size 5, upside down: width 5 * 0.55 = 2.75 and
            // head half-width 5 * 0.75 = 3.75. A change to up_arrow should be repeated here.
            p.line({0.0f, -5.0f}, {0.0f, 1.0f}, 2.75f, own(red));
            return p.poly({{-3.75f, 0.0f}, {0.0f, 5.0f}, {3.75f, 0.0f}}, own(red));
        case IconBadge::cross:
            p.line({-4.0f, -4.0f}, {4.0f, 4.0f}, 2.6f, own(red));
            return p.line({-4.0f, 4.0f}, {4.0f, -4.0f}, 2.6f, own(red));
        case IconBadge::renew: {
            p.arc({0.0f, 0.0f}, 4.2f, -PI / 2 + 0.4, -PI / 2 + 2 * PI - 0.5, 1.8f, own(green), 14);
            // Uses the arc's starting angle again, so both values of 0.4 have to stay equal for
            // the head to sit on the stroke.
            Vec2 end = Vec2::from_angle(-PI / 2 + 0.4) * 4.2f;
            return p.poly({end + Vec2{-1.5f, -3.0f}, end + Vec2{2.5f, 0.5f}, end + Vec2{-2.5f, 2.0f}}, own(green));
        }
        case IconBadge::infinity:
            // The loops' centre lines come within 0.2 units of each other in the middle, less than
            // the stroke width of 1.5, so they join into one figure.
            p.ellipse_ring({-2.7f, 0.0f}, {2.6f, 2.2f}, 1.5f, own(gold));
            return p.ellipse_ring({2.7f, 0.0f}, {2.6f, 2.2f}, 1.5f, own(gold));
        case IconBadge::flip:
            // The up arrow is moved left and the down arrow right. At size 3.8 the left head ends
            // near x = 0, where the right one begins.
            up_arrow(p, {-2.8f, -0.5f}, 3.8f, own(green));
            p.line({2.8f, -4.0f}, {2.8f, 0.5f}, 2.0f, own(red));
            return p.poly({{0.0f, 0.0f}, {2.8f, 4.0f}, {5.6f, 0.0f}}, own(red));
    }
}

}  // namespace qv
