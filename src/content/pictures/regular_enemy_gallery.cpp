/*
 * Lays the regular enemies out on a 1920 by 1080 screen in a grid of nine columns. On entering, it
 * loads the listed pictures and gives each one a light, a sprite, its whole sheet and a caption;
 * the drawing method paints only the backdrop.
 */
#include "content/pictures/regular_enemy_gallery.hpp"

#include <iterator>
#include <string>
#include <vector>

#include "content/pictures/picture_gallery.hpp"
#include "content/pictures/pictures.hpp"
#include "content/pictures/regular_enemy_pictures.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/point_light.hpp"
#include "engine/render/sprite.hpp"

namespace qv {
namespace {

constexpr int COLUMNS = 9;
constexpr float CELL_WIDTH = 1920.0f / COLUMNS;
constexpr float ROW_HEIGHT = 320.0f;
// Row centres fall at y 230, 550 and 870, and a fourth would be at 1190, below the screen. The
// grid therefore has room for 27 enemies.
constexpr float FIRST_ROW = 230.0f;

}  // namespace

void RegularEnemyGallery::ready() {
    std::vector<std::string> names(std::begin(REGULAR_ENEMY_PICTURES), std::end(REGULAR_ENEMY_PICTURES));
    // Asks for the whole list at once, ahead of the loop that fetches the pictures one by one.
    pictures().preload(names);
    for (size_t i = 0; i < names.size(); ++i) {
        // Index 10 gives column 1 and row 1, so its centre is x 320 (1.5 cells of 213.33) and y
        // 550. The half cell centres the picture in its column.
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        Vec2 at{CELL_WIDTH * (static_cast<float>(column) + 0.5f), FIRST_ROW + ROW_HEIGHT * static_cast<float>(row)};
        auto* light = add_child(make_node<PointLight>());
        light->set_position(at + Vec2{0.0f, 30.0f});
        light->set_radius(110.0f);
        light->set_energy(0.25);
        gallery_sheet_sprite(*this, names[i], 4, at, 2.5f);
        auto* strip = add_child(make_node<Sprite>(pictures().get(names[i])));
        strip->set_position(at + Vec2{0.0f, 95.0f});
        strip->set_scale({0.95f, 0.95f});
        gallery_caption(*this, names[i], at + Vec2{0.0f, 130.0f}, 16);
    }
    auto* hud = add_child(make_node<CanvasLayer>());
    auto* title = hud->add_child(make_node<Label>("ENEMY_GALLERY_REGULAR"));
    title->set_font_size(48);
    title->set_outline_size(4);
    title->set_position({60.0f, 30.0f});
}

void RegularEnemyGallery::draw(Canvas& canvas) {
    canvas.draw_rect(Rect2(0, 0, 1920, 1080), Color(0.07f, 0.07f, 0.11f));
    const Color grid(0.16f, 0.16f, 0.24f, 0.6f);
    // The background has to be filled first, or it would cover the grid. Steps of 96 reach 1920
    // exactly, so the right edge gets a line, while the last horizontal one is at y 1056.
    for (float x = 0.0f; x <= 1920.0f; x += 96.0f) canvas.draw_line({x, 0.0f}, {x, 1080.0f}, grid, 2.0f);
    for (float y = 0.0f; y <= 1080.0f; y += 96.0f) canvas.draw_line({0.0f, y}, {1920.0f, y}, grid, 2.0f);
}

}  // namespace qv
