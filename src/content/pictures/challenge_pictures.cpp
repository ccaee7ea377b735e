#include "content/pictures/challenge_pictures.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

// As large as the item icons, which share the unlock banner and the secrets screen.
constexpr int ICON = 64;
const Vec2 CENTRE{32.0f, 32.0f};
const Color BACKDROP(0.09f, 0.08f, 0.14f, 0.95f);
const Color INK(0.06f, 0.04f, 0.08f);

// A challenge's frame: a dark disc in a rim and glow of its own colour.
void challenge_frame(Painter& paint, const Color& rim) {
    paint.glow(CENTRE, 32, rim.with_alpha(0.55f));
    paint.circle(CENTRE, 25, BACKDROP);
    paint.ring(CENTRE, 25, 3.0f, rim);
}

// A horned skull; `scale` 1 fills the frame's middle.
void skull(Painter& paint, Vec2 at, float scale, const Color& bone, const Color& eyes) {
    auto p = [&](float x, float y) { return at + Vec2{x, y} * scale; };
    // Horns curling up and out of the temples.
    const Color horn = bone.lerp(Color(0.55f, 0.12f, 0.1f), 0.55);
    paint.polygon({p(-7.0f, -6.0f), p(-13.0f, -12.0f), p(-14.0f, -20.0f), p(-10.0f, -14.0f), p(-4.0f, -10.0f)}, horn);
    paint.polygon({p(7.0f, -6.0f), p(13.0f, -12.0f), p(14.0f, -20.0f), p(10.0f, -14.0f), p(4.0f, -10.0f)}, horn);
    paint.circle(p(0.0f, -2.0f), 10.0f * scale, bone);
    paint.rounded_rect(Rect2(p(-6.5f, 3.0f), Vec2{13.0f, 8.5f} * scale), 3.0f * scale, bone);
    paint.shade(Rect2(p(-11.0f, -13.0f), Vec2{22.0f, 25.0f} * scale), 0.3f);
    // Burning eyes: a glow, a dark socket, a hot core.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye = p(4.2f * side, -1.5f);
        paint.glow(eye, 6.0f * scale, eyes.with_alpha(0.8f));
        paint.ellipse(eye, Vec2{3.2f, 2.8f} * scale, INK);
        paint.circle(eye, 1.5f * scale, eyes.lerp(Color::WHITE, 0.45));
    }
    paint.polygon({p(0.0f, 2.5f), p(-1.6f, 5.2f), p(1.6f, 5.2f)}, INK);
    for (float x : {-3.6f, -1.2f, 1.2f, 3.6f}) paint.capsule(p(x, 7.5f), p(x, 10.5f), 1.0f * scale, INK.with_alpha(0.8f));
}

// Boss rush: a horned skull before a row of dimmer ones, the bosses fought one after another.
Image make_boss_rush() {
    Image image(ICON, ICON);
    Painter paint(image);
    const Color crimson(1.0f, 0.28f, 0.22f);
    challenge_frame(paint, crimson);
    const Color far_bone(0.55f, 0.5f, 0.52f);
    skull(paint, {19.0f, 30.0f}, 0.55f, far_bone, crimson.with_alpha(0.7f));
    skull(paint, {45.0f, 30.0f}, 0.55f, far_bone, crimson.with_alpha(0.7f));
    skull(paint, {32.0f, 35.0f}, 0.95f, Color(0.95f, 0.92f, 0.86f), crimson);
    return image;
}

// Endless mode: the infinity sign as a band of light, violet at its edge and white at its heart.
Image make_infinity() {
    Image image(ICON, ICON);
    Painter paint(image);
    const Color violet(0.68f, 0.42f, 1.0f);
    challenge_frame(paint, violet);
    // The lemniscate of Bernoulli, drawn as a chain of round strokes.
    constexpr int STEPS = 72;
    std::vector<Vec2> points;
    for (int i = 0; i <= STEPS; ++i) {
        double t = 2.0 * PI * i / STEPS;
        double s = std::sin(t), c = std::cos(t);
        double d = 1.0 + s * s;
        points.push_back(CENTRE + Vec2{static_cast<float>(17.0 * c / d), static_cast<float>(17.0 * s * c / d)});
    }
    paint.glow(CENTRE + Vec2{-9.0f, 0.0f}, 14, violet.with_alpha(0.5f));
    paint.glow(CENTRE + Vec2{9.0f, 0.0f}, 14, Color(0.35f, 0.85f, 1.0f, 0.5f));
    for (int i = 0; i < STEPS; ++i) {
        // The band shades from violet on the left lobe to cyan on the right.
        double along = 0.5 + 0.5 * std::cos(2.0 * PI * i / STEPS);
        Color edge = violet.lerp(Color(0.35f, 0.85f, 1.0f), along);
        paint.capsule(points[i], points[i + 1], 6.5f, edge);
    }
    for (int i = 0; i < STEPS; ++i) paint.capsule(points[i], points[i + 1], 2.2f, Color(0.95f, 0.92f, 1.0f));
    return image;
}

// A door opened: an arched doorway spilling warm light, its leaf swung inward.
Image make_door() {
    Image image(ICON, ICON);
    Painter paint(image);
    const Color gold(1.0f, 0.8f, 0.32f);
    challenge_frame(paint, gold);
    auto arch = [](float left, float right, float top, float bottom) {
        std::vector<Vec2> points{{left, bottom}, {right, bottom}};
        float radius = (right - left) * 0.5f;
        Vec2 centre{(left + right) * 0.5f, top + radius};
        // From the right side over the top to the left.
        for (int i = 16; i >= 0; --i) points.push_back(centre + Vec2::from_angle(PI * i / 16.0) * -radius);
        return points;
    };
    // Light on the floor before the doorway.
    paint.polygon({{24.0f, 47.0f}, {40.0f, 47.0f}, {47.0f, 54.0f}, {17.0f, 54.0f}}, gold.with_alpha(0.35f));
    paint.polygon(arch(19.0f, 45.0f, 13.0f, 48.0f), Color(0.42f, 0.36f, 0.4f));
    paint.shade(Rect2(19, 13, 26, 35), 0.35f);
    paint.glow({32.0f, 34.0f}, 18, Color(1.0f, 0.9f, 0.55f, 0.9f));
    paint.polygon(arch(23.0f, 41.0f, 17.0f, 47.0f), Color(1.0f, 0.94f, 0.7f));
    paint.glow({33.0f, 36.0f}, 15, Color(1.0f, 1.0f, 0.85f, 0.45f));
    // The leaf, seen edge-on as it swings in, with a ring for a handle.
    paint.polygon({{23.0f, 24.0f}, {28.0f, 21.0f}, {28.0f, 44.0f}, {23.0f, 47.0f}}, Color(0.45f, 0.27f, 0.14f));
    paint.capsule({25.5f, 24.0f}, {25.5f, 44.0f}, 0.8f, Color(0.3f, 0.17f, 0.08f));
    paint.ring({26.5f, 34.0f}, 1.4f, 0.8f, gold);
    return image;
}

}  // namespace

void register_challenge_pictures(Pictures& pictures) {
    pictures.add(std::string(BOSS_RUSH_PICTURE), make_boss_rush);
    pictures.add(std::string(INFINITY_PICTURE), make_infinity);
    pictures.add(std::string(DOOR_PICTURE), make_door);
}

}  // namespace qv
