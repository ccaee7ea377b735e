/*
 * Lays out bullets, bombs and energy balls on a 1920 by 1080 screen. ready() builds the nodes from
 * two tables: a row of player shots, a row of enemy shots, then lit bombs and balls with a spark
 * trail. The helpers look images up by name through pictures(), so those names have to be
 * registered before the scene becomes ready. draw() paints just the backdrop and grid and relies
 * on the same screen size.
 */
#include "content/pictures/shot_gallery.hpp"

#include <string>

#include "content/pictures/picture_gallery.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/math.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/sprite.hpp"

namespace qv {
namespace {

struct Shown {
    const char* picture;
    // Hex colour laid over the sprite, or null to show the picture in its own colours.
    const char* tint;
    const char* caption;
};

// Each bullet as it flies, facing right.
constexpr Shown PLAYER_SHOTS[] = {
    {"bullet", nullptr, "basic"},           {"bone_projectile", nullptr, "bone"},
    {"boomerang_projectile", nullptr, "boomerang"}, {"bubble_projectile", nullptr, "bubble"},
    {"coin_projectile", nullptr, "coin"},   {"energy_ball_projectile", nullptr, "energy ball"},
    {"fire_arrow_projectile", nullptr, "fire arrow"}, {"nail_projectile", nullptr, "nail"},
    {"rubber_duck_projectile", nullptr, "rubber duck"}, {"shuriken_projectile", nullptr, "shuriken"},
};

// What an unvirused enemy's bullets look like.
constexpr Shown ENEMY_SHOTS[] = {
    {"enemy_bullet", nullptr, "basic"},
    {"boomerang_projectile", "#ff3427", "boomerang"},
    {"bubble_projectile", "#ff3427", "bubble"},
    {"coin_projectile", "#ff9453", "coin (banker run)"},
    {"enemy_energy_ball_projectile", nullptr, "energy ball"},
    {"fire_arrow_projectile", nullptr, "fire arrow"},
    {"enemy_shuriken_projectile", nullptr, "shuriken"},
};

// Adds the sprite to the parent and returns it so that a caller can attach more to it. The caption
// is left to the caller, which is why the helpers below can pass an empty one.
Sprite* picture(Node& parent, const Shown& shown, Vec2 at, float scale) {
    auto* sprite = parent.add_child(make_node<Sprite>(pictures().get(shown.picture)));
    sprite->set_position(at);
    sprite->set_scale({scale, scale});
    if (shown.tint) {
        // Text that does not parse as a colour leaves the sprite untinted.
        if (auto tint = Color::from_hex(shown.tint)) sprite->set_modulate(*tint);
    }
    return sprite;
}

// An energy ball trailing its sparks to the left, as in flight.
void trailing_ball(Node& parent, const char* ball, const Color& trail, Vec2 at) {
    auto* sparks = parent.add_child(make_node<Particles>());
    sparks->set_position(at);
    // A fixed seed starts the random sequence at the same place on each run.
    sparks->set_seed(7);
    sparks->set_amount(40);
    sparks->set_lifetime(0.8);
    sparks->set_emission_shape(EmissionShape::circle);
    sparks->set_emission_radius(8.0f);
    sparks->set_direction({-1.0f, 0.0f});
    sparks->set_spread(0.35);
    // Over the lifetime of 0.8 these speeds carry a spark 72 to 120 units, while its size shrinks
    // to nothing.
    sparks->set_initial_velocity(90.0f, 150.0f);
    sparks->set_scale_amount(4.0f, 8.0f);
    sparks->set_scale_over_life({1.0f, 0.0f});
    sparks->set_color(trail);
    picture(parent, {ball, nullptr, ""}, at, 3.0f);
}

void bomb(Node& parent, const char* body, Vec2 at) {
    Sprite* sprite = picture(parent, {body, nullptr, ""}, at, 4.0f);
    auto* spark = sprite->add_child(make_node<Sprite>(pictures().get("bomb_spark")));
    // The spark is a child of the bomb, so its offset is scaled by 4 as well, to (28, -52) on
    // screen. From the middle of the 32 px picture it lands at (23, 3), beside the fuse's end in
    // make_bomb(); move both together.
    spark->set_position({7.0f, -13.0f});
}

}  // namespace

void ShotGallery::ready() {
    const float player_cell = 1920.0f / 10.0f;
    // The count, the cell width and the table's length have to agree. Cells are 192 wide, so the
    // shots stand at x = 96, 288 and on to 1824.
    for (int i = 0; i < 10; ++i) {
        const Vec2 at{player_cell * (static_cast<float>(i) + 0.5f), 250.0f};
        picture(*this, PLAYER_SHOTS[i], at, 3.0f);
        gallery_caption(*this, PLAYER_SHOTS[i].caption, at + Vec2{0.0f, 60.0f}, 18);
    }
    gallery_caption(*this, "players' and companions' bullets", {960.0f, 150.0f}, 22);

    const float enemy_cell = 1920.0f / 7.0f;
    // Seven cells of about 274.3, with the first shot at x = 137.1.
    for (int i = 0; i < 7; ++i) {
        const Vec2 at{enemy_cell * (static_cast<float>(i) + 0.5f), 520.0f};
        picture(*this, ENEMY_SHOTS[i], at, 3.0f);
        gallery_caption(*this, ENEMY_SHOTS[i].caption, at + Vec2{0.0f, 60.0f}, 18);
    }
    gallery_caption(*this, "enemies' bullets", {960.0f, 420.0f}, 22);

    bomb(*this, "bomb", {300.0f, 840.0f});
    gallery_caption(*this, "player's bomb", {300.0f, 930.0f}, 18);
    bomb(*this, "enemy_lit_bomb", {620.0f, 840.0f});
    gallery_caption(*this, "enemy's lit bomb", {620.0f, 930.0f}, 18);
    trailing_ball(*this, "energy_ball_projectile", Color(0.2745f, 0.5098f, 0.7059f), {1100.0f, 840.0f});
    trailing_ball(*this, "enemy_energy_ball_projectile", Color(1.0f, 0.0f, 0.0f), {1500.0f, 840.0f});
    gallery_caption(*this, "energy balls in flight", {1300.0f, 930.0f}, 18);

    auto* hud = add_child(make_node<CanvasLayer>());
    auto* title = hud->add_child(make_node<Label>("SHOT_GALLERY"));
    title->set_font_size(48);
    title->set_outline_size(4);
    title->set_position({60.0f, 30.0f});
}

void ShotGallery::draw(Canvas& canvas) {
    // The opaque backdrop goes first or it would hide the grid.
    canvas.draw_rect(Rect2(0, 0, 1920, 1080), Color(0.07f, 0.07f, 0.11f));
    const Color grid(0.16f, 0.16f, 0.24f, 0.6f);
    // 21 vertical lines, the last on the right edge. The 12 horizontal ones end at 1056, as 1080
    // is no multiple of 96.
    for (float x = 0.0f; x <= 1920.0f; x += 96.0f) canvas.draw_line({x, 0.0f}, {x, 1080.0f}, grid, 2.0f);
    for (float y = 0.0f; y <= 1080.0f; y += 96.0f) canvas.draw_line({0.0f, y}, {1920.0f, y}, grid, 2.0f);
}

}  // namespace qv
