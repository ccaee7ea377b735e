/*
 * Paints the player's mage in each colour, the slime and the two kinds of shot.
 * register_first_pictures() gives the picture store a name and a painting function for each. The
 * mage and the slime are sheets of four frames side by side: a loop moves the painter's origin one
 * cell to the right at a time, so the shapes use coordinates local to their frame. A shot is a
 * single small image.
 */
#include <cmath>
#include <string>

#include "content/pictures/painter.hpp"
#include "content/pictures/palette.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

constexpr int CHARACTER_FRAME = 48;
constexpr int CHARACTER_FRAMES = 4;

// The mage: a robed figure with a pointed hat and a glowing staff, in the player's colour.
Image make_mage(int color_number) {
    Color main = player_color(color_number);
    // All the clothing colours are mixed from the player's colour, so a new colour needs no other
    // change here.
    Color robe = main.lerp(Color(0.08f, 0.06f, 0.14f), 0.45);
    Color trim = main.lerp(Color::WHITE, 0.45);
    Image sheet(CHARACTER_FRAME * CHARACTER_FRAMES, CHARACTER_FRAME);
    Painter paint(sheet);
    for (int frame = 0; frame < CHARACTER_FRAMES; ++frame) {
        paint.set_origin({static_cast<float>(frame * CHARACTER_FRAME), 0.0f});
        // Bob runs 0, 1.5, 0, -1.5 and step 0, 2.5, 0, -2.5 over the frames, so the last one leads
        // smoothly back to the first.
        float bob = static_cast<float>(std::sin(frame * PI / 2.0)) * 1.5f;
        float step = frame % 2 == 0 ? 0.0f : (frame == 1 ? 2.5f : -2.5f);
        paint.ellipse({24.0f, 44.0f}, {13.0f, 3.5f}, Color(0, 0, 0, 0.35f));
        paint.glow({24.0f, 26.0f + bob}, 23, main.with_alpha(0.22f));
        // Feet under the robe, stepping in turn.
        paint.ellipse({19.0f + step, 41.0f}, {4.0f, 2.5f}, Color(0.15f, 0.1f, 0.12f));
        paint.ellipse({29.0f - step, 41.0f}, {4.0f, 2.5f}, Color(0.15f, 0.1f, 0.12f));
        // The hem follows only 0.3 of the bob, under half a pixel, while the shoulders take all of
        // it; the robe stretches a little and still covers the tops of the feet.
        paint.polygon({{17.0f, 19.0f + bob}, {31.0f, 19.0f + bob}, {37.0f, 40.0f + bob * 0.3f}, {11.0f, 40.0f + bob * 0.3f}}, robe);
        paint.capsule({12.0f, 39.0f + bob * 0.3f}, {36.0f, 39.0f + bob * 0.3f}, 2.5f, trim);
        paint.capsule({24.0f, 21.0f + bob}, {24.0f, 38.0f + bob * 0.5f}, 1.5f, trim.with_alpha(0.6f));
        paint.shade(Rect2(10, 8, 28, 34), 0.35f);
        paint.circle({24.0f, 15.0f + bob}, 6.5f, Color(0.96f, 0.86f, 0.76f));
        paint.circle({21.5f, 15.5f + bob}, 1.1f, Color(0.1f, 0.08f, 0.15f));
        paint.circle({26.5f, 15.5f + bob}, 1.1f, Color(0.1f, 0.08f, 0.15f));
        paint.ellipse({24.0f, 11.0f + bob}, {11.0f, 2.8f}, main);
        paint.polygon({{16.0f, 11.0f + bob}, {32.0f, 11.0f + bob}, {27.0f + bob * 0.6f, -0.5f + bob}}, main);
        paint.capsule({18.0f, 9.5f + bob}, {30.0f, 9.5f + bob}, 1.6f, trim);
        // The staff, its orb lit in the player's colour.
        paint.capsule({38.0f, 16.0f + bob}, {39.5f, 42.0f}, 2.4f, Color(0.45f, 0.3f, 0.18f));
        paint.glow({38.0f, 13.0f + bob}, 9, main.lerp(Color::WHITE, 0.3).with_alpha(0.8f));
        paint.circle({38.0f, 13.0f + bob}, 3.2f, main.lerp(Color::WHITE, 0.6));
    }
    return sheet;
}

// The slime: a wobbling green blob of poison, squashing and stretching as it moves.
Image make_slime() {
    constexpr int W = 48, H = 40;
    Image sheet(W * 4, H);
    Painter paint(sheet);
    Color body(0.35f, 0.85f, 0.3f, 0.92f);
    for (int frame = 0; frame < 4; ++frame) {
        paint.set_origin({static_cast<float>(frame * W), 0.0f});
        // Squash runs 0, 0.12, 0, -0.12. One radius grows as the other shrinks, so the blob seems
        // to keep its volume: 16.8 by 10.56 in frame 1, 13.2 by 13.44 in frame 3.
        float squash = static_cast<float>(std::sin(frame * PI / 2.0)) * 0.12f;
        Vec2 radii{15.0f * (1.0f + squash), 12.0f * (1.0f - squash)};
        // The centre is worked out from the height so that the underside always rests at y 36, on
        // the shadow. Frame 1 puts it at 25.44 and frame 3 at 22.56.
        Vec2 centre{24.0f, 36.0f - radii.y};
        paint.ellipse({24.0f, 36.0f}, {16.0f, 3.0f}, Color(0, 0, 0, 0.35f));
        paint.glow(centre, 22, Color(0.4f, 1.0f, 0.3f, 0.3f));
        paint.ellipse(centre, radii, body);
        paint.ellipse({centre.x, centre.y + radii.y * 0.35f}, {radii.x * 0.9f, radii.y * 0.55f}, Color(0.2f, 0.6f, 0.2f, 0.5f));
        paint.ellipse({centre.x - 6.0f, centre.y - radii.y * 0.45f}, {4.5f, 2.5f}, Color(0.9f, 1.0f, 0.85f, 0.75f));
        paint.circle({centre.x - 5.0f, centre.y - 1.0f}, 2.6f, Color(0.05f, 0.12f, 0.05f));
        paint.circle({centre.x + 5.0f, centre.y - 1.0f}, 2.6f, Color(0.05f, 0.12f, 0.05f));
        paint.circle({centre.x - 5.8f, centre.y - 1.8f}, 0.9f, Color::WHITE);
        paint.circle({centre.x + 4.2f, centre.y - 1.8f}, 0.9f, Color::WHITE);
    }
    return sheet;
}

// A shot: a hot core in a glow of its side's colour.
Image make_shot(const Color& color) {
    Image image(20, 20);
    Painter paint(image);
    // The layers go from largest to smallest, as each would hide a smaller one painted before it.
    // The glow's radius of 10 just reaches the edges of the image.
    paint.glow({10.0f, 10.0f}, 10, color.with_alpha(0.9f));
    paint.circle({10.0f, 10.0f}, 4.5f, color.lerp(Color::WHITE, 0.35));
    paint.circle({10.0f, 10.0f}, 2.5f, Color::WHITE);
    return image;
}

}  // namespace

void register_first_pictures(Pictures& pictures) {
    for (int color = 1; color <= PLAYER_COLOR_COUNT; ++color) {
        // Colour numbers start at 1, giving mage_variant_1 and so on. The number is captured by
        // value, because the function can be called after the loop variable is gone.
        pictures.add(format("mage_variant_%d", color), [color] { return make_mage(color); });
    }
    pictures.add("slime", make_slime);
    pictures.add(std::string(Pictures::BULLET), [] { return make_shot(Color(0.35f, 0.85f, 1.0f)); });
    pictures.add(std::string(Pictures::ENEMY_BULLET), [] { return make_shot(Color(1.0f, 0.3f, 0.2f)); });
}

}  // namespace qv
