/*
 * Draws the player costumes and held weapons from simple shapes and registers a maker for each. A
 * costume is a function that paints one frame from a pose and the player's colour; the sheet
 * builder calls it once per frame, moving the painter's origin along so the function can work in
 * coordinates of a single frame. Costumes paint from back to front: floor shadow, glow and feet,
 * then the body, and in most cases a shading pass before the head, so the face stays evenly lit.
 * Weapons are single images in fixed colours, with no pose and no player colour.
 */
#include "content/pictures/player_pictures.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/pictures/painter.hpp"
#include "content/pictures/palette.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/core/math.hpp"

namespace qv {
namespace {

// Sheets as the mage's: four walking frames of 48 x 48, feet at the bottom, facing right.
constexpr int FRAME = 48;
// The walk is one full sine cycle at a quarter turn per frame, so this count and the formula in
// pose_of belong together.
constexpr int FRAMES = 4;

const Color INK(0.08f, 0.07f, 0.12f);
const Color SKIN(0.96f, 0.86f, 0.76f);
// Translucent, so the floor shows through the shadow.
const Color SHADOW(0.0f, 0.0f, 0.0f, 0.35f);

// What changes from one frame of the walk to the next.
struct Pose {
    float bob;   // the body rises and falls
    float step;  // the feet swap
};

// Both values are in pixels, and y grows downwards, so a positive bob lowers the body. Frames 0 to
// 3 give a bob of about 0, 1.5, 0 and -1.5, with steps of 0, 2.5, 0 and -2.5: the feet stand at
// rest in the even frames and move in the odd ones.
Pose pose_of(int frame) {
    float bob = static_cast<float>(std::sin(frame * PI / 2.0)) * 1.5f;
    float step = frame % 2 == 0 ? 0.0f : (frame == 1 ? 2.5f : -2.5f);
    return {bob, step};
}

using Drawer = std::function<void(Painter&, const Pose&, const Color& main)>;

// The colour number is 1 to 5; player_color clamps others to the nearest end.
Image sheet(int color_number, const Drawer& draw) {
    Image image(FRAME * FRAMES, FRAME);
    Painter paint(image);
    Color main = player_color(color_number);
    for (int frame = 0; frame < FRAMES; ++frame) {
        // Frame 2 starts at x = 96. The painter clips to the sheet and not to the frame, so a
        // costume has to stay between x = 0 and x = 48 or it spills into its neighbour.
        paint.set_origin({static_cast<float>(frame * FRAME), 0.0f});
        draw(paint, pose_of(frame), main);
    }
    return image;
}

// Shared parts.

void ground(Painter& paint, const Pose& pose, const Color& main, const Color& feet) {
    // Called first by the costumes that use it, so that the body covers the glow and the tops of
    // the feet. The shadow and the feet ignore the bob: they stay on the floor while the body
    // moves above them.
    paint.ellipse({24.0f, 44.0f}, {13.0f, 3.5f}, SHADOW);
    paint.glow({24.0f, 26.0f + pose.bob}, 23, main.with_alpha(0.22f));
    // The feet move in opposite directions: at a step of 2.5 they stand at x = 21.5 and 26.5,
    // close together, and at -2.5 at 16.5 and 31.5, wide apart.
    paint.ellipse({19.0f + pose.step, 41.0f}, {4.0f, 2.5f}, feet);
    paint.ellipse({29.0f - pose.step, 41.0f}, {4.0f, 2.5f}, feet);
}

// A body from the shoulders (width at top) to the hem (width at bottom).
void torso(Painter& paint, const Pose& pose, float top_width, float bottom_width, float top, float bottom,
           const Color& color) {
    // The shoulders take the whole bob and the hem 0.3 of it, so a bob of 1.5 moves the hem by
    // only 0.45 and the body squashes and stretches instead of sliding. Parts fixed to the body
    // pick a factor in between to follow it.
    float b = pose.bob;
    paint.polygon({{24.0f - top_width / 2, top + b},
                   {24.0f + top_width / 2, top + b},
                   {24.0f + bottom_width / 2, bottom + b * 0.3f},
                   {24.0f - bottom_width / 2, bottom + b * 0.3f}},
                  color);
}

// The centre is at x = 24, the middle of the frame; hats, hoods and masks are placed around this
// point by hand and do not follow a change of it.
void head(Painter& paint, const Pose& pose, const Color& skin, float radius = 6.5f) {
    paint.circle({24.0f, 15.0f + pose.bob}, radius, skin);
}

// Placed 2.5 pixels either side of the middle. The banker's monocle repeats the right eye's
// position, so moving the defaults here means moving it too.
void eyes(Painter& paint, const Pose& pose, const Color& color, float size = 1.1f, float y = 15.5f) {
    paint.circle({21.5f, y + pose.bob}, size, color);
    paint.circle({26.5f, y + pose.bob}, size, color);
}

void arm(Painter& paint, const Pose& pose, float x, const Color& color) {
    // The shoulder end follows the body fully and the hand half as much, which gives the arm a
    // slight swing. x is the shoulder; the hand hangs one pixel further right.
    paint.capsule({x, 21.0f + pose.bob}, {x + 1.0f, 31.0f + pose.bob * 0.5f}, 2.2f, color);
}

// The costumes.

void zombie(Painter& paint, const Pose& pose, const Color& main) {
    Color skin(0.58f, 0.74f, 0.5f);
    // Mixing 60 percent towards brown keeps the player's hue readable: azure (0.25, 0.6, 1.0)
    // becomes about (0.25, 0.37, 0.52).
    Color rags = main.lerp(Color(0.25f, 0.22f, 0.2f), 0.6);
    ground(paint, pose, main, Color(0.2f, 0.18f, 0.15f));
    torso(paint, pose, 14.0f, 20.0f, 20.0f, 38.0f, rags);
    // A torn hem.
    for (int i = 0; i < 4; ++i) {
        // Four teeth, each 5 wide, from x = 15 to x = 35. They begin one pixel above the torso's
        // lower edge so no gap opens, and move with its factor of 0.3, while the tips stay put.
        float x = 15.0f + i * 5.0f;
        paint.polygon({{x, 37.0f + pose.bob * 0.3f}, {x + 5.0f, 37.0f + pose.bob * 0.3f}, {x + 2.5f, 40.5f}}, rags);
    }
    paint.capsule({15.0f, 24.0f + pose.bob}, {33.0f, 23.0f + pose.bob}, 2.2f, skin);  // arms held out
    // Shades what is painted so far, the outstretched arms included. The head comes after and
    // keeps its flat colour.
    paint.shade(Rect2(12, 8, 26, 34), 0.3f);
    head(paint, pose, skin);
    // The eyes differ on purpose of the drawing: a round pale one on the left and a thin dark slit
    // on the right.
    paint.circle({21.5f, 15.0f + pose.bob}, 1.6f, Color(0.95f, 0.9f, 0.6f));
    paint.capsule({25.5f, 15.5f + pose.bob}, {27.5f, 15.5f + pose.bob}, 0.5f, INK);
    for (float x : {21.0f, 23.0f, 25.0f}) {
        // Strokes thinner than a pixel come out faint: at a width of 0.4 the distance is at best
        // -0.2, which covers 0.7 of a pixel.
        paint.capsule({x, 10.0f + pose.bob}, {x + 1.0f, 12.0f + pose.bob}, 0.4f, Color(0.25f, 0.3f, 0.2f));
    }
    paint.capsule({21.0f, 19.0f + pose.bob}, {26.0f, 18.5f + pose.bob}, 0.5f, INK);
}

void cyborg(Painter& paint, const Pose& pose, const Color& main) {
    Color metal(0.62f, 0.66f, 0.72f);
    Color dark(0.3f, 0.33f, 0.4f);
    ground(paint, pose, main, dark);
    torso(paint, pose, 18.0f, 16.0f, 20.0f, 38.0f, metal);
    // The chest panel, its glow and the bright core share the centre (24, 27.5) and the full bob,
    // so they move as one. The core goes on last to stay crisp over the glow.
    paint.rounded_rect(Rect2(19.0f, 24.0f + pose.bob, 10.0f, 7.0f), 1.5f, dark);
    paint.glow({24.0f, 27.5f + pose.bob}, 6, main.with_alpha(0.8f));
    paint.circle({24.0f, 27.5f + pose.bob}, 1.6f, main.lerp(Color::WHITE, 0.5));
    arm(paint, pose, 14.0f, dark);
    arm(paint, pose, 33.0f, dark);
    paint.shade(Rect2(12, 8, 26, 34), 0.35f);
    // A square head in place of the shared round one, drawn after the shading like the other
    // heads.
    paint.rounded_rect(Rect2(17.5f, 8.5f + pose.bob, 13.0f, 12.0f), 3.0f, metal);
    // The visor strip carries the player's colour at full strength; the glow after it spreads the
    // light over the metal around it.
    paint.rounded_rect(Rect2(18.5f, 13.0f + pose.bob, 11.0f, 3.5f), 1.5f, main);
    paint.glow({24.0f, 14.7f + pose.bob}, 7, main.with_alpha(0.6f));
    paint.capsule({28.0f, 8.5f + pose.bob}, {30.0f, 3.0f + pose.bob}, 0.7f, dark);
    // The tip is the highest point of this costume: in frame 3 its centre rises to y = 1.5, and
    // with a radius of 1.3 it stays just inside the frame.
    paint.circle({30.0f, 3.0f + pose.bob}, 1.3f, main.lerp(Color::WHITE, 0.4));
}

void hacker(Painter& paint, const Pose& pose, const Color& main) {
    Color hoodie = main.lerp(Color(0.12f, 0.12f, 0.16f), 0.55);
    ground(paint, pose, main, INK);
    torso(paint, pose, 16.0f, 20.0f, 19.0f, 38.0f, hoodie);
    // The pocket's edge is the hoodie's own colour darkened, so it follows the player's colour.
    paint.capsule({20.0f, 30.0f + pose.bob}, {28.0f, 30.0f + pose.bob}, 1.5f, hoodie.lerp(Color::BLACK, 0.3));
    arm(paint, pose, 14.0f, hoodie);
    arm(paint, pose, 33.0f, hoodie);
    paint.shade(Rect2(12, 8, 26, 34), 0.3f);
    // The hood, its face in shadow, lit by a screen's glow.
    paint.circle({24.0f, 14.5f + pose.bob}, 8.5f, hoodie);
    // The dark face is 2.7 smaller in radius than the hood, which leaves a rim of cloth. It sits
    // half a pixel to the right, the way the figure faces, so the rim is thinner on that side.
    paint.circle({24.5f, 15.5f + pose.bob}, 5.8f, Color(0.1f, 0.1f, 0.13f));
    paint.rounded_rect(Rect2(20.0f, 14.0f + pose.bob, 9.0f, 2.6f), 1.2f, main.lerp(Color::WHITE, 0.3));
    // Drawn last, so the screen's light falls on the hood's rim as well as the face.
    paint.glow({24.5f, 15.3f + pose.bob}, 8, main.with_alpha(0.5f));
}

void summoner(Painter& paint, const Pose& pose, const Color& main) {
    Color robe = main.lerp(Color(0.1f, 0.05f, 0.2f), 0.5);
    Color trim = main.lerp(Color::WHITE, 0.4);
    ground(paint, pose, main, INK);
    // The robe flares from 12 to 28 and reaches down to 40, which hides much of the feet. There
    // are no arms.
    torso(paint, pose, 12.0f, 28.0f, 19.0f, 40.0f, robe);
    // The rings move with 0.6 of the bob, between the shoulders' full movement and the hem's 0.3,
    // so they seem sewn to the cloth.
    for (float y : {27.0f, 33.0f}) paint.ring({24.0f, y + pose.bob * 0.6f}, 2.0f, 0.8f, trim);
    paint.shade(Rect2(10, 8, 28, 34), 0.35f);
    // The hood's peak goes behind the head: drawn after it, the triangle would cover the face.
    paint.polygon({{16.0f, 19.0f + pose.bob}, {32.0f, 19.0f + pose.bob}, {24.0f, 4.0f + pose.bob}}, robe);
    head(paint, pose, SKIN, 5.5f);
    eyes(paint, pose, INK);
    // Orbs that float beside the summoner.
    for (float side : {-1.0f, 1.0f}) {
        // The sign of side also flips the bob, so one orb rises as the other sinks: in frame 1 the
        // left one is at y = 21.5 and the right one at 18.5.
        Vec2 orb{24.0f + side * 15.0f, 20.0f - pose.bob * side};
        paint.glow(orb, 6, main.with_alpha(0.7f));
        paint.circle(orb, 2.0f, main.lerp(Color::WHITE, 0.6));
    }
}

void bomber(Painter& paint, const Pose& pose, const Color& main) {
    Color suit = main.lerp(Color(0.35f, 0.3f, 0.25f), 0.5);
    ground(paint, pose, main, INK);
    // The bomb on the back, its fuse lit.
    paint.circle({15.0f, 25.0f + pose.bob}, 6.0f, Color(0.15f, 0.15f, 0.18f));
    // The fuse and its spark keep their own colours for all players; the helmet and the suit show
    // whose bomber it is.
    paint.capsule({13.0f, 19.0f + pose.bob}, {11.0f, 16.0f + pose.bob}, 0.8f, Color(0.6f, 0.5f, 0.3f));
    paint.glow({11.0f, 15.5f + pose.bob}, 5, Color(1.0f, 0.6f, 0.2f, 0.9f));
    // Painted over the bomb, which spans x = 9 to x = 21, so only its left part shows behind the
    // back. That side gets no arm.
    torso(paint, pose, 16.0f, 20.0f, 20.0f, 38.0f, suit);
    paint.capsule({16.0f, 30.0f + pose.bob}, {32.0f, 30.0f + pose.bob}, 1.8f, Color(0.25f, 0.2f, 0.15f));
    arm(paint, pose, 33.0f, suit);
    paint.shade(Rect2(10, 8, 28, 34), 0.3f);
    head(paint, pose, SKIN);
    // The helmet covers the upper half of the head, and the dark strap below hides the seam where
    // the two meet.
    paint.ellipse({24.0f, 11.5f + pose.bob}, {8.0f, 5.5f}, main);
    paint.capsule({16.5f, 14.0f + pose.bob}, {31.5f, 14.0f + pose.bob}, 1.0f, INK);
    for (float x : {21.0f, 27.0f}) {
        // A dark disc with a smaller one on top makes a goggle: radii of 2.6 and 1.7 leave a rim
        // of 0.9.
        paint.circle({x, 14.5f + pose.bob}, 2.6f, INK);
        paint.circle({x, 14.5f + pose.bob}, 1.7f, Color(0.6f, 0.85f, 1.0f));
    }
}

void knight(Painter& paint, const Pose& pose, const Color& main) {
    Color steel(0.72f, 0.75f, 0.8f);
    Color dark(0.38f, 0.4f, 0.46f);
    ground(paint, pose, main, dark);
    // Top and bottom are equally wide, which gives a stiff breastplate where the other costumes
    // have cloth.
    torso(paint, pose, 18.0f, 18.0f, 20.0f, 37.0f, steel);
    paint.polygon({{19.0f, 22.0f + pose.bob}, {29.0f, 22.0f + pose.bob}, {24.0f, 34.0f + pose.bob}}, main);  // tabard
    arm(paint, pose, 14.0f, dark);
    arm(paint, pose, 33.0f, dark);
    // The area starts higher than for most costumes, at y = 4. The gradient spans the given area,
    // so this also moves the point where light turns to dark.
    paint.shade(Rect2(12, 4, 26, 38), 0.4f);
    paint.rounded_rect(Rect2(17.0f, 7.0f + pose.bob, 14.0f, 14.0f), 5.0f, steel);
    paint.capsule({19.5f, 14.5f + pose.bob}, {28.5f, 14.5f + pose.bob}, 1.0f, INK);  // visor slit
    // The ridge comes after the visor slit and crosses it, which splits the slit in two.
    paint.capsule({24.0f, 7.0f + pose.bob}, {24.0f, 20.0f + pose.bob}, 0.6f, dark);
    // The plume.
    paint.polygon({{24.0f, 7.5f + pose.bob}, {27.0f, 1.0f + pose.bob}, {33.0f, 3.0f + pose.bob}, {28.0f, 8.0f + pose.bob}}, main);
}

void condamned(Painter& paint, const Pose& pose, const Color& main) {
    Color light(0.9f, 0.88f, 0.8f);
    // Half ink, so the stripes stay dark against the pale cloth for each of the player colours.
    Color stripe = main.lerp(INK, 0.5);
    ground(paint, pose, main, INK);
    torso(paint, pose, 16.0f, 18.0f, 20.0f, 38.0f, light);
    for (int i = 0; i < 4; ++i) {
        // The factor drops from 1 for the top stripe to 0.4 for the lowest, close to the way the
        // torso itself deforms. In frame 1 the stripes at 23 and 35 move to 24.5 and 35.6.
        float y = 23.0f + i * 4.0f + pose.bob * (1.0f - i * 0.2f);
        paint.capsule({17.0f, y}, {31.0f, y}, 0.9f, stripe);
    }
    arm(paint, pose, 14.0f, light);
    arm(paint, pose, 33.0f, light);
    paint.shade(Rect2(12, 8, 26, 34), 0.3f);
    head(paint, pose, SKIN);
    eyes(paint, pose, INK);
    // Hair: a flat ellipse over the top of the head, so it has to come after it.
    paint.ellipse({24.0f, 10.0f + pose.bob}, {6.5f, 2.5f}, Color(0.35f, 0.25f, 0.2f));
    // A chain between the ankles.
    for (int i = 0; i < 4; ++i) {
        // The links are spread evenly between the ankles: the first is at 19.5 + step and the last
        // works out to 29.5 - step. In frame 1 they run from x = 22 to 27, in frame 3 from 17 to
        // 32, so the chain tightens and slackens with the walk.
        paint.ring({19.5f + pose.step + i * (10.0f - 2.0f * pose.step) / 3.0f, 42.0f}, 1.3f, 0.6f, Color(0.6f, 0.62f, 0.66f));
    }
}

void cultist(Painter& paint, const Pose& pose, const Color& main) {
    Color robe(0.16f, 0.12f, 0.2f);
    ground(paint, pose, main, INK);
    torso(paint, pose, 14.0f, 26.0f, 18.0f, 40.0f, robe);
    // The ends use the same bob factors as the robe's top and hem, so the stripe stays in place on
    // the cloth.
    paint.capsule({24.0f, 21.0f + pose.bob}, {24.0f, 39.0f + pose.bob * 0.3f}, 1.5f, main.with_alpha(0.7f));
    // Comes before the hood, whose near-black face and lit eyes would otherwise be changed by it.
    paint.shade(Rect2(10, 4, 28, 38), 0.3f);
    // A pointed hood hiding all but the eyes.
    paint.polygon({{15.5f, 21.0f + pose.bob}, {32.5f, 21.0f + pose.bob}, {24.0f, 2.0f + pose.bob}}, robe);
    paint.circle({24.0f, 15.0f + pose.bob}, 5.0f, Color(0.04f, 0.03f, 0.06f));
    paint.glow({24.0f, 15.0f + pose.bob}, 8, main.with_alpha(0.55f));
    // Painted over the glow, so the eyes stay sharp points in a soft light. Only the size differs
    // from the default; the height is the shared one.
    eyes(paint, pose, main.lerp(Color::WHITE, 0.5), 1.2f);
    // An amulet on the chest, made the same way: a glow first, then a small bright disc.
    paint.glow({24.0f, 26.0f + pose.bob}, 5, main.with_alpha(0.8f));
    paint.circle({24.0f, 26.0f + pose.bob}, 1.8f, main.lerp(Color::WHITE, 0.5));
}

void vampire(Painter& paint, const Pose& pose, const Color& main) {
    Color cape(0.08f, 0.06f, 0.1f);
    Color lining = main.lerp(Color(0.6f, 0.0f, 0.1f), 0.5);
    ground(paint, pose, main, INK);
    // Three bodies, each narrower than the one before, painted back to front: the cape, its lining
    // and the shirt. In another order the wider cape would hide the rest.
    torso(paint, pose, 22.0f, 30.0f, 18.0f, 40.0f, cape);
    torso(paint, pose, 12.0f, 14.0f, 20.0f, 38.0f, lining);
    torso(paint, pose, 8.0f, 8.0f, 20.0f, 36.0f, Color(0.9f, 0.9f, 0.92f));
    paint.shade(Rect2(8, 6, 32, 36), 0.3f);
    // The high collar behind the head.
    paint.polygon({{14.0f, 21.0f + pose.bob}, {17.0f, 9.0f + pose.bob}, {24.0f, 18.0f + pose.bob}, {31.0f, 9.0f + pose.bob},
                   {34.0f, 21.0f + pose.bob}},
                  cape);
    // Covers the notch in the middle of the collar, so just the collar's two points show beside
    // the face.
    head(paint, pose, Color(0.9f, 0.9f, 0.95f));
    paint.polygon({{17.5f, 12.5f + pose.bob}, {24.0f, 7.5f + pose.bob}, {30.5f, 12.5f + pose.bob}, {24.0f, 11.0f + pose.bob}},
                  INK);  // swept hair with a widow's peak
    eyes(paint, pose, Color(0.85f, 0.1f, 0.15f));
    // The fangs are less than a pixel wide, so they never reach full cover: at the middle of one
    // the nearest edge is about 0.3 away, which gives roughly 0.8.
    paint.polygon({{22.5f, 19.0f + pose.bob}, {23.3f, 19.0f + pose.bob}, {22.9f, 20.5f + pose.bob}}, Color::WHITE);
    paint.polygon({{24.7f, 19.0f + pose.bob}, {25.5f, 19.0f + pose.bob}, {25.1f, 20.5f + pose.bob}}, Color::WHITE);
}

void skeleton(Painter& paint, const Pose& pose, const Color& main) {
    Color bone(0.92f, 0.9f, 0.82f);
    // No shading pass here: the bones are thin strokes with gaps between them, drawn in one flat
    // colour.
    ground(paint, pose, main, bone.lerp(INK, 0.4));
    paint.capsule({24.0f, 20.0f + pose.bob}, {24.0f, 34.0f + pose.bob * 0.5f}, 1.3f, bone);  // spine
    for (int i = 0; i < 3; ++i) {
        float y = 23.0f + i * 3.2f + pose.bob;
        // Half the width of a rib: 6.5, 5.5, then 4.5, so the cage narrows downwards.
        float w = 6.5f - i;
        paint.capsule({24.0f - w, y}, {24.0f + w, y}, 0.9f, bone);
    }
    paint.ellipse({24.0f, 35.0f + pose.bob * 0.4f}, {5.5f, 2.5f}, bone);  // pelvis
    // The hips stay fixed and the lower ends use the same x as the feet in ground, so the legs
    // stay joined to them at each step.
    paint.capsule({20.0f, 36.0f}, {19.0f + pose.step, 40.5f}, 1.0f, bone);
    paint.capsule({28.0f, 36.0f}, {29.0f - pose.step, 40.5f}, 1.0f, bone);
    // The arms sit closer to the middle than on the clothed figures, as there is no torso to hang
    // beside.
    arm(paint, pose, 16.0f, bone);
    arm(paint, pose, 31.0f, bone);
    head(paint, pose, bone, 6.8f);
    paint.rounded_rect(Rect2(20.5f, 18.0f + pose.bob, 7.0f, 4.0f), 1.5f, bone);  // jaw
    for (float x : {21.5f, 26.5f}) {
        paint.circle({x, 15.0f + pose.bob}, 2.0f, INK);
        // The light in the sockets and the glow behind the body are the only places where the
        // player's colour shows.
        paint.glow({x, 15.0f + pose.bob}, 3, main.with_alpha(0.9f));
    }
    paint.capsule({22.0f, 20.0f + pose.bob}, {26.0f, 20.0f + pose.bob}, 0.4f, INK);
}

void pyromaniac(Painter& paint, const Pose& pose, const Color& main) {
    Color suit = main.lerp(Color(0.85f, 0.45f, 0.15f), 0.55);
    Color rubber(0.2f, 0.2f, 0.22f);
    ground(paint, pose, main, rubber);
    // The fuel tank on the back.
    paint.rounded_rect(Rect2(9.0f, 19.0f + pose.bob, 7.0f, 15.0f), 3.0f, Color(0.75f, 0.2f, 0.15f));
    // A thin translucent streak on the tank, a highlight that makes it look round.
    paint.capsule({12.5f, 20.0f + pose.bob}, {12.5f, 33.0f + pose.bob}, 0.7f, Color(1.0f, 0.55f, 0.4f, 0.6f));
    // Painted over the tank, which spans x = 9 to x = 16, so the body overlaps its right edge. As
    // with the bomber, the side with the load gets no arm.
    torso(paint, pose, 16.0f, 19.0f, 20.0f, 38.0f, suit);
    paint.capsule({16.0f, 31.0f + pose.bob}, {32.0f, 31.0f + pose.bob}, 1.4f, rubber);
    arm(paint, pose, 33.0f, suit);
    paint.shade(Rect2(8, 8, 30, 34), 0.3f);
    // The shared head in a darker shade of the suit: it reads as a hood, and no skin is visible.
    head(paint, pose, suit.lerp(Color::BLACK, 0.2));
    // A gas mask: round lenses and a filter.
    for (float x : {21.0f, 27.0f}) {
        paint.circle({x, 14.5f + pose.bob}, 2.6f, rubber);
        paint.circle({x, 14.5f + pose.bob}, 1.8f, Color(1.0f, 0.75f, 0.3f));
    }
    // Comes after the lenses and hangs below them, so the mask's filter overlaps the chin; the
    // ring on it marks the grille.
    paint.circle({24.0f, 19.5f + pose.bob}, 2.8f, rubber);
    paint.ring({24.0f, 19.5f + pose.bob}, 1.5f, 0.6f, Color(0.5f, 0.5f, 0.55f));
}

void banker(Painter& paint, const Pose& pose, const Color& main) {
    Color suit(0.15f, 0.15f, 0.2f);
    Color gold(1.0f, 0.8f, 0.3f);
    ground(paint, pose, main, INK);
    torso(paint, pose, 17.0f, 19.0f, 20.0f, 38.0f, suit);
    // White shirt front first, then the tie in the player's colour on top of it.
    paint.polygon({{21.0f, 20.0f + pose.bob}, {27.0f, 20.0f + pose.bob}, {24.0f, 27.0f + pose.bob}}, Color::WHITE);
    paint.polygon({{23.0f, 21.0f + pose.bob}, {25.0f, 21.0f + pose.bob}, {24.5f, 29.0f + pose.bob}, {23.5f, 29.0f + pose.bob}}, main);
    arm(paint, pose, 14.0f, suit);
    arm(paint, pose, 33.0f, suit);
    paint.shade(Rect2(12, 0, 26, 42), 0.3f);
    head(paint, pose, SKIN);
    eyes(paint, pose, INK);
    // Centred on the right eye that eyes has just drawn, at the default height of 15.5.
    paint.ring({26.5f, 15.5f + pose.bob}, 2.2f, 0.6f, gold);  // monocle
    paint.capsule({20.0f, 19.0f + pose.bob}, {28.0f, 19.0f + pose.bob}, 0.9f, Color(0.45f, 0.3f, 0.2f));  // moustache
    // The top hat with a band of the player's colour.
    paint.ellipse({24.0f, 9.5f + pose.bob}, {9.0f, 2.0f}, suit);
    // Starts at y = -0.5, so in frame 3 the top reaches -2; the painter clips the rows above the
    // sheet. The brim before it and the band after it use the same bob, which keeps the hat in one
    // piece.
    paint.rounded_rect(Rect2(18.5f, -0.5f + pose.bob, 11.0f, 10.0f), 1.0f, suit);
    paint.rounded_rect(Rect2(18.5f, 6.0f + pose.bob, 11.0f, 2.2f), 0.5f, main);
}

// The ghost of a fallen player: a pale sheet in its colour, drifting instead of walking.
void ghost(Painter& paint, const Pose& pose, const Color& main) {
    // Two thirds of the way to white and translucent. The parts of the sheet blend over one
    // another, so it looks denser where they overlap.
    Color sheet = main.lerp(Color::WHITE, 0.65).with_alpha(0.78f);
    // The drift is half as strong again as the walk, 2.25 pixels at most. The ghost does not use
    // ground: it has no feet, and its floor shadow is smaller and fainter.
    float b = pose.bob * 1.5f;
    paint.ellipse({24.0f, 44.0f}, {9.0f, 2.5f}, Color(0, 0, 0, 0.18f));
    paint.glow({24.0f, 22.0f + b}, 24, main.with_alpha(0.3f));
    paint.circle({24.0f, 17.0f + b}, 10.0f, sheet);
    // Starts at the centre of the round top and has the same width, 20, so the two join into one
    // smooth shape.
    paint.rounded_rect(Rect2(14.0f, 17.0f + b, 20.0f, 16.0f), 1.0f, sheet);
    // A wavy hem that moves with the drift.
    for (int i = 0; i < 4; ++i) {
        float x = 16.5f + i * 5.0f;
        float lift = (i + static_cast<int>(pose.step)) % 2 == 0 ? 0.0f : 2.0f;
        paint.circle({x, 33.0f + b - lift}, 2.6f, sheet);
    }
    // Tall ellipses in translucent ink, so a little of the sheet's colour comes through the eyes.
    paint.ellipse({20.5f, 16.0f + b}, {1.6f, 2.4f}, INK.with_alpha(0.85f));
    paint.ellipse({27.5f, 16.0f + b}, {1.6f, 2.4f}, INK.with_alpha(0.85f));
    paint.ellipse({24.0f, 22.0f + b}, {2.0f, 1.4f}, INK.with_alpha(0.6f));
}

// One costume: the name is the prefix of its picture names, and the drawer is a plain function
// pointer, which lets the table below be a compile-time constant.
struct CostumeRow {
    const char* name;
    void (*draw)(Painter&, const Pose&, const Color&);
};

// The mage is drawn with the first pictures.
constexpr CostumeRow COSTUMES[] = {
    {"zombie", zombie},       {"cyborg", cyborg},   {"hacker", hacker},         {"summoner", summoner},
    {"bomber", bomber},       {"knight", knight},   {"condamned", condamned},   {"cultist", cultist},
    {"vampire", vampire},     {"skeleton", skeleton}, {"pyromaniac", pyromaniac}, {"banker", banker},
    {"ghost", ghost},
};

// Held weapons, drawn pointing right with the grip at the left.

Image weapon_image(int width, int height, const std::function<void(Painter&)>& draw) {
    // Width and height are in pixels, and there is one frame, so the origin is never moved. The
    // painter keeps a reference to this image, which therefore has to exist before it and outlive
    // the drawing.
    Image image(width, height);
    Painter paint(image);
    draw(paint);
    return image;
}

// The shaft runs along y = 6, half the image's height, so the staff is level. The glow is drawn
// before the crystal to leave the crystal's edge sharp.
Image staff() {
    return weapon_image(28, 12, [](Painter& paint) {
        paint.capsule({2.0f, 6.0f}, {21.0f, 6.0f}, 1.6f, Color(0.5f, 0.33f, 0.18f));
        paint.glow({23.5f, 6.0f}, 6, Color(0.6f, 0.8f, 1.0f, 0.8f));
        paint.circle({23.5f, 6.0f}, 2.8f, Color(0.85f, 0.95f, 1.0f));
    });
}

Image flamethrower() {
    return weapon_image(30, 14, [](Painter& paint) {
        paint.rounded_rect(Rect2(2.0f, 4.0f, 16.0f, 6.0f), 2.0f, Color(0.75f, 0.2f, 0.15f));
        // The nozzle starts at x = 17, inside the tank that ends at 18, so no gap shows between
        // them.
        paint.capsule({17.0f, 7.0f}, {26.0f, 7.0f}, 1.8f, Color(0.4f, 0.4f, 0.45f));
        paint.capsule({6.0f, 10.0f}, {5.0f, 13.0f}, 1.2f, Color(0.2f, 0.2f, 0.22f));
        // The pilot flame comes last and also lights the end of the nozzle.
        paint.glow({27.5f, 7.0f}, 4, Color(1.0f, 0.55f, 0.15f, 0.9f));
    });
}

Image shotgun() {
    return weapon_image(30, 12, [](Painter& paint) {
        paint.polygon({{1.0f, 5.0f}, {9.0f, 4.0f}, {9.0f, 8.0f}, {2.0f, 10.0f}}, Color(0.45f, 0.28f, 0.15f));
        // Two barrels of the same thickness with a gap of 0.3 between them. The lower one is
        // shorter and darker, which sets it apart at this size.
        paint.rounded_rect(Rect2(8.0f, 3.5f, 20.0f, 2.2f), 1.0f, Color(0.35f, 0.37f, 0.42f));
        paint.rounded_rect(Rect2(8.0f, 6.0f, 18.0f, 2.2f), 1.0f, Color(0.3f, 0.32f, 0.37f));
    });
}

Image gold_pistol() {
    return weapon_image(22, 14, [](Painter& paint) {
        Color gold(1.0f, 0.8f, 0.3f);
        paint.rounded_rect(Rect2(3.0f, 3.0f, 17.0f, 4.0f), 1.2f, gold);
        // The grip uses a darker shade of the gold and overlaps the slide by one pixel.
        paint.polygon({{4.0f, 6.0f}, {9.0f, 6.0f}, {7.5f, 13.0f}, {3.0f, 12.0f}}, gold.lerp(Color::BLACK, 0.2));
        // Painted last, so the faint glow also brightens the metal and not just the space around
        // it.
        paint.glow({11.0f, 5.0f}, 8, gold.with_alpha(0.35f));
    });
}

Image cultist_wand() {
    return weapon_image(26, 14, [](Painter& paint) {
        paint.capsule({2.0f, 7.0f}, {17.0f, 7.0f}, 1.3f, Color(0.2f, 0.15f, 0.25f));
        // A diamond around (21, 7), the same centre as its glow. Its left corner meets the end of
        // the shaft at x = 17.
        paint.polygon({{17.0f, 7.0f}, {21.0f, 2.0f}, {25.0f, 7.0f}, {21.0f, 12.0f}}, Color(0.7f, 0.3f, 0.9f));
        paint.glow({21.0f, 7.0f}, 6, Color(0.8f, 0.4f, 1.0f, 0.7f));
    });
}

Image spoon() {
    return weapon_image(24, 10, [](Painter& paint) {
        paint.capsule({2.0f, 5.0f}, {14.0f, 5.0f}, 1.2f, Color(0.78f, 0.8f, 0.85f));
        paint.ellipse({18.0f, 5.0f}, {5.0f, 3.5f}, Color(0.85f, 0.87f, 0.92f));
        // The highlight sits a little above the middle of the bowl, in keeping with light from
        // above.
        paint.ellipse({18.5f, 4.2f}, {2.5f, 1.2f}, Color::WHITE.with_alpha(0.7f));
    });
}

Image bone() {
    return weapon_image(26, 12, [](Painter& paint) {
        Color white(0.93f, 0.91f, 0.83f);
        paint.capsule({5.0f, 6.0f}, {21.0f, 6.0f}, 1.8f, white);
        // The ends are mirrored about x = 13, half the width, and the two knobs at each end about
        // the shaft's line at y = 6. Moving one number alone makes the bone lopsided.
        for (float x : {3.5f, 22.5f}) {
            paint.circle({x, 4.0f}, 2.5f, white);
            paint.circle({x, 8.0f}, 2.5f, white);
        }
    });
}

}  // namespace

// Stores makers only; nothing is drawn until a picture is asked for. The table's 13 costumes in 5
// colours give 65 sheets.
void register_player_pictures(Pictures& pictures) {
    for (const CostumeRow& costume : COSTUMES) {
        for (int color = 1; color <= PLAYER_COLOR_COUNT; ++color) {
            // Names come out as "zombie_variant_1" to "zombie_variant_5", and code that asks for a
            // costume has to build the same text. The drawer and the colour are captured by value,
            // because the maker runs long after these loop variables are gone.
            pictures.add(format("%s_variant_%d", costume.name, color),
                         [draw = costume.draw, color] { return sheet(color, draw); });
        }
    }
    // Weapons have one picture each, whatever the player's colour, so their functions serve as
    // makers directly.
    pictures.add("staff", staff);
    pictures.add("flamethrower", flamethrower);
    pictures.add("shotgun", shotgun);
    pictures.add("gold_pistol", gold_pistol);
    pictures.add("cultist_wand", cultist_wand);
    pictures.add("spoon", spoon);
    pictures.add("bone", bone);
}

}  // namespace qv
