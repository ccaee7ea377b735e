/*
 * Builds a still display for a 1920 by 1080 screen, one column for each of six enemies. ready()
 * preloads the pictures by name and then adds the sprites, lights and captions as child nodes,
 * while draw() paints just the backdrop. The two name arrays run in parallel, so one index picks
 * both the enemy and the icon of a column.
 */
#include "content/pictures/enemy_gallery.hpp"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/pictures/picture_gallery.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/point_light.hpp"
#include "engine/render/spectral_material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/white_flash_material.hpp"

namespace qv {

void EnemyGallery::ready() {
    const char* families[] = {"slime", "skeleton", "bat", "ghost", "golem", "cultist"};
    std::vector<std::string> names(std::begin(families), std::end(families));
    const char* icons[] = {"alteration_poison", "alteration_fire", "alteration_bleeding",
                           "alteration_confused", "alteration_slowed_down", "alteration_virused"};
    names.insert(names.end(), std::begin(icons), std::end(icons));
    pictures().preload(names);
    for (int i = 0; i < 6; ++i) {
        // Columns stand 280 px apart, from x 260 for the first to 260 + 5 * 280 = 1660 for the
        // last, and everything in a column is placed relative to this point.
        Vec2 at{260.0f + i * 280.0f, 330.0f};
        auto* light = add_child(make_node<PointLight>());
        light->set_position(at + Vec2{0.0f, 30.0f});
        light->set_radius(150.0f);
        light->set_energy(0.3);
        // The 4 has to match the number of frames painted side by side on each enemy's sheet.
        gallery_sheet_sprite(*this, families[i], 4, at, 4.0f);
        gallery_caption(*this, families[i], at + Vec2{0.0f, 110.0f});
        auto* flashed = gallery_sheet_sprite(*this, families[i], 4, at + Vec2{-60.0f, 330.0f}, 2.5f);
        flashed->set_material(std::make_shared<WhiteFlashMaterial>(0.7f));
        auto* ghost = gallery_sheet_sprite(*this, families[i], 4, at + Vec2{60.0f, 330.0f}, 2.5f);
        ghost->set_material(std::make_shared<SpectralMaterial>());
        gallery_caption(*this, "hit, spectral", at + Vec2{0.0f, 400.0f}, 18);
        auto* icon = add_child(make_node<Sprite>(pictures().get(icons[i])));
        icon->set_position(at + Vec2{0.0f, 540.0f});
        icon->set_scale({1.2f, 1.2f});
        gallery_caption(*this, icons[i], at + Vec2{0.0f, 590.0f}, 16);
    }
    auto* hud = add_child(make_node<CanvasLayer>());
    auto* title = hud->add_child(make_node<Label>("ENEMY_GALLERY"));
    title->set_font_size(48);
    title->set_outline_size(4);
    title->set_position({60.0f, 40.0f});
}

void EnemyGallery::draw(Canvas& canvas) {
    // The fill comes first, as it would hide the grid if painted later.
    canvas.draw_rect(Rect2(0, 0, 1920, 1080), Color(0.07f, 0.07f, 0.11f));
    const Color grid(0.16f, 0.16f, 0.24f, 0.6f);
    // 1920 is 20 * 96, so a line falls on the right edge; 1080 is not a multiple, so the last
    // horizontal line lies at y 1056.
    for (float x = 0.0f; x <= 1920.0f; x += 96.0f) canvas.draw_line({x, 0.0f}, {x, 1080.0f}, grid, 2.0f);
    for (float y = 0.0f; y <= 1080.0f; y += 96.0f) canvas.draw_line({0.0f, y}, {1920.0f, y}, grid, 2.0f);
}

}  // namespace qv
