/*
 * Lays out a fixed 1920 by 1080 contact sheet of room art: a row of doors, two rows of door signs
 * and a row of reward objects, each captioned with its picture name or sign name. The ready step
 * builds it all once as child nodes, looking pictures up by name, and keeps no pointers to them
 * afterwards. The draw step paints only the backdrop and grid, so it depends on nothing that ready
 * made.
 */
#include "content/pictures/room_gallery.hpp"

#include <string>
#include <vector>

#include "content/pictures/picture_gallery.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/point_light.hpp"
#include "engine/render/sprite.hpp"

namespace qv {
namespace {

// The loop in ready runs to a literal 10 and divides the width by 10, so adding or removing a look
// means changing both.
constexpr const char* DOOR_LOOKS[] = {"door",       "locked_door",   "spike_door", "rocks_door",  "no_door",
                                      "heaven_door", "heaven_stairs", "hell_door",  "hell_stairs", "chained_door"};
// Each entry is only the tail of a picture name: "boss" is looked up as "door_sign_boss" but
// captioned "boss". The literal 21 in ready must match the length.
constexpr const char* ROOM_SIGNS[] = {"start",  "boss",        "item",  "keys",           "bombs",     "coins",
                                      "heart",  "shield",      "heart_receptacle", "shop", "cursed_shop", "bank",
                                      "blood_donation", "chest", "newspaper", "offering", "laboratory", "armory",
                                      "crypt",  "trial",       "oblivion"};

Sprite* picture(Node& parent, const std::string& name, Vec2 at, float scale) {
    auto* sprite = parent.add_child(make_node<Sprite>(pictures().get(name)));
    sprite->set_position(at);
    sprite->set_scale({scale, scale});
    return sprite;
}

void light(Node& parent, Vec2 at, float radius, double energy) {
    auto* glow = parent.add_child(make_node<PointLight>());
    glow->set_position(at);
    glow->set_radius(radius);
    glow->set_energy(energy);
}

}  // namespace

void RoomGallery::ready() {
    // Cells are 192 wide and the half-cell offset centres each door, giving x = 96, 288, up to
    // 1824.
    const float door_cell = 1920.0f / 10.0f;
    for (int i = 0; i < 10; ++i) {
        const Vec2 at{door_cell * (static_cast<float>(i) + 0.5f), 250.0f};
        light(*this, at, 120.0f, 0.25);
        picture(*this, DOOR_LOOKS[i], at, 1.5f);
        gallery_caption(*this, DOOR_LOOKS[i], at + Vec2{0.0f, 105.0f}, 16);
    }
    const float sign_cell = 1920.0f / 11.0f;
    for (int i = 0; i < 21; ++i) {
        const int row = i / 11;
        const int column = i % 11;
        // Row 0 holds 11 signs and row 1 the other 10, so the second row shifts by half a cell to
        // stay centred. Sign 11 lands at about x = 174.5, y = 600, and sign 20 ends the same
        // distance from the right edge.
        const Vec2 at{sign_cell * (static_cast<float>(column) + 0.5f) + (row ? sign_cell / 2.0f : 0.0f),
                      480.0f + 120.0f * static_cast<float>(row)};
        picture(*this, format("door_sign_%s", ROOM_SIGNS[i]), at, 1.5f);
        gallery_caption(*this, ROOM_SIGNS[i], at + Vec2{0.0f, 40.0f}, 14);
    }
    // The reward objects as a room shows them.
    struct Shown {
        const char* base;
        // Must point to a string, since its first character is read; an empty one means no second
        // picture, and top_scale goes unused.
        const char* top;
        // Relative to the base's 1.6, so the coin's 0.5 is drawn at 0.8.
        float top_scale;
        const char* caption;
    };
    const Shown objects[] = {
        {"item_pedestal", "item_82", 1.0f, "item_pedestal"},
        {"item_pedestal", "pedestal_lock", 1.0f, "pedestal_lock"},
        {"reroll_machine", "coin_icon", 0.5f, "reroll_machine"},
        {"reroll_machine_broken", "", 0.0f, "reroll_machine_broken"},
        {"raven", "", 0.0f, "raven"},
        {"souls_icon", "", 0.0f, "souls_icon"},
        {"coin_icon", "", 0.0f, "coin_icon"},
    };
    const float object_cell = 1920.0f / 7.0f;
    for (int i = 0; i < 7; ++i) {
        const Shown& shown = objects[i];
        const Vec2 at{object_cell * (static_cast<float>(i) + 0.5f), 880.0f};
        light(*this, at, 130.0f, 0.3);
        picture(*this, shown.base, at, 1.6f);
        if (*shown.top) {
            const bool on_pedestal = std::string(shown.base) == "item_pedestal";
            // Pedestal toppings sit 55 above the centre, at y = 825; the reroll machine's coin
            // goes below and slightly left, at y = 975, just over the caption at 1000.
            const Vec2 top = on_pedestal ? at + Vec2{0.0f, -55.0f} : at + Vec2{-20.0f, 95.0f};
            picture(*this, shown.top, top, shown.top_scale * 1.6f);
        }
        gallery_caption(*this, shown.caption, at + Vec2{0.0f, 120.0f}, 16);
    }
    auto* hud = add_child(make_node<CanvasLayer>());
    auto* title = hud->add_child(make_node<Label>("ROOM_GALLERY"));
    title->set_font_size(48);
    title->set_outline_size(4);
    title->set_position({60.0f, 30.0f});
}

void RoomGallery::draw(Canvas& canvas) {
    canvas.draw_rect(Rect2(0, 0, 1920, 1080), Color(0.07f, 0.07f, 0.11f));
    const Color grid(0.16f, 0.16f, 0.24f, 0.6f);
    for (float x = 0.0f; x <= 1920.0f; x += 96.0f) canvas.draw_line({x, 0.0f}, {x, 1080.0f}, grid, 2.0f);
    // 1080 is not a multiple of 96, so the last horizontal line falls at 1056, while the vertical
    // ones end exactly on 1920.
    for (float y = 0.0f; y <= 1080.0f; y += 96.0f) canvas.draw_line({0.0f, y}, {1920.0f, y}, grid, 2.0f);
}

}  // namespace qv
