/*
 * Draws the button pictures that hints show and registers them by name. Keys, face buttons and
 * start buttons pass a drawer to sheet, which calls it once per frame with how far the button is
 * pressed. Drawers work in coordinates of a single frame, and a mark or word is placed from the
 * centre it is given, so it moves with the button. The mouse and the tap mark paint their own
 * single images instead.
 */
#include "content/pictures/control_hint_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/pictures/painter.hpp"
#include "content/pictures/pictures.hpp"

namespace qv {
namespace {

// Height of the images made by sheet. It is also the width of round and start buttons and the
// least width of a key.
constexpr int HEIGHT = 40;
// How far the button is down in each frame of the action sheets.
constexpr float PRESS_DEPTH[ACTION_HINT_FRAMES] = {0.0f, 1.5f, 3.0f, 1.5f};

const Color INK(0.08f, 0.07f, 0.12f);
const Color KEY_SIDE(0.22f, 0.23f, 0.3f);
const Color KEY_FACE(0.86f, 0.88f, 0.94f);
const Color PAD_DARK(0.13f, 0.13f, 0.17f);
const Color PAD_SIDE(0.05f, 0.05f, 0.07f);
const Color HINT_GLOW(0.55f, 0.8f, 1.0f);

// Capital letters as strokes on a grid 4 wide and 6 high, y down: pictures carry no font.
struct Glyph {
    char letter;
    // Each inner list is one pen line whose points are joined in order. T needs two: the bar and
    // the stem.
    std::vector<std::vector<Vec2>> strokes;
};

const std::vector<Glyph>& glyphs() {
    // Built on the first call and never changed, so pointers from find_glyph stay valid. A key
    // name with a letter not listed here shows a gap, so add its strokes first.
    static const std::vector<Glyph> table = {
        {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.7f, 4}, {3.3f, 4}}}},
        {'B', {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}, {{0, 0}, {3, 0}, {3.8f, 0.8f}, {3.8f, 2.2f}, {3, 3}}}},
        {'C', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'F', {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
        {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
        {'I', {{{2, 0}, {2, 6}}, {{1, 0}, {3, 0}}, {{1, 6}, {3, 6}}}},
        {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}}},
        {'S', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {'X', {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
        {'Y', {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}},
    };
    return table;
}

const Glyph* find_glyph(char letter) {
    for (const Glyph& glyph : glyphs()) {
        if (glyph.letter == letter) return &glyph;
    }
    return nullptr;
}

constexpr float GLYPH_WIDTH = 4.0f, GLYPH_HEIGHT = 6.0f, GLYPH_GAP = 1.8f;

float word_width(std::string_view word, float height) {
    // Without this, an empty word would get a negative width, as the gap after the last letter is
    // taken off below.
    if (word.empty()) return 0.0f;
    float unit = height / GLYPH_HEIGHT;
    // "SHIFT" at height 12 has a unit of 2: (5 * 5.8 - 1.8) * 2 = 54.4 pixels.
    return (static_cast<float>(word.size()) * (GLYPH_WIDTH + GLYPH_GAP) - GLYPH_GAP) * unit;
}

// A word of capitals centred on `centre`, `height` pixels tall.
void paint_word(Painter& paint, std::string_view word, Vec2 centre, float height, float stroke, const Color& color) {
    float unit = height / GLYPH_HEIGHT;
    Vec2 corner = centre - Vec2{word_width(word, height) / 2.0f, height / 2.0f};
    for (char letter : word) {
        if (const Glyph* glyph = find_glyph(letter)) {
            for (const auto& line : glyph->strokes) {
                // Starts at 1 to join each point to the one before it. A line of fewer than two
                // points draws nothing.
                for (size_t i = 1; i < line.size(); ++i) {
                    paint.capsule(corner + line[i - 1] * unit, corner + line[i] * unit, stroke, color);
                }
            }
        }
        // Moves on even when the letter has no glyph, so the word keeps the width that centred it.
        corner.x += (GLYPH_WIDTH + GLYPH_GAP) * unit;
    }
}

using FrameDrawer = std::function<void(Painter&, float depth)>;

Image sheet(int frame_width, int frames, const FrameDrawer& draw) {
    // With more than one frame, the count must not pass ACTION_HINT_FRAMES, the size of the depth
    // table read below.
    Image image(frame_width * frames, HEIGHT);
    Painter paint(image);
    for (int frame = 0; frame < frames; ++frame) {
        // Shifts the origin to the frame's left edge. At a width of 40, frame 2 starts at x 80 and
        // its drawer still paints from 0.
        paint.set_origin({static_cast<float>(frame * frame_width), 0.0f});
        draw(paint, frames == 1 ? 0.0f : PRESS_DEPTH[frame]);
    }
    return image;
}

// A key cap with its name; it sinks into its side as it is pressed.
void key_cap(Painter& paint, float width, std::string_view name, float depth) {
    // The side stays put while the face moves down over it. It ends at y 39 and the face at 32
    // when at rest, 35 when fully down, so the visible lip shrinks from 7 pixels to 4.
    paint.rounded_rect(Rect2(1.0f, 4.0f, width - 2.0f, HEIGHT - 5.0f), 7.0f, KEY_SIDE);
    Rect2 face(3.0f, 2.0f + depth, width - 6.0f, HEIGHT - 10.0f);
    paint.rounded_rect(face, 6.0f, KEY_FACE);
    paint.shade(face, 0.25f);
    // Frame 2 alone reaches this depth, so the glow flashes once per press.
    if (depth >= PRESS_DEPTH[2]) paint.glow(face.get_center(), width * 0.5f, HINT_GLOW.with_alpha(0.35f));
    paint_word(paint, name, face.get_center(), 12.0f, 2.2f, INK);
}

// The height of 12 must match the word height in key_cap. The face is 6 pixels narrower than the
// key, so the extra 22 leaves about 8 on either side of the word.
int key_width(std::string_view name) { return static_cast<int>(std::ceil(word_width(name, 12.0f))) + 22; }

Image key(std::string_view name, int frames = 1) {
    // "SHIFT" gives 55 + 22 = 77 pixels. A single "E" would come out narrower than the sheet is
    // high and is widened to a square.
    int width = std::max(key_width(name), HEIGHT);
    // Capturing the view is enough, because sheet calls the drawer before it returns.
    return sheet(width, frames, [name, width](Painter& paint, float depth) {
        key_cap(paint, static_cast<float>(width), name, depth);
    });
}

using SymbolDrawer = std::function<void(Painter&, Vec2 centre)>;

// A round face button: its side, its top and its mark.
Image face_button(const Color& top, const Color& rim, int frames, const SymbolDrawer& symbol) {
    return sheet(HEIGHT, frames, [=](Painter& paint, float depth) {
        paint.circle({20.0f, 22.0f}, 17.0f, PAD_SIDE);
        // At rest the top sits 3 pixels above the side's centre at y 22. The full depth of 3
        // brings it level with it.
        Vec2 centre{20.0f, 19.0f + depth};
        paint.circle(centre, 16.0f, top);
        paint.ring(centre, 14.5f, 1.6f, rim);
        paint.shade(Rect2(3.0f, 3.0f + depth, 34.0f, 34.0f), 0.2f);
        if (depth >= PRESS_DEPTH[2]) paint.glow(centre, 20.0f, rim.with_alpha(0.45f));
        // The mark comes last, so the glow of the pressed frame lies beneath it.
        symbol(paint, centre);
    });
}

SymbolDrawer letter(char name, const Color& color) {
    // The letter is captured by value, so the view made from its address points into the drawer's
    // own copy. The length of 1 is needed because a lone char has no terminator.
    return [name, color](Painter& paint, Vec2 centre) {
        paint_word(paint, std::string_view(&name, 1), centre, 14.0f, 2.8f, color);
    };
}

// Xbox: dark buttons with coloured letters.
const Color XBOX_GREEN(0.35f, 0.85f, 0.35f), XBOX_RED(1.0f, 0.35f, 0.3f), XBOX_YELLOW(1.0f, 0.82f, 0.2f);
// PlayStation: black buttons with coloured outline marks.
const Color PS_BLUE(0.45f, 0.65f, 1.0f), PS_RED(1.0f, 0.42f, 0.45f), PS_GREEN(0.3f, 0.85f, 0.7f);
// Nintendo: pale buttons with dark letters.
const Color NINTENDO_TOP(0.8f, 0.81f, 0.85f), NINTENDO_RIM(0.55f, 0.56f, 0.62f);

void cross_mark(Painter& paint, Vec2 c) {
    paint.capsule(c + Vec2{-6, -6}, c + Vec2{6, 6}, 2.8f, PS_BLUE);
    paint.capsule(c + Vec2{6, -6}, c + Vec2{-6, 6}, 2.8f, PS_BLUE);
}

void circle_mark(Painter& paint, Vec2 c) { paint.ring(c, 6.5f, 2.6f, PS_RED); }

void triangle_mark(Painter& paint, Vec2 c) {
    // y runs down, so -7 is the tip and 5 the base. The three strokes share their end points and
    // close the outline.
    Vec2 top = c + Vec2{0, -7}, left = c + Vec2{-7, 5}, right = c + Vec2{7, 5};
    paint.capsule(top, left, 2.6f, PS_GREEN);
    paint.capsule(left, right, 2.6f, PS_GREEN);
    paint.capsule(right, top, 2.6f, PS_GREEN);
}

// The small pill of a pad's start button, with its mark.
Image start_button(const SymbolDrawer& mark) {
    // The depth goes unused because a single frame is drawn at rest.
    return sheet(HEIGHT, 1, [mark](Painter& paint, float /*depth*/) {
        paint.rounded_rect(Rect2(5.0f, 11.0f, 30.0f, 20.0f), 10.0f, PAD_SIDE);
        paint.rounded_rect(Rect2(5.0f, 9.0f, 30.0f, 19.0f), 9.5f, PAD_DARK);
        paint.shade(Rect2(5.0f, 9.0f, 30.0f, 19.0f), 0.25f);
        // The centre of the upper pill: 9 + 19 / 2 = 18.5.
        mark(paint, {20.0f, 18.5f});
    });
}

void menu_mark(Painter& paint, Vec2 c) {
    for (float dy : {-4.0f, 0.0f, 4.0f}) paint.capsule(c + Vec2{-5, dy}, c + Vec2{5, dy}, 1.8f, Color::WHITE);
}

void plus_mark(Painter& paint, Vec2 c) {
    paint.capsule(c + Vec2{-6, 0}, c + Vec2{6, 0}, 2.6f, Color::WHITE);
    paint.capsule(c + Vec2{0, -6}, c + Vec2{0, 6}, 2.6f, Color::WHITE);
}

// A fingertip's touch: a dot in widening ripples.
Image tap_mark() {
    Image image(48, 48);
    Painter paint(image);
    Vec2 c{24.0f, 24.0f};
    paint.glow(c, 24, HINT_GLOW.with_alpha(0.35f));
    // The rings grow thinner and fainter outwards, 0.65 then 0.35 around a solid dot, which reads
    // as a spreading ripple in a still image.
    paint.ring(c, 19.0f, 1.5f, Color::WHITE.with_alpha(0.35f));
    paint.ring(c, 13.0f, 2.0f, Color::WHITE.with_alpha(0.65f));
    paint.circle(c, 7.0f, Color::WHITE);
    return image;
}

// A mouse seen from above, its left button lit.
Image mouse_left() {
    Image image(32, 44);
    Painter paint(image);
    paint.rounded_rect(Rect2(3.0f, 3.0f, 26.0f, 38.0f), 12.0f, KEY_SIDE);
    paint.rounded_rect(Rect2(5.0f, 5.0f, 22.0f, 34.0f), 10.5f, KEY_FACE);
    paint.polygon({{6.0f, 17.0f}, {6.0f, 12.0f}, {9.0f, 7.0f}, {15.0f, 5.5f}, {15.0f, 17.0f}}, HINT_GLOW);
    paint.glow({11.0f, 12.0f}, 12, HINT_GLOW.with_alpha(0.6f));
    // The seams are painted after the glow, which reaches past the left button, so the buttons'
    // edges stay crisp.
    paint.capsule({16.0f, 6.0f}, {16.0f, 17.0f}, 1.2f, KEY_SIDE);
    paint.capsule({5.5f, 17.5f}, {26.5f, 17.5f}, 1.2f, KEY_SIDE);
    paint.shade(Rect2(3.0f, 3.0f, 26.0f, 38.0f), 0.2f);
    return image;
}

}  // namespace

void register_control_hint_pictures(Pictures& pictures) {
    // The action pictures pass ACTION_HINT_FRAMES and become four-frame sheets. The others are
    // single images, so a user of these names must cut just the action ones into frames.
    pictures.add(std::string(KEYBOARD_ACTION_PICTURE), [] { return key("E", ACTION_HINT_FRAMES); });
    pictures.add(std::string(SHIFT_KEY_PICTURE), [] { return key("SHIFT"); });
    pictures.add(std::string(CTRL_KEY_PICTURE), [] { return key("CTRL"); });
    pictures.add(std::string(ESC_KEY_PICTURE), [] { return key("ESC"); });
    pictures.add(std::string(ENTER_KEY_PICTURE), [] { return key("ENTER"); });
    pictures.add(std::string(MOUSE_LEFT_PICTURE), mouse_left);
    pictures.add(std::string(TAP_PICTURE), tap_mark);

    pictures.add(std::string(XBOX_ACTION_PICTURE),
                 [] { return face_button(PAD_DARK, XBOX_GREEN, ACTION_HINT_FRAMES, letter('A', XBOX_GREEN)); });
    pictures.add(std::string(XBOX_ACTIVABLE_PICTURE),
                 [] { return face_button(PAD_DARK, XBOX_YELLOW, 1, letter('Y', XBOX_YELLOW)); });
    pictures.add(std::string(XBOX_BACK_PICTURE), [] { return face_button(PAD_DARK, XBOX_RED, 1, letter('B', XBOX_RED)); });
    pictures.add(std::string(XBOX_START_PICTURE), [] { return start_button(menu_mark); });

    // The top has the same colour as the side, so the rim ring is what sets the button's face
    // apart.
    pictures.add(std::string(PLAYSTATION_ACTION_PICTURE),
                 [] { return face_button(PAD_SIDE, PS_BLUE, ACTION_HINT_FRAMES, cross_mark); });
    pictures.add(std::string(PLAYSTATION_ACTIVABLE_PICTURE), [] { return face_button(PAD_SIDE, PS_GREEN, 1, triangle_mark); });
    pictures.add(std::string(PLAYSTATION_BACK_PICTURE), [] { return face_button(PAD_SIDE, PS_RED, 1, circle_mark); });

    pictures.add(std::string(NINTENDO_ACTION_PICTURE),
                 [] { return face_button(NINTENDO_TOP, NINTENDO_RIM, ACTION_HINT_FRAMES, letter('A', INK)); });
    pictures.add(std::string(NINTENDO_ACTIVABLE_PICTURE),
                 [] { return face_button(NINTENDO_TOP, NINTENDO_RIM, 1, letter('Y', INK)); });
    pictures.add(std::string(NINTENDO_BACK_PICTURE), [] { return face_button(NINTENDO_TOP, NINTENDO_RIM, 1, letter('B', INK)); });
    pictures.add(std::string(NINTENDO_START_PICTURE), [] { return start_button(plus_mark); });
}

}  // namespace qv
