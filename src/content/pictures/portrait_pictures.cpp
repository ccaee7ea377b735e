/*
 * Builds the bust portraits by crossing a table of costumes with the player colours and
 * registering one painting closure per pair. A closure makes a blank image, lays down the card,
 * runs the costume's draw function and ends with the shading pass. The draw functions keep no
 * state, and they share small helpers for shoulders, head and eyes. Later shapes cover earlier
 * ones, so the order of calls inside a costume decides what is in front. Many coordinates are
 * literal pixels on a 96 by 96 square, so a new PORTRAIT_SIZE would move the parts derived from S
 * and MID and leave the rest in place.
 */
#include "content/pictures/portrait_pictures.hpp"

#include "content/pictures/painter.hpp"
#include "content/pictures/palette.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"

namespace qv {
namespace {

constexpr float S = static_cast<float>(PORTRAIT_SIZE);
constexpr float MID = S / 2.0f;
// The head's centre; busts are drawn facing the viewer.
constexpr Vec2 HEAD{MID, 44.0f};

// INK, SKIN and CARD are fixed, while the costume functions derive other tones from the player's
// colour. CARD doubles as a cut-out colour: zombie paints with it to fake holes in the clothes.
const Color INK(0.08f, 0.07f, 0.12f);
const Color SKIN(0.96f, 0.86f, 0.76f);
const Color CARD(0.07f, 0.07f, 0.11f);

// The card: a dark tile lit from behind in the player's colour, with a thin frame.
void card(Painter& paint, const Color& main) {
    // The frame is what remains visible of this larger tile once the dark one, inset by 2.5 on
    // each side, is painted over it. The glow has to come after both, or the dark tile would hide
    // it.
    paint.rounded_rect(Rect2(0.0f, 0.0f, S, S), 12.0f, main.lerp(Color::WHITE, 0.25).with_alpha(0.9f));
    paint.rounded_rect(Rect2(2.5f, 2.5f, S - 5.0f, S - 5.0f), 10.0f, CARD);
    paint.glow({MID, 40.0f}, 46, main.with_alpha(0.35f));
}

// Shoulders from the neck line down to the card's lower edge.
void shoulders(Painter& paint, float top_width, const Color& color, float top = 66.0f) {
    // The upper edge is centred on MID and the lower corners are fixed: a top_width of 30 gives x
    // 33 to 63 above and 14 to 82 below. The lower edge is at y 93, half a pixel short of where
    // the frame begins at 93.5.
    paint.polygon({{MID - top_width / 2, top}, {MID + top_width / 2, top}, {82.0f, S - 3.0f}, {14.0f, S - 3.0f}}, color);
}

void head(Painter& paint, const Color& color, float radius = 17.0f) { paint.circle(HEAD, radius, color); }

// The eyes sit 6 pixels either side of the middle, at x 42 and 54. A costume with a smaller or
// differently placed face passes its own size and y, as summoner does.
void eyes(Painter& paint, const Color& color, float size = 2.3f, float y = 45.0f) {
    paint.circle({MID - 6.0f, y}, size, color);
    paint.circle({MID + 6.0f, y}, size, color);
}

// Runs after the costume so that it acts on the finished bust; its area is x 8 to 88 and y 4 to
// 92, which leaves the frame out.
void finish(Painter& paint) { paint.shade(Rect2(8.0f, 4.0f, S - 16.0f, S - 8.0f), 0.25f); }

void mage(Painter& paint, const Color& main) {
    Color robe = main.lerp(Color(0.08f, 0.06f, 0.14f), 0.45);
    Color trim = main.lerp(Color::WHITE, 0.45);
    shoulders(paint, 30.0f, robe);
    paint.capsule({MID, 70.0f}, {MID, S - 4.0f}, 3.0f, trim.with_alpha(0.6f));
    head(paint, SKIN);
    eyes(paint, INK);
    // The brim spans y 24.5 to 37.5 and so covers the top of the head, which starts at y 27, but
    // stops short of the eyes at 45. It must follow head(). The cone's tip is at x 60 rather than
    // 48, which makes the hat lean.
    paint.ellipse({MID, 31.0f}, {30.0f, 6.5f}, main);
    paint.polygon({{28.0f, 31.0f}, {68.0f, 31.0f}, {60.0f, 5.0f}}, main);
    paint.capsule({32.0f, 28.0f}, {64.0f, 28.0f}, 3.2f, trim);
    paint.glow({80.0f, 62.0f}, 14, main.lerp(Color::WHITE, 0.3).with_alpha(0.8f));
    paint.circle({80.0f, 62.0f}, 5.0f, main.lerp(Color::WHITE, 0.6));
}

void pyromaniac(Painter& paint, const Color& main) {
    Color suit = main.lerp(Color(0.85f, 0.45f, 0.15f), 0.55);
    Color rubber(0.2f, 0.2f, 0.22f);
    shoulders(paint, 36.0f, suit);
    paint.capsule({24.0f, 76.0f}, {34.0f, 94.0f}, 3.0f, rubber);  // the tank's hose
    head(paint, suit.lerp(Color::BLACK, 0.2), 18.0f);
    // Each lens is stacked from a dark disc, a smaller amber disc that leaves a rim of 1.9 pixels,
    // and a glow over both. The lenses stand in for eyes(), which this costume does not call.
    for (float x : {MID - 8.0f, MID + 8.0f}) {
        paint.circle({x, 43.0f}, 6.5f, rubber);
        paint.circle({x, 43.0f}, 4.6f, Color(1.0f, 0.75f, 0.3f));
        paint.glow({x, 43.0f}, 9, Color(1.0f, 0.6f, 0.2f, 0.5f));
    }
    paint.circle({MID, 56.0f}, 6.5f, rubber);
    paint.ring({MID, 56.0f}, 3.5f, 1.4f, Color(0.5f, 0.5f, 0.55f));
}

void zombie(Painter& paint, const Color& main) {
    Color skin(0.58f, 0.74f, 0.5f);
    Color rags = main.lerp(Color(0.25f, 0.22f, 0.2f), 0.6);
    shoulders(paint, 32.0f, rags);
    // Triangles in the card's own colour bite into the lower edge of the shoulders and read as
    // torn cloth. Their bases lie at y 94, one pixel below the cloth, so no strip of it is left
    // under the tears.
    for (float x : {26.0f, 40.0f, 56.0f, 70.0f}) paint.polygon({{x - 5, 94.0f}, {x + 5, 94.0f}, {x, 84.0f}}, CARD);
    head(paint, skin);
    paint.circle({MID - 6.0f, 44.0f}, 4.0f, Color(0.95f, 0.9f, 0.6f));
    paint.capsule({MID + 3.0f, 45.0f}, {MID + 9.0f, 45.0f}, 1.2f, INK);
    for (float x : {MID - 6.0f, MID, MID + 6.0f}) paint.capsule({x, 29.0f}, {x + 2.0f, 34.0f}, 1.0f, Color(0.25f, 0.3f, 0.2f));
    paint.capsule({MID - 7.0f, 54.0f}, {MID + 6.0f, 53.0f}, 1.3f, INK);
}

void cyborg(Painter& paint, const Color& main) {
    Color metal(0.62f, 0.66f, 0.72f);
    Color dark(0.3f, 0.33f, 0.4f);
    shoulders(paint, 40.0f, metal);
    paint.rounded_rect(Rect2(MID - 10.0f, 74.0f, 20.0f, 12.0f), 3.0f, dark);
    paint.glow({MID, 80.0f}, 12, main.with_alpha(0.8f));
    // A box helmet replaces head(); it runs from y 24 to 60. The visor and its glow are both
    // centred on y 42, so they need to move together.
    paint.rounded_rect(Rect2(MID - 17.0f, 24.0f, 34.0f, 36.0f), 8.0f, metal);
    paint.rounded_rect(Rect2(MID - 14.0f, 38.0f, 28.0f, 8.0f), 3.5f, main);
    paint.glow({MID, 42.0f}, 18, main.with_alpha(0.6f));
    paint.capsule({MID + 10.0f, 24.0f}, {MID + 15.0f, 10.0f}, 1.8f, dark);
    paint.circle({MID + 15.0f, 10.0f}, 2.5f, main.lerp(Color::WHITE, 0.5));
}

void hacker(Painter& paint, const Color& main) {
    Color hoodie = main.lerp(Color(0.12f, 0.12f, 0.16f), 0.55);
    shoulders(paint, 36.0f, hoodie);
    paint.capsule({MID - 6.0f, 72.0f}, {MID - 6.0f, 86.0f}, 1.5f, hoodie.lerp(Color::WHITE, 0.3));
    paint.capsule({MID + 6.0f, 72.0f}, {MID + 6.0f, 86.0f}, 1.5f, hoodie.lerp(Color::WHITE, 0.3));
    paint.circle({MID, 42.0f}, 23.0f, hoodie);
    // The dark face is 4 pixels lower than the hood's centre and 8 smaller in radius, so the hood
    // shows 12 pixels deep above the face and 4 below it.
    paint.circle({MID, 46.0f}, 15.0f, Color(0.1f, 0.1f, 0.13f));
    paint.rounded_rect(Rect2(MID - 11.0f, 42.0f, 22.0f, 6.0f), 3.0f, main.lerp(Color::WHITE, 0.3));
    paint.glow({MID, 45.0f}, 20, main.with_alpha(0.5f));
}

void summoner(Painter& paint, const Color& main) {
    Color robe = main.lerp(Color(0.1f, 0.05f, 0.2f), 0.5);
    Color trim = main.lerp(Color::WHITE, 0.4);
    shoulders(paint, 28.0f, robe);
    paint.ring({MID, 80.0f}, 5.0f, 1.8f, trim);
    // The pointed hood goes behind the face. At the head's centre, y 44, the triangle is about 15
    // pixels wide to either side, just enough to surround a head of radius 14; the default radius
    // of 17 would stick out.
    paint.polygon({{24.0f, 66.0f}, {72.0f, 66.0f}, {MID, 6.0f}}, robe);
    head(paint, SKIN, 14.0f);
    eyes(paint, INK, 2.0f, 47.0f);
    for (float side : {-1.0f, 1.0f}) {
        Vec2 orb{MID + side * 34.0f, 50.0f};
        paint.glow(orb, 14, main.with_alpha(0.7f));
        paint.circle(orb, 4.5f, main.lerp(Color::WHITE, 0.6));
    }
}

void bomber(Painter& paint, const Color& main) {
    Color suit = main.lerp(Color(0.35f, 0.3f, 0.25f), 0.5);
    shoulders(paint, 36.0f, suit);
    paint.capsule({22.0f, 78.0f}, {72.0f, 92.0f}, 4.0f, Color(0.25f, 0.2f, 0.15f));  // the strap
    paint.circle({18.0f, 72.0f}, 11.0f, Color(0.15f, 0.15f, 0.18f));
    paint.capsule({14.0f, 62.0f}, {10.0f, 55.0f}, 1.6f, Color(0.6f, 0.5f, 0.3f));
    paint.glow({10.0f, 54.0f}, 10, Color(1.0f, 0.6f, 0.2f, 0.9f));
    head(paint, SKIN);
    // The helmet reaches from x 29 to 67 and down to y 46, over the place where the eyes would be.
    // The goggles are therefore painted after it, and eyes() is not called.
    paint.ellipse({MID, 34.0f}, {19.0f, 12.0f}, main);
    paint.capsule({30.0f, 41.0f}, {66.0f, 41.0f}, 2.0f, INK);
    for (float x : {MID - 7.5f, MID + 7.5f}) {
        paint.circle({x, 43.0f}, 5.5f, INK);
        paint.circle({x, 43.0f}, 3.8f, Color(0.6f, 0.85f, 1.0f));
    }
}

void knight(Painter& paint, const Color& main) {
    Color steel(0.72f, 0.75f, 0.8f);
    Color dark(0.38f, 0.4f, 0.46f);
    shoulders(paint, 42.0f, steel);
    paint.polygon({{MID - 13.0f, 70.0f}, {MID + 13.0f, 70.0f}, {MID, 94.0f}}, main);
    // The helm takes the place of head(), and the slit and the ridge are drawn on top of it. The
    // plume comes last so that its root overlaps the helm's upper edge.
    paint.rounded_rect(Rect2(MID - 17.0f, 24.0f, 34.0f, 38.0f), 11.0f, steel);
    paint.capsule({MID - 11.0f, 42.0f}, {MID + 11.0f, 42.0f}, 2.4f, INK);
    paint.capsule({MID, 25.0f}, {MID, 60.0f}, 1.4f, dark);
    paint.polygon({{MID, 25.0f}, {MID + 8.0f, 6.0f}, {MID + 22.0f, 10.0f}, {MID + 10.0f, 26.0f}}, main);
}

void condamned(Painter& paint, const Color& main) {
    Color light(0.9f, 0.88f, 0.8f);
    Color stripe = main.lerp(INK, 0.5);
    shoulders(paint, 34.0f, light);
    for (float y : {72.0f, 80.0f, 88.0f}) paint.capsule({22.0f, y}, {74.0f, y}, 2.2f, stripe);
    head(paint, SKIN);
    eyes(paint, INK);
    paint.ellipse({MID, 31.0f}, {15.0f, 6.0f}, Color(0.35f, 0.25f, 0.2f));
    paint.capsule({MID - 4.0f, 54.0f}, {MID + 4.0f, 54.0f}, 1.2f, INK);
    // The shackle's chain across the card.
    for (int i = 0; i < 5; ++i) paint.ring({20.0f + i * 14.0f, 92.0f}, 3.2f, 1.4f, Color(0.6f, 0.62f, 0.66f));
}

void cultist(Painter& paint, const Color& main) {
    Color robe(0.16f, 0.12f, 0.2f);
    shoulders(paint, 30.0f, robe);
    paint.capsule({MID, 70.0f}, {MID, 94.0f}, 3.0f, main.with_alpha(0.7f));
    paint.polygon({{24.0f, 68.0f}, {72.0f, 68.0f}, {MID, 4.0f}}, robe);
    // The hood's opening is a near-black disc. The glow and then the eyes go over it in the
    // player's colour, both centred on y 46, so a face is suggested without any skin.
    paint.circle({MID, 46.0f}, 12.0f, Color(0.04f, 0.03f, 0.06f));
    paint.glow({MID, 46.0f}, 20, main.with_alpha(0.55f));
    eyes(paint, main.lerp(Color::WHITE, 0.5), 2.5f, 46.0f);
    paint.glow({MID, 78.0f}, 10, main.with_alpha(0.8f));
    paint.circle({MID, 78.0f}, 3.5f, main.lerp(Color::WHITE, 0.5));
}

void vampire(Painter& paint, const Color& main) {
    Color cape(0.08f, 0.06f, 0.1f);
    Color lining = main.lerp(Color(0.6f, 0.0f, 0.1f), 0.5);
    shoulders(paint, 50.0f, cape, 64.0f);
    // From here the layers go from back to front: lining, shirt, collar, collar lining, face. The
    // collar shapes dip to a notch in the middle and would cover the face if they were painted
    // after head().
    paint.polygon({{MID - 14.0f, 68.0f}, {MID + 14.0f, 68.0f}, {MID + 18.0f, 94.0f}, {MID - 18.0f, 94.0f}}, lining);
    paint.polygon({{MID - 7.0f, 68.0f}, {MID + 7.0f, 68.0f}, {MID + 8.0f, 94.0f}, {MID - 8.0f, 94.0f}}, Color(0.9f, 0.9f, 0.92f));
    // The high collar behind the head.
    paint.polygon({{16.0f, 70.0f}, {24.0f, 26.0f}, {MID, 56.0f}, {72.0f, 26.0f}, {80.0f, 70.0f}}, cape);
    paint.polygon({{22.0f, 66.0f}, {27.0f, 34.0f}, {MID, 58.0f}, {69.0f, 34.0f}, {74.0f, 66.0f}}, lining);
    head(paint, Color(0.9f, 0.9f, 0.95f));
    // The hair is a chevron, 9 pixels deep in the middle (y 24 to 33) and running out to points at
    // the temples.
    paint.polygon({{31.0f, 38.0f}, {MID, 24.0f}, {65.0f, 38.0f}, {MID, 33.0f}}, INK);
    eyes(paint, Color(0.85f, 0.1f, 0.15f));
    paint.polygon({{MID - 4.0f, 54.0f}, {MID - 2.0f, 54.0f}, {MID - 3.0f, 58.0f}}, Color::WHITE);
    paint.polygon({{MID + 2.0f, 54.0f}, {MID + 4.0f, 54.0f}, {MID + 3.0f, 58.0f}}, Color::WHITE);
}

void skeleton(Painter& paint, const Color& main) {
    Color bone(0.92f, 0.9f, 0.82f);
    paint.capsule({MID, 62.0f}, {MID, 94.0f}, 3.5f, bone);
    paint.capsule({22.0f, 70.0f}, {74.0f, 70.0f}, 3.0f, bone);  // collarbones
    // The ribs get shorter going down: y 78, 85 and 92 with half-widths 20, 17 and 14. There is no
    // call to shoulders(), so the card shows between the bones.
    for (int i = 0; i < 3; ++i) {
        float y = 78.0f + i * 7.0f;
        float w = 20.0f - i * 3.0f;
        paint.capsule({MID - w, y}, {MID + w, y}, 2.4f, bone);
    }
    head(paint, bone, 18.0f);
    paint.rounded_rect(Rect2(MID - 9.0f, 54.0f, 18.0f, 9.0f), 3.0f, bone);
    for (float x : {MID - 7.0f, MID + 7.0f}) {
        paint.circle({x, 44.0f}, 5.0f, INK);
        // This glow inside the sockets is the one place where the player's colour enters the
        // skeleton, so without it the colours would differ by their card alone.
        paint.glow({x, 44.0f}, 7, main.with_alpha(0.9f));
    }
    paint.polygon({{MID - 2.0f, 52.0f}, {MID + 2.0f, 52.0f}, {MID, 48.0f}}, INK);
    for (float x : {MID - 5.0f, MID, MID + 5.0f}) paint.capsule({x, 56.0f}, {x, 61.0f}, 0.9f, INK);
}

void banker(Painter& paint, const Color& main) {
    Color suit(0.15f, 0.15f, 0.2f);
    Color gold(1.0f, 0.8f, 0.3f);
    shoulders(paint, 38.0f, suit);
    paint.polygon({{MID - 9.0f, 66.0f}, {MID + 9.0f, 66.0f}, {MID, 86.0f}}, Color::WHITE);
    paint.polygon({{MID - 3.0f, 68.0f}, {MID + 3.0f, 68.0f}, {MID + 2.0f, 92.0f}, {MID - 2.0f, 92.0f}}, main);
    head(paint, SKIN);
    eyes(paint, INK);
    // The monocle shares its centre, x 54 and y 45, with the right eye from eyes(); moving one
    // means moving the other.
    paint.ring({MID + 6.0f, 45.0f}, 5.0f, 1.4f, gold);
    paint.glow({MID + 6.0f, 45.0f}, 8, gold.with_alpha(0.35f));
    paint.capsule({MID - 9.0f, 53.0f}, {MID + 9.0f, 53.0f}, 2.4f, Color(0.45f, 0.3f, 0.2f));
    paint.ellipse({MID, 30.0f}, {22.0f, 4.5f}, suit);
    paint.rounded_rect(Rect2(MID - 13.0f, 6.0f, 26.0f, 24.0f), 2.0f, suit);
    paint.rounded_rect(Rect2(MID - 13.0f, 21.0f, 26.0f, 5.0f), 1.0f, main);
}

// Ties a costume's name to the function that paints it. The name becomes part of the registered
// picture name, so renaming a row changes the key by which the portrait is found.
struct PortraitRow {
    const char* costume;
    void (*draw)(Painter&, const Color&);
};

constexpr PortraitRow PORTRAITS[] = {
    {"mage", mage},         {"zombie", zombie},     {"cyborg", cyborg},   {"hacker", hacker},
    {"summoner", summoner}, {"bomber", bomber},     {"knight", knight},   {"condamned", condamned},
    {"cultist", cultist},   {"vampire", vampire},   {"skeleton", skeleton}, {"pyromaniac", pyromaniac},
    {"banker", banker},
};

}  // namespace

// For "mage" and 3 the result is "portrait_mage_3". Neither argument is checked, so a name can be
// built for a portrait that was never registered.
std::string portrait_picture_name(std::string_view costume, int color_number) {
    return format("portrait_%s_%d", costume, color_number);
}

void register_portrait_pictures(Pictures& pictures) {
    for (const PortraitRow& row : PORTRAITS) {
        for (int color = 1; color <= PLAYER_COLOR_COUNT; ++color) {
            // The function pointer and the colour number are captured by value, so the closure
            // holds no reference to the loop's variables and does not depend on when it is run.
            // Colours count from 1, as player_color receives them here.
            auto draw = row.draw;
            pictures.add(portrait_picture_name(row.costume, color), [draw, color] {
                Image image(PORTRAIT_SIZE, PORTRAIT_SIZE);
                Painter paint(image);
                Color main = player_color(color);
                card(paint, main);
                draw(paint, main);
                finish(paint);
                return image;
            });
        }
    }
}

}  // namespace qv
