/*
 * Gives the three obstacles their hit points, break sound and two looks, and picks one of them by
 * kind number. Each constructor sets only a name and `hit_points`, from 4 for the jar to 6 for the
 * box. The drawings are const and keep no state: they paint in coordinates around the obstacle's
 * own origin, with y growing downwards, and share `glow` and `shards`.
 */
#include "battlefield/obstacles.hpp"

#include <vector>

#include "engine/render/canvas.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr Color SHADOW{0.0f, 0.0f, 0.0f, 0.35f};

// Draws from the outermost ring inwards, each one stronger than the last. For a radius of 14 the
// circles are 23, 20 and 17 wide from the centre, with alphas of 0.06, 0.12 and 0.18, so the light
// fades outwards.
void glow(Canvas& canvas, Vec2 center, float radius, Color color) {
    for (int ring = 3; ring >= 1; --ring) {
        canvas.draw_circle(center, radius + static_cast<float>(ring) * 3.0f, color.with_alpha(0.06f * static_cast<float>(4 - ring)));
    }
}

// The same four triangles serve every broken obstacle; only the two colours tell a jar's remains
// from a barrel's.
void shards(Canvas& canvas, Color color, Color edge) {
    const Vec2 pieces[][3] = {
        {{-14, 2}, {-6, -3}, {-8, 6}}, {{3, -6}, {11, -2}, {6, 4}}, {{-2, 5}, {5, 8}, {-4, 10}}, {{10, 6}, {15, 9}, {9, 11}},
    };
    for (const auto& piece : pieces) {
        // The 3 matches the corner count in the type of `pieces`; a piece with more corners needs
        // both changed.
        std::vector<Vec2> points(piece, piece + 3);
        canvas.draw_polygon(points, color);
        canvas.draw_polyline(points, edge, 1.0f, true);
    }
}

}  // namespace

JarObstacle::JarObstacle() {
    set_name("JarObstacle");
    hit_points = 4;
}

void JarObstacle::play_destroy_sound() { sounds().play_jar_break(); }

// Later shapes cover earlier ones, so the order of the calls is the order of depth: shadow and
// glow first, then the body, then its details.
void JarObstacle::draw_standing(Canvas& canvas) const {
    const Color clay{0.78f, 0.45f, 0.28f};
    canvas.draw_ellipse({0, 14}, {15, 5}, SHADOW);
    glow(canvas, {0, -2}, 14.0f, Color(1.0f, 0.6f, 0.35f));
    canvas.draw_ellipse({0, 0}, {14, 15}, clay);
    canvas.draw_ellipse({-4, -4}, {5, 6}, Color(0.95f, 0.68f, 0.48f, 0.55f));
    canvas.draw_rect(Rect2(-7, -20, 14, 7), Color(0.66f, 0.36f, 0.22f));
    // Centred on y = -20, the top edge of the neck, so the dark mouth hides that straight edge.
    canvas.draw_ellipse({0, -20}, {8, 3}, Color(0.25f, 0.12f, 0.08f));
    canvas.draw_line({-13, 3}, {13, 3}, Color(0.55f, 0.28f, 0.16f), 2.0f);
}

void JarObstacle::draw_broken(Canvas& canvas) const {
    shards(canvas, Color(0.62f, 0.36f, 0.22f), Color(0.85f, 0.55f, 0.38f));
}

// One hit point more than the jar and one fewer than the box.
BarrelObstacle::BarrelObstacle() {
    set_name("BarrelObstacle");
    hit_points = 5;
}

void BarrelObstacle::play_destroy_sound() { sounds().play_crate_break(); }

// The body is a rectangle from y = -18 to 14, and an ellipse centred on each of those edges rounds
// it off. Moving the rectangle means moving both ellipses with it.
void BarrelObstacle::draw_standing(Canvas& canvas) const {
    const Color wood{0.55f, 0.36f, 0.2f};
    const Color hoop{0.45f, 0.5f, 0.58f};
    canvas.draw_ellipse({0, 15}, {16, 5}, SHADOW);
    glow(canvas, {0, -3}, 15.0f, Color(0.9f, 0.7f, 0.4f));
    canvas.draw_rect(Rect2(-14, -18, 28, 32), wood);
    canvas.draw_ellipse({0, 14}, {14, 4}, wood);
    canvas.draw_ellipse({0, -18}, {14, 5}, Color(0.68f, 0.47f, 0.27f));
    canvas.draw_ellipse({0, -18}, {10, 3}, Color(0.42f, 0.27f, 0.15f));
    // The hoops are 30 wide on a body of 28, so they stand out by 1 on each side. The stave lines
    // come afterwards and therefore run over the hoops.
    for (float y : {-10.0f, 6.0f}) canvas.draw_rect(Rect2(-15, y, 30, 3), hoop);
    for (float x : {-6.0f, 3.0f}) canvas.draw_line({x, -14}, {x, 12}, Color(0.42f, 0.27f, 0.15f), 1.0f);
}

void BarrelObstacle::draw_broken(Canvas& canvas) const {
    shards(canvas, Color(0.5f, 0.32f, 0.18f), Color(0.7f, 0.5f, 0.3f));
    // A piece of hoop lies among the shards. Its colour repeats the values of `hoop` in
    // `draw_standing`, so the two have to be changed together.
    canvas.draw_arc({0, 4}, 12.0f, 0.3, 2.4, 10, Color(0.45f, 0.5f, 0.58f), 2.0f);
}

BoxObstacle::BoxObstacle() {
    set_name("BoxObstacle");
    hit_points = 6;
}

void BoxObstacle::play_destroy_sound() { sounds().play_crate_break(); }

// The outline repeats the rectangle of the planks, and the light strip along the top is drawn last
// so that it covers the upper border and the ends of the lines below it.
void BoxObstacle::draw_standing(Canvas& canvas) const {
    const Color plank{0.66f, 0.48f, 0.27f};
    const Color edge{0.42f, 0.29f, 0.15f};
    canvas.draw_ellipse({0, 15}, {17, 5}, SHADOW);
    glow(canvas, {0, -2}, 15.0f, Color(1.0f, 0.8f, 0.45f));
    canvas.draw_rect(Rect2(-15, -17, 30, 30), plank);
    canvas.draw_rect(Rect2(-15, -17, 30, 30), edge, false, 2.0f);
    canvas.draw_line({-13, -15}, {13, 11}, edge, 3.0f);
    canvas.draw_line({-15, -4}, {15, -4}, Color(0.56f, 0.4f, 0.22f), 1.0f);
    canvas.draw_rect(Rect2(-15, -17, 30, 4), Color(0.8f, 0.62f, 0.38f));
}

void BoxObstacle::draw_broken(Canvas& canvas) const {
    shards(canvas, Color(0.6f, 0.44f, 0.25f), Color(0.8f, 0.62f, 0.38f));
}

// The result is never null. A new kind needs its own case here, or it silently comes out as a jar.
std::unique_ptr<BaseObstacle> make_obstacle(int kind) {
    switch (kind) {
        case 1: return make_node<BarrelObstacle>();
        case 2: return make_node<BoxObstacle>();
        default: return make_node<JarObstacle>();
    }
}

}  // namespace qv
