/*
 * Paints the bullets and bombs as small images and registers them by name. Each maker builds its
 * own Image and layers shapes through a Painter, usually a soft glow first and highlights near the
 * end. Energy ball, shuriken and bomb take colours as arguments, so one drawing serves both the
 * players' and the enemies' look. The fuse spark is a separate picture to be set on top of a bomb.
 * register_shot_pictures() links names to makers, with small lambdas where colours have to be
 * supplied.
 */
#include "content/pictures/shot_pictures.hpp"

#include <cmath>

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

const Color WHITE = Color::WHITE;

Image make_bone() {
    Image image(26, 26);
    Painter paint(image);
    const Color bone(0.95f, 0.92f, 0.82f);
    paint.glow({13.0f, 13.0f}, 12, Color(1.0f, 0.95f, 0.8f, 0.35f));
    paint.capsule({7.0f, 13.0f}, {19.0f, 13.0f}, 2.6f, bone);
    // Two knobs at each end, 2.5 px above and below the shaft's axis at y 13, so the bone looks
    // the same turned by half a circle.
    for (float x : {6.0f, 20.0f}) {
        paint.circle({x, 10.5f}, 3.0f, bone);
        paint.circle({x, 15.5f}, 3.0f, bone);
    }
    paint.capsule({8.0f, 12.0f}, {18.0f, 12.0f}, 0.8f, WHITE.with_alpha(0.7f));
    paint.shade(Rect2(2, 6, 22, 14), 0.3f);
    return image;
}

Image make_boomerang() {
    Image image(28, 28);
    Painter paint(image);
    const Color wood(0.95f, 0.78f, 0.5f);
    paint.glow({14.0f, 14.0f}, 13, Color(1.0f, 0.85f, 0.55f, 0.3f));
    paint.capsule({5.0f, 20.0f}, {14.0f, 7.0f}, 3.2f, wood);
    // The arms meet at (14, 7), and this one mirrors the first about x = 14: 5 becomes 23. The
    // darker tips follow the same mirror, so they have to move along with the arms.
    paint.capsule({14.0f, 7.0f}, {23.0f, 20.0f}, 3.2f, wood);
    paint.capsule({6.5f, 19.0f}, {14.0f, 8.5f}, 1.0f, WHITE.with_alpha(0.6f));
    paint.capsule({4.0f, 21.0f}, {5.5f, 19.0f}, 2.0f, Color(0.55f, 0.35f, 0.2f));
    paint.capsule({22.5f, 19.0f}, {24.0f, 21.0f}, 2.0f, Color(0.55f, 0.35f, 0.2f));
    paint.shade(Rect2(2, 4, 24, 20), 0.3f);
    return image;
}

Image make_bubble() {
    Image image(24, 24);
    Painter paint(image);
    paint.glow({12.0f, 12.0f}, 12, Color(0.6f, 0.9f, 1.0f, 0.35f));
    // Mostly transparent, so the scene shows through; the nearly opaque ring drawn next carries
    // the outline.
    paint.circle({12.0f, 12.0f}, 8.0f, Color(0.75f, 0.95f, 1.0f, 0.35f));
    paint.ring({12.0f, 12.0f}, 8.0f, 1.4f, Color(0.85f, 1.0f, 1.0f, 0.9f));
    paint.ellipse({9.0f, 8.5f}, {2.8f, 1.8f}, WHITE.with_alpha(0.9f));
    paint.circle({15.5f, 15.5f}, 1.0f, WHITE.with_alpha(0.6f));
    return image;
}

Image make_coin() {
    Image image(22, 22);
    Painter paint(image);
    paint.glow({11.0f, 11.0f}, 11, Color(1.0f, 0.85f, 0.3f, 0.45f));
    paint.circle({11.0f, 11.0f}, 6.5f, Color(1.0f, 0.84f, 0.3f));
    paint.ring({11.0f, 11.0f}, 6.5f, 1.2f, Color(0.75f, 0.5f, 0.12f));
    paint.ring({11.0f, 11.0f}, 4.0f, 0.8f, Color(0.85f, 0.62f, 0.18f));
    paint.capsule({11.0f, 8.5f}, {11.0f, 13.5f}, 0.9f, Color(0.8f, 0.55f, 0.15f));
    paint.ellipse({9.0f, 8.0f}, {2.0f, 1.2f}, WHITE.with_alpha(0.85f));
    return image;
}

// Concentric layers grow whiter towards the middle: a quarter white at radius 7, 0.7 at radius 4
// and pure white at 2. The given colour therefore shows mainly in the halo and the outer disc.
Image make_energy_ball(const Color& color) {
    Image image(30, 30);
    Painter paint(image);
    paint.glow({15.0f, 15.0f}, 15, color.with_alpha(0.9f));
    paint.circle({15.0f, 15.0f}, 7.0f, color.lerp(WHITE, 0.25));
    paint.ring({15.0f, 15.0f}, 7.0f, 1.0f, color.lerp(WHITE, 0.6).with_alpha(0.8f));
    paint.circle({15.0f, 15.0f}, 4.0f, color.lerp(WHITE, 0.7));
    paint.circle({15.0f, 15.0f}, 2.0f, WHITE);
    return image;
}

Image make_fire_arrow() {
    Image image(34, 16);
    Painter paint(image);
    paint.glow({26.0f, 8.0f}, 9, Color(1.0f, 0.55f, 0.1f, 0.8f));
    // The arrow lies along y = 8, the middle of the image, and points right. Head and fletching
    // reach 4 px to either side of that axis.
    paint.capsule({3.0f, 8.0f}, {24.0f, 8.0f}, 1.2f, Color(0.6f, 0.4f, 0.22f));
    // Fletching at the back.
    paint.polygon({{2.0f, 4.0f}, {8.0f, 8.0f}, {2.0f, 12.0f}, {4.5f, 8.0f}}, Color(0.9f, 0.3f, 0.2f));
    paint.polygon({{23.0f, 4.0f}, {31.0f, 8.0f}, {23.0f, 12.0f}}, Color(0.82f, 0.84f, 0.88f));
    // The flame comes after the head and partly covers it, so the steel shows around the fire.
    paint.circle({27.0f, 8.0f}, 3.0f, Color(1.0f, 0.75f, 0.25f, 0.85f));
    paint.circle({27.5f, 8.0f}, 1.5f, Color(1.0f, 0.95f, 0.7f));
    return image;
}

Image make_nail() {
    Image image(20, 10);
    Painter paint(image);
    const Color steel(0.72f, 0.75f, 0.8f);
    paint.glow({10.0f, 5.0f}, 7, Color(0.8f, 0.85f, 1.0f, 0.25f));
    paint.capsule({4.0f, 5.0f}, {15.0f, 5.0f}, 1.1f, steel);
    // The base runs from 3.9 to 6.1, the same 1.1 either side of the axis that the shank is given,
    // so the point continues it without a step.
    paint.polygon({{15.0f, 3.9f}, {19.0f, 5.0f}, {15.0f, 6.1f}}, steel);
    paint.capsule({3.0f, 2.0f}, {3.0f, 8.0f}, 1.3f, Color(0.55f, 0.58f, 0.64f));
    paint.capsule({5.0f, 4.4f}, {14.0f, 4.4f}, 0.4f, WHITE.with_alpha(0.7f));
    return image;
}

Image make_rubber_duck() {
    Image image(26, 26);
    Painter paint(image);
    const Color yellow(1.0f, 0.86f, 0.2f);
    paint.glow({13.0f, 14.0f}, 12, Color(1.0f, 0.9f, 0.3f, 0.3f));
    paint.ellipse({12.0f, 17.0f}, {8.5f, 5.5f}, yellow);
    paint.polygon({{4.0f, 14.0f}, {6.0f, 17.0f}, {3.0f, 18.0f}}, yellow);
    paint.circle({16.0f, 9.0f}, 4.8f, yellow);
    paint.ellipse({21.5f, 10.0f}, {3.0f, 1.6f}, Color(1.0f, 0.5f, 0.15f));
    paint.circle({17.5f, 8.0f}, 1.0f, Color(0.1f, 0.08f, 0.05f));
    // The wing, in a darker yellow, has to follow the body that it lies on.
    paint.ellipse({10.0f, 16.0f}, {3.5f, 2.0f}, Color(0.95f, 0.72f, 0.1f));
    paint.shade(Rect2(3, 4, 22, 20), 0.3f);
    return image;
}

Image make_shuriken(const Color& color) {
    Image image(26, 26);
    Painter paint(image);
    const Vec2 centre{13.0f, 13.0f};
    paint.glow(centre, 13, color.with_alpha(0.35f));
    std::vector<Vec2> star;
    for (int i = 0; i < 8; ++i) {
        double angle = i * PI / 4.0;
        // Eight corners 45 degrees apart with alternating radii make four blades. i = 0 gives the
        // tip at (23, 13), i = 1 the notch near (15.5, 15.5) and i = 2 the next tip at (13, 23).
        float radius = i % 2 == 0 ? 10.0f : 3.5f;
        star.push_back(centre + Vec2::from_angle(angle) * radius);
    }
    paint.polygon(star, color);
    paint.shade(Rect2(3, 3, 20, 20), 0.35f);
    // The dark hub and its pale rim follow the shading, so they keep their own colours.
    paint.circle(centre, 2.0f, Color(0.1f, 0.1f, 0.14f));
    paint.ring(centre, 2.6f, 0.7f, color.lerp(WHITE, 0.5));
    return image;
}

// A round bomb with a short fuse up to the right; the spark is a picture of its own.
Image make_bomb(const Color& body, const Color& glow) {
    Image image(32, 32);
    Painter paint(image);
    // The ground shadow is painted first. It reaches down to y 30.5 and the body to 27.5, so a
    // sliver stays visible below.
    paint.ellipse({16.0f, 28.0f}, {10.0f, 2.5f}, Color(0, 0, 0, 0.35f));
    paint.glow({16.0f, 18.0f}, 16, glow.with_alpha(0.35f));
    paint.circle({16.0f, 18.0f}, 9.5f, body);
    paint.rounded_rect(Rect2(17.0f, 6.5f, 6.0f, 4.0f), 1.0f, body.lerp(WHITE, 0.25));
    // The fuse ends at (23, 3.5). The shot gallery places the spark by an offset chosen for this
    // spot, so a longer or turned fuse needs a new offset there.
    paint.capsule({21.0f, 7.0f}, {23.0f, 3.5f}, 1.0f, Color(0.75f, 0.6f, 0.4f));
    paint.ellipse({12.5f, 14.0f}, {3.0f, 2.0f}, WHITE.with_alpha(0.5f));
    // The halo's colour returns as a thin rim, which sets the dark body off from a dark
    // background.
    paint.ring({16.0f, 18.0f}, 9.5f, 0.8f, glow.with_alpha(0.7f));
    return image;
}

Image make_spark() {
    Image image(12, 12);
    Painter paint(image);
    paint.glow({6.0f, 6.0f}, 6, Color(1.0f, 0.7f, 0.2f, 0.95f));
    paint.circle({6.0f, 6.0f}, 1.8f, Color(1.0f, 0.97f, 0.8f));
    return image;
}

}  // namespace

void register_shot_pictures(Pictures& pictures) {
    const Color steel_blue(0.2745f, 0.5098f, 0.7059f);
    const Color red(1.0f, 0.2f, 0.15f);
    pictures.add("bone_projectile", make_bone);
    pictures.add("boomerang_projectile", make_boomerang);
    pictures.add("bubble_projectile", make_bubble);
    pictures.add("coin_projectile", make_coin);
    // The lambda holds copies of the colours, as the locals are gone once this function returns.
    // Mixing in 0.4 of the pale blue lifts the ball to about (0.40, 0.65, 0.82), lighter than the
    // plain steel blue that the gallery uses for its trail.
    pictures.add("energy_ball_projectile", [=] { return make_energy_ball(steel_blue.lerp(Color(0.6f, 0.85f, 1.0f), 0.4)); });
    pictures.add("enemy_energy_ball_projectile", [=] { return make_energy_ball(red); });
    pictures.add("fire_arrow_projectile", make_fire_arrow);
    pictures.add("nail_projectile", make_nail);
    pictures.add("rubber_duck_projectile", make_rubber_duck);
    pictures.add("shuriken_projectile", [] { return make_shuriken(Color(0.78f, 0.82f, 0.9f)); });
    pictures.add("enemy_shuriken_projectile", [=] { return make_shuriken(red); });
    // Both bombs share one shape and differ in body and glow colour, so a single spark picture
    // fits either.
    pictures.add("bomb", [] { return make_bomb(Color(0.16f, 0.18f, 0.26f), Color(0.35f, 0.8f, 1.0f)); });
    pictures.add("enemy_lit_bomb", [] { return make_bomb(Color(0.22f, 0.1f, 0.1f), Color(1.0f, 0.25f, 0.15f)); });
    pictures.add("bomb_spark", make_spark);
}

}  // namespace qv
