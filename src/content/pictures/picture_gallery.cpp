/*
 * Builds a developer screen that lays the code-drawn pictures out at fixed positions on a 1920 x
 * 1080 floor, and registers it with its sister galleries. The child nodes are made once when the
 * screen is ready, after the pictures they show have been preloaded, while the floor is painted
 * separately in the draw call. Two helpers, one for captions and one for animated sheets, create a
 * node under a given parent and return a plain pointer for further setup; the parent keeps the
 * node.
 */
#include "content/pictures/picture_gallery.hpp"

#include <string>

#include "content/pictures/challenge_pictures.hpp"
#include "content/pictures/palette.hpp"
#include "content/pictures/pictures.hpp"
#include "effects/transition_cover.hpp"
#include "engine/core/format.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/label.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/point_light.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/white_flash_material.hpp"
#include "services/scene_transition.hpp"
#include "engine/render/spectral_material.hpp"
#include "content/pictures/enemy_gallery.hpp"
#include "content/pictures/hint_gallery.hpp"
#include "content/pictures/item_icon_gallery.hpp"
#include "content/pictures/regular_enemy_gallery.hpp"
#include "content/pictures/room_gallery.hpp"
#include "content/pictures/shot_gallery.hpp"
#include "content/pictures/impact_gallery.hpp"
#include "engine/resources/asset_registry.hpp"

namespace qv {

// The point is the middle of the text's top edge, not its vertical centre: only x is shifted.
Label* gallery_caption(Node& parent, const std::string& text, Vec2 centre, int size) {
    auto* label = parent.add_child(make_node<Label>(text));
    // Captions show raw picture names, which must appear exactly as they are registered.
    label->set_auto_translate(false);
    label->set_font_size(size);
    label->set_font_color(Color(0.85f, 0.85f, 0.95f));
    label->set_outline_size(3);
    label->set_outline_color(Color(0.02f, 0.02f, 0.05f));
    // The text is centred inside a box 300 wide, so the position below steps back by half of that.
    // Change both numbers together.
    label->set_size({300.0f, 0.0f});
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label->set_position(centre - Vec2{150.0f, 0.0f});
    return label;
}

// The frame count must match the sheet's real layout, since it both slices the texture and sets
// the length of the animation.
Sprite* gallery_sheet_sprite(Node& parent, const std::string& picture, int frames, Vec2 position, float scale) {
    auto* sprite = parent.add_child(make_node<Sprite>(pictures().get(picture)));
    sprite->set_hframes(frames);
    sprite->set_position(position);
    sprite->set_scale({scale, scale});
    // A walk cycle at 8 frames a second.
    auto* player = sprite->add_child(make_node<AnimationPlayer>());
    // Dividing by 8.0 keeps the fraction: 4 frames last 0.5 seconds, where whole-number division
    // would give 0.
    auto walk = std::make_shared<Animation>(frames / 8.0, true);
    std::vector<int> order;
    for (int i = 0; i < frames; ++i) order.push_back(i);
    // The time per frame must agree with the length above, or the loop would cut frames off or
    // hold the last one.
    walk->add_frame_track("", order, 1.0 / 8.0);
    player->add_animation("walk", walk);
    player->play("walk");
    return sprite;
}

void PictureGallery::ready() {
    std::vector<std::string> names;
    // The mage names go in first because the loop below finds them again as names[color - 1];
    // anything added ahead of them would shift that index.
    for (int color = 1; color <= PLAYER_COLOR_COUNT; ++color) names.push_back(format("mage_variant_%d", color));
    for (const char* name : {"item_82", "item_33", "item_17", "slime", "bullet", "enemy_bullet"}) names.emplace_back(name);
    // Kept as a local array because the icon row further down walks the same three names in the
    // same order.
    const std::string_view challenge_icons[] = {BOSS_RUSH_PICTURE, INFINITY_PICTURE, DOOR_PICTURE};
    for (std::string_view name : challenge_icons) names.emplace_back(name);
    // Draws the pictures now, so the get calls below find them already made.
    pictures().preload(names);

    for (int color = 1; color <= PLAYER_COLOR_COUNT; ++color) {
        // Five columns 300 apart, from x = 360 for colour 1 to x = 1560 for colour 5.
        Vec2 at{360.0f + (color - 1.0f) * 300.0f, 300.0f};
        auto* light = add_child(make_node<PointLight>());
        // The light sits a little below the sprite's centre and takes the player's colour, so each
        // variant is judged in its own light.
        light->set_position(at + Vec2{0.0f, 20.0f});
        light->set_color(player_color(color));
        light->set_radius(140.0f);
        light->set_energy(0.35);
        gallery_sheet_sprite(*this, names[color - 1], 4, at, 4.0f);
        gallery_caption(*this, names[color - 1], at + Vec2{0.0f, 110.0f});
    }
    const char* icons[] = {"item_82", "item_33", "item_17"};
    // Runs parallel to the icon names above, index by index. It feeds the captions only and is not
    // read from the items, so it has to be kept in step by hand.
    const char* rarities[] = {"common", "rare", "legendary"};
    for (int i = 0; i < 3; ++i) {
        Vec2 at{460.0f + i * 260.0f, 660.0f};
        auto* icon = add_child(make_node<Sprite>(pictures().get(icons[i])));
        icon->set_position(at);
        icon->set_scale({2.5f, 2.5f});
        gallery_caption(*this, std::string(icons[i]) + " (" + rarities[i] + ")", at + Vec2{0.0f, 95.0f});
    }
    Vec2 slime_at{1320.0f, 660.0f};
    gallery_sheet_sprite(*this, "slime", 4, slime_at, 4.0f);
    gallery_caption(*this, "slime", slime_at + Vec2{0.0f, 95.0f});
    // The same slime hit (white flash) and spectral.
    auto* flashed = gallery_sheet_sprite(*this, "slime", 4, slime_at + Vec2{260.0f, -60.0f}, 2.0f);
    // The material is set on this one sprite. The three slimes ask for the same picture name and
    // so share one cached texture, yet the large one stays plain.
    flashed->set_material(std::make_shared<WhiteFlashMaterial>(0.7f));
    auto* ghost = gallery_sheet_sprite(*this, "slime", 4, slime_at + Vec2{260.0f, 60.0f}, 2.0f);
    ghost->set_material(std::make_shared<SpectralMaterial>());
    gallery_caption(*this, "hit, spectral", slime_at + Vec2{260.0f, 125.0f}, 18);

    for (int i = 0; i < 6; ++i) {
        // Even places show the player's shot and odd ones the enemy's, set 14 pixels lower so the
        // two kinds form separate rows.
        auto* shot = add_child(make_node<Sprite>(pictures().get(i % 2 == 0 ? "bullet" : "enemy_bullet")));
        shot->set_position({420.0f + i * 36.0f, 900.0f + static_cast<float>(i % 2) * 14.0f});
        shot->set_scale({2.0f, 2.0f});
    }
    // The shots run from x = 420 to x = 600, so 510 is the middle of the row.
    gallery_caption(*this, "bullet, enemy_bullet", {510.0f, 950.0f});
    for (int i = 0; i < 3; ++i) {
        Vec2 at{800.0f + i * 220.0f, 890.0f};
        auto* icon = add_child(make_node<Sprite>(pictures().get(challenge_icons[i])));
        icon->set_position(at);
        icon->set_scale({2.0f, 2.0f});
        // The name is a string_view, so it is copied into a string for the caption.
        gallery_caption(*this, std::string(challenge_icons[i]), at + Vec2{0.0f, 75.0f}, 18);
    }
    auto* sparks = add_child(make_node<Particles>());
    sparks->set_position({1560.0f, 920.0f});
    // A fixed seed keeps the sparks from differing between runs by chance, which helps when
    // comparing screenshots.
    sparks->set_seed(11);
    sparks->set_amount(60);
    sparks->set_lifetime(1.2);
    sparks->set_direction({0.0f, -1.0f});
    sparks->set_spread(0.6);
    sparks->set_initial_velocity(120.0f, 220.0f);
    sparks->set_gravity({0.0f, 160.0f});
    // The last colour has zero alpha, so sparks fade out instead of vanishing at the end of their
    // life.
    sparks->set_color_over_life({Color(1.0f, 0.9f, 0.5f), Color(1.0f, 0.35f, 0.1f, 0.0f)});
    sparks->set_scale_over_life({1.2f, 0.3f});

    // The title goes on a canvas layer of its own, apart from the gallery's world nodes. Unlike
    // the captions, it leaves automatic translation at the label's default.
    auto* hud = add_child(make_node<CanvasLayer>());
    auto* title = hud->add_child(make_node<Label>("PICTURE_GALLERY"));
    title->set_font_size(48);
    title->set_outline_size(4);
    title->set_position({60.0f, 40.0f});
}

void PictureGallery::draw(Canvas& canvas) {
    // An arena floor of the first floor's palette: a dark slate with a faint grid.
    canvas.draw_rect(Rect2(0, 0, 1920, 1080), Color(0.07f, 0.07f, 0.11f));
    const Color grid(0.16f, 0.16f, 0.24f, 0.6f);
    // Multiples of 96 are exact in a float, so the test includes the line at 1920: 21 upright
    // lines. Going down, 1080 is no multiple of 96 and the last line falls at 1056.
    for (float x = 0.0f; x <= 1920.0f; x += 96.0f) canvas.draw_line({x, 0.0f}, {x, 1080.0f}, grid, 2.0f);
    for (float y = 0.0f; y <= 1080.0f; y += 96.0f) canvas.draw_line({0.0f, y}, {1920.0f, y}, grid, 2.0f);
}

// Registering stores a builder for each path; a gallery's nodes are created when its builder is
// called, not here.
void register_picture_scenes(AssetRegistry& assets) {
    assets.add_scene(std::string(PictureGallery::SCENE_PATH), [] { return make_node<PictureGallery>(); });
    assets.add_scene(std::string(EnemyGallery::SCENE_PATH), [] { return make_node<EnemyGallery>(); });
    assets.add_scene(std::string(RegularEnemyGallery::SCENE_PATH), [] { return make_node<RegularEnemyGallery>(); });
    assets.add_scene(std::string(ItemIconGallery::SCENE_PATH), [] { return make_node<ItemIconGallery>(); });
    assets.add_scene(std::string(RoomGallery::SCENE_PATH), [] { return make_node<RoomGallery>(); });
    assets.add_scene(std::string(HintGallery::SCENE_PATH), [] { return make_node<HintGallery>(); });
    assets.add_scene(std::string(ShotGallery::SCENE_PATH), [] { return make_node<ShotGallery>(); });
    assets.add_scene(std::string(ImpactGallery::SCENE_PATH), [] { return make_node<ImpactGallery>(); });
    // The screen change's cover half way, over the room pictures.
    assets.add_scene("content/pictures/TransitionCoverHalfway", [] {
        // Held as a plain Node pointer, so the builder returns the base type whatever the screen
        // is.
        std::unique_ptr<Node> screen = make_node<RoomGallery>();
        auto layer = make_node<CanvasLayer>();
        // Uses the layer number of the real transition, so the cover is stacked here as it is in
        // the game.
        layer->set_layer(SceneTransition::LAYER);
        auto cover = make_node<TransitionCover>();
        cover->set_coverage(0.55);
        // The cover moves into the layer and the layer into the screen. Each local pointer is
        // empty after its move, so setup has to come first.
        layer->add_child(std::move(cover));
        screen->add_child(std::move(layer));
        return screen;
    });
}

}  // namespace qv
