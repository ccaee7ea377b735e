/*
 * Paints two small menu pictures from simple shapes and registers their makers by name. In both,
 * later shapes cover earlier ones, so the order of the calls is part of the drawing.
 */
#include "content/pictures/menu_pictures.hpp"

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"

namespace qv {
namespace {

const Color STEEL(0.62f, 0.66f, 0.78f);
const Color KEYHOLE(0.06f, 0.05f, 0.1f);
const Color SPARK(0.7f, 0.9f, 1.0f);

// A padlock standing in a walking sheet's 48 x 48 frame.
Image make_padlock() {
    Image image(48, 48);
    Painter paint(image);
    const Vec2 at{24.0f, 27.0f};
    paint.glow(at, 22.0f, Color(0.55f, 0.5f, 1.0f, 0.45f));
    paint.ring(at + Vec2{0.0f, -7.0f}, 8.0f, 3.2f, STEEL.lerp(Color::WHITE, 0.25));
    // The body spans x 13 to 35 and y 24 to 41 and hides the lower part of the ring, which leaves
    // a shackle. The keyhole comes after the shading so that it keeps its flat dark colour.
    paint.rounded_rect(Rect2(at + Vec2{-11.0f, -3.0f}, Vec2{22.0f, 17.0f}), 3.5f, STEEL);
    paint.shade(Rect2(at + Vec2{-11.0f, -3.0f}, Vec2{22.0f, 17.0f}), 0.4f);
    paint.circle(at + Vec2{0.0f, 3.5f}, 2.6f, KEYHOLE);
    paint.capsule(at + Vec2{0.0f, 4.0f}, at + Vec2{0.0f, 9.5f}, 1.2f, KEYHOLE);
    return image;
}

// A small glowing diamond, centred on its picture.
Image make_progress_indicator() {
    Image image(24, 24);
    Painter paint(image);
    paint.glow({12.0f, 12.0f}, 12.0f, SPARK.with_alpha(0.6f));
    paint.polygon({{12.0f, 3.0f}, {18.0f, 12.0f}, {12.0f, 21.0f}, {6.0f, 12.0f}}, SPARK);
    // The white core shares the centre (12, 12) but is half as wide, leaving an edge of SPARK
    // around it.
    paint.polygon({{12.0f, 6.0f}, {15.0f, 12.0f}, {12.0f, 18.0f}, {9.0f, 12.0f}}, Color::WHITE);
    return image;
}

}  // namespace

void register_menu_pictures(Pictures& pictures) {
    pictures.add("padlock", make_padlock);
    pictures.add("progress_indicator", make_progress_indicator);
}

}  // namespace qv
