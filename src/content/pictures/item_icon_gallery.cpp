/*
 * Lays out the item icons on one 1920 x 1080 screen so that they can be looked over together.
 * ready() builds two parallel lists, picture names and captions, preloads the names, then turns
 * each index into a grid cell and puts a sprite and its caption there. draw() paints only what
 * lies behind them, a dark fill under faint lines.
 */
#include "content/pictures/item_icon_gallery.hpp"

#include <string>
#include <vector>

#include "content/pictures/item_icons.hpp"
#include "content/pictures/picture_gallery.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

void ItemIconGallery::ready() {
    std::vector<std::string> names, captions;
    for (int id = 1; id <= ITEM_COUNT; ++id) {
        names.push_back(format("item_%d", id));
        captions.push_back(std::to_string(id));
    }
    // A name needs its caption pushed along with it, because the loop below reads both lists by
    // the same index.
    names.emplace_back(COIN_FLIP_UP_PICTURE);
    captions.emplace_back("134 up");
    names.emplace_back(COIN_FLIP_DOWN_PICTURE);
    captions.emplace_back("134 down");
    names.emplace_back(HACKING_OFF_PICTURE);
    captions.emplace_back("145 off");
    pictures().preload(names);
    for (size_t i = 0; i < names.size(); ++i) {
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        // Icons sit in the middle of a cell's width: index 21, which is item 22, falls in column 1
        // of row 1, so x is 96 * 1.5 = 144 and y is 160 + 116 = 276.
        Vec2 at{CELL_WIDTH * (static_cast<float>(column) + 0.5f), FIRST_ROW + ROW_HEIGHT * static_cast<float>(row)};
        auto* icon = add_child(make_node<Sprite>(pictures().get(names[i])));
        icon->set_position(at);
        icon->set_scale({1.25f, 1.25f});
        gallery_caption(*this, captions[i], at + Vec2{0.0f, 38.0f}, 15);
    }
    auto* hud = add_child(make_node<CanvasLayer>());
    auto* title = hud->add_child(make_node<Label>("ITEM_ICON_GALLERY"));
    title->set_font_size(48);
    title->set_outline_size(4);
    title->set_position({60.0f, 30.0f});
}

void ItemIconGallery::draw(Canvas& canvas) {
    canvas.draw_rect(Rect2(0, 0, 1920, 1080), Color(0.07f, 0.07f, 0.11f));
    const Color grid(0.16f, 0.16f, 0.24f, 0.6f);
    for (float x = 0.0f; x <= 1920.0f; x += 96.0f) canvas.draw_line({x, 0.0f}, {x, 1080.0f}, grid, 2.0f);
    for (float y = 0.0f; y <= 1080.0f; y += 96.0f) canvas.draw_line({0.0f, y}, {1920.0f, y}, grid, 2.0f);
}

}  // namespace qv
