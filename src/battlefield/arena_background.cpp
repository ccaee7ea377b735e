/*
 * Paints the arena from flat shapes, back to front: grout, tiles, light and shade, then walls and
 * doors. Setup stores the borders and the clamped variants; draw looks up the palette by floor
 * variant and hands it to both painting steps. The room variant affects just the tile pattern, and
 * the door flag just the arches in the top wall.
 */
#include "battlefield/arena_background.hpp"

#include <algorithm>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "engine/render/canvas.hpp"

namespace qv {
namespace {

// One palette per floor: mossy stone, autumn wood, frozen halls, haunted crypt, heaven's marble,
// and the burning depths.
constexpr std::array<ArenaPalette, 6> PALETTES = {{
    {{0.20f, 0.24f, 0.22f}, {0.23f, 0.28f, 0.25f}, {0.13f, 0.16f, 0.15f}, {0.29f, 0.33f, 0.36f}, {0.42f, 0.47f, 0.5f}, {0.45f, 0.9f, 0.6f}},
    {{0.30f, 0.22f, 0.15f}, {0.34f, 0.25f, 0.17f}, {0.2f, 0.14f, 0.1f}, {0.36f, 0.26f, 0.2f}, {0.52f, 0.39f, 0.28f}, {1.0f, 0.65f, 0.3f}},
    {{0.62f, 0.72f, 0.8f}, {0.68f, 0.78f, 0.86f}, {0.48f, 0.58f, 0.68f}, {0.4f, 0.5f, 0.62f}, {0.85f, 0.92f, 1.0f}, {0.55f, 0.85f, 1.0f}},
    {{0.16f, 0.14f, 0.22f}, {0.19f, 0.17f, 0.26f}, {0.1f, 0.09f, 0.15f}, {0.25f, 0.22f, 0.33f}, {0.4f, 0.36f, 0.5f}, {0.7f, 0.5f, 1.0f}},
    {{0.78f, 0.76f, 0.7f}, {0.84f, 0.82f, 0.76f}, {0.62f, 0.58f, 0.5f}, {0.68f, 0.64f, 0.55f}, {0.95f, 0.9f, 0.75f}, {1.0f, 0.9f, 0.5f}},
    {{0.26f, 0.12f, 0.1f}, {0.3f, 0.14f, 0.11f}, {0.16f, 0.07f, 0.06f}, {0.3f, 0.15f, 0.13f}, {0.5f, 0.25f, 0.2f}, {1.0f, 0.4f, 0.15f}},
}};

}  // namespace

void ArenaBackground::setup(const Rect2& arena_borders, int floor_variant, int room_variant) {
    borders_ = arena_borders;
    // Numbers out of range are pulled to the nearest valid one, not refused: floor 9 becomes 6 and
    // room 0 becomes 1.
    floor_variant_ = std::clamp(floor_variant, 1, 6);
    room_variant_ = std::clamp(room_variant, 1, 4);
}

const ArenaPalette& ArenaBackground::palette(int floor_variant) {
    // Being static, this can be called with a number that never went through setup, so it clamps
    // again. Variants count from 1, the table from 0.
    return PALETTES[static_cast<size_t>(std::clamp(floor_variant, 1, 6) - 1)];
}

void ArenaBackground::draw(Canvas& canvas) {
    const ArenaPalette& colours = palette(floor_variant_);
    draw_floor(canvas, colours);
    draw_walls(canvas, colours);
}

void ArenaBackground::draw_floor(Canvas& canvas, const ArenaPalette& colours) const {
    // Grout covers the whole floor first. Each tile is then drawn one unit short on every side,
    // which leaves lines two units wide between neighbours.
    canvas.draw_rect(borders_, colours.grout);
    // The cast drops a partial tile: a floor 1010 wide gets 25 columns and a 10-unit strip of bare
    // grout at its right edge.
    const int columns = static_cast<int>(borders_.size.x / TILE);
    const int rows = static_cast<int>(borders_.size.y / TILE);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Each room variant lays its tiles in its own pattern.
            bool alternate = false;
            // Variant 1 is a checkerboard, 2 a checkerboard of two-by-two blocks, and the default
            // colours every third row.
            switch (room_variant_) {
                case 1: alternate = (row + column) % 2 == 0; break;
                case 2: alternate = (row / 2 + column / 2) % 2 == 0; break;
                // This marks every fifth tile, one column further right in each row: columns 0, 5,
                // 10 in row 0, then 1, 6, 11 in row 1, which gives diagonal stripes.
                case 3: alternate = (row * 7 + column * 13) % 5 == 0; break;
                default: alternate = row % 3 == 0; break;
            }
            const Vec2 corner = borders_.position + Vec2{column * TILE, row * TILE};
            canvas.draw_rect(Rect2(corner + Vec2{1.0f, 1.0f}, {TILE - 2.0f, TILE - 2.0f}),
                             alternate ? colours.floor_alt : colours.floor);
        }
    }
    // A soft light in the middle of the room, darker corners.
    const Vec2 centre = borders_.get_center();
    // The ellipses share a centre and pile up: the middle lies under all six faint layers, the
    // outermost band under one, so the light fades outwards.
    for (int ring = 6; ring >= 1; --ring) {
        const float scale = static_cast<float>(ring) / 6.0f;
        canvas.draw_ellipse(centre, {borders_.size.x * 0.5f * scale, borders_.size.y * 0.5f * scale},
                            colours.glow.with_alpha(0.018f));
    }
    const float shade = 90.0f;
    // The top strip is 45 high and the side strips 36 wide. They overlap in the two upper corners,
    // which get both shades.
    canvas.draw_rect(Rect2(borders_.position, {borders_.size.x, shade * 0.5f}), Color(0, 0, 0, 0.25f));
    canvas.draw_rect(Rect2(borders_.position, {shade * 0.4f, borders_.size.y}), Color(0, 0, 0, 0.15f));
    canvas.draw_rect(Rect2({borders_.end().x - shade * 0.4f, borders_.position.y}, {shade * 0.4f, borders_.size.y}),
                     Color(0, 0, 0, 0.15f));
}

void ArenaBackground::draw_walls(Canvas& canvas, const ArenaPalette& colours) const {
    const float t = WALL_THICKNESS;
    // The walls lie outside the borders. Top and bottom span the outer width and so fill the
    // corners, while the sides are just as high as the floor.
    const Rect2 outer = borders_.grow(t);
    const Rect2 top(outer.position, {outer.size.x, t});
    const Rect2 bottom({outer.position.x, borders_.end().y}, {outer.size.x, t});
    const Rect2 left({outer.position.x, borders_.position.y}, {t, borders_.size.y});
    const Rect2 right({borders_.end().x, borders_.position.y}, {t, borders_.size.y});
    for (const Rect2& wall : {top, bottom, left, right}) canvas.draw_rect(wall, colours.wall);
    // Bricks along the top wall, the one the players face.
    for (float y = top.position.y; y < top.end().y - 1.0f; y += 20.0f) {
        // Rows lie 20 apart, so a wall 60 thick holds three, and the middle one is shifted by half
        // a brick. Bricks of 38 by 18 leave joints two units wide.
        const float shift = static_cast<int>((y - top.position.y) / 20.0f) % 2 == 0 ? 0.0f : 20.0f;
        for (float x = top.position.x - shift; x < top.end().x; x += 40.0f) {
            canvas.draw_rect(Rect2({std::max(x, top.position.x), y}, {38.0f, 18.0f}), colours.wall_top.with_alpha(0.35f));
        }
    }
    // Inner rims catch the light.
    canvas.draw_line(borders_.position, {borders_.end().x, borders_.position.y}, colours.wall_top, 4.0f);
    canvas.draw_line({borders_.position.x, borders_.end().y}, borders_.end(), colours.wall_top.with_alpha(0.6f), 3.0f);
    canvas.draw_line(borders_.position, {borders_.position.x, borders_.end().y}, colours.wall_top.with_alpha(0.7f), 3.0f);
    canvas.draw_line({borders_.end().x, borders_.position.y}, borders_.end(), colours.wall_top.with_alpha(0.7f), 3.0f);
    canvas.draw_rect(outer, Color(0, 0, 0, 0.6f), false, 4.0f);
    // Door arches in the top wall.
    for (Vec2 door : Battlefield::DOOR_POSITIONS) {
        // The arch is centred on the door's x and reaches from 40 above its point to 10 below.
        const Rect2 arch(door - Vec2{34.0f, 40.0f}, {68.0f, 50.0f});
        if (doors_open_) {
            for (int ring = 3; ring >= 1; --ring) {
                // Drawn from the widest ring, grown by 12 at alpha 0.08, to the narrowest, grown
                // by 4 at 0.24, so the glow strengthens towards the arch. The arch comes next and
                // covers the middle.
                canvas.draw_rect(arch.grow(static_cast<float>(ring) * 4.0f), colours.glow.with_alpha(0.08f * static_cast<float>(4 - ring)));
            }
        }
        canvas.draw_rect(arch, doors_open_ ? Color(0.04f, 0.04f, 0.06f) : colours.wall_top.with_alpha(0.9f));
        canvas.draw_ellipse({door.x, arch.position.y}, {34.0f, 14.0f}, doors_open_ ? Color(0.04f, 0.04f, 0.06f) : colours.wall_top);
        canvas.draw_rect(arch, colours.grout, false, 3.0f);
        if (!doors_open_) {
            // Bars stand 12, 26, 40 and 54 units in; the next would fall on the edge at 68.
            for (float x = arch.position.x + 12.0f; x < arch.end().x; x += 14.0f) {
                canvas.draw_line({x, arch.position.y}, {x, arch.end().y}, colours.wall.with_alpha(0.9f), 3.0f);
            }
        }
    }
}

}  // namespace qv
