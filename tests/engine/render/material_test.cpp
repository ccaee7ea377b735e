/*
 * Draws plain coloured squares through the sprite materials and a point light, then judges the
 * result by its pixels. A test puts sprites in a PixelScene, attaches a material, renders, and
 * samples points whose place follows from the sprite's position and size. The materials are held
 * by shared pointer, so a test can keep its own handle, change a parameter and render again
 * without touching the sprite.
 */
#include <gtest/gtest.h>

#include "engine/render/dissolve_material.hpp"
#include "engine/render/glitch_material.hpp"
#include "engine/render/outline_material.hpp"
#include "engine/render/point_light.hpp"
#include "engine/render/spectral_material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/tint_material.hpp"
#include "engine/render/unshaded_material.hpp"
#include "engine/render/white_flash_material.hpp"
#include "tests/engine/render/pixel_scene.hpp"

namespace qv {
namespace {

using test::pixel_near;
using test::PixelScene;

const Color MID_RED{0.6f, 0.1f, 0.1f, 1.0f};

// The sprite is centred on its position: at (100, 100) with the default size of 40 it covers 80 to
// 120 on both axes. The sample points in the tests rely on this. The scene owns the node and the
// returned pointer is just a handle.
Sprite* add_sprite(PixelScene& scene, Vec2 position, const Color& color, int size = 40) {
    auto* sprite = scene.add(make_node<Sprite>(test::solid_texture(color, size, size)));
    sprite->set_position(position);
    return sprite;
}

// The predicate is a plain function pointer, so a lambda passed here must not capture anything.
int count_pixels(const Image& image, bool (*match)(const Color&)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += match(image.get_pixel(x, y)) ? 1 : 0;
    }
    return n;
}

TEST(MaterialTest, WhiteFlashAtOneDrawsWhiteAndAtZeroChangesNothing) {
    PixelScene scene;
    auto* sprite = add_sprite(scene, {100, 100}, MID_RED);
    auto flash = std::make_shared<WhiteFlashMaterial>(1.0f);
    sprite->set_material(flash);
    Image image = scene.render();
    EXPECT_TRUE(pixel_near(image, 100, 100, Color::WHITE));
    // 130 is 10 pixels past the sprite's edge at 120, so a flash that filled more than the square
    // would show here.
    EXPECT_TRUE(pixel_near(image, 130, 100, Color::BLACK));  // only the picture's shape
    flash->set_flash(0.5f);
    // Halfway to white, (0.6, 0.1, 0.1) becomes (0.8, 0.55, 0.55).
    EXPECT_TRUE(pixel_near(scene.render(), 100, 100, MID_RED.lerp(Color::WHITE, 0.5)));
    flash->set_flash(0.0f);
    EXPECT_TRUE(pixel_near(scene.render(), 100, 100, MID_RED));
}

TEST(MaterialTest, TintMultipliesAndSpectralTurnsPaleBlueAndTranslucent) {
    PixelScene scene;
    auto* tinted = add_sprite(scene, {50, 50}, Color::WHITE);
    tinted->set_material(std::make_shared<TintMaterial>(Color::rgba8(0xff, 0x94, 0x53)));
    auto* ghost = add_sprite(scene, {150, 150}, MID_RED);
    ghost->set_material(std::make_shared<SpectralMaterial>());
    // The clear colour is white so that light from behind can show through the translucent sprite;
    // the default black would add nothing to it.
    Image image = scene.render(Color::WHITE);
    EXPECT_TRUE(pixel_near(image, 50, 50, Color::rgba8(0xff, 0x94, 0x53)));
    Color seen = image.get_pixel(150, 150);
    EXPECT_GT(seen.b, seen.r);             // recoloured toward the spectral blue
    EXPECT_GT(seen.r, 0.3f);               // and the white behind shows through
}

TEST(MaterialTest, DissolveGoesFromWholeToGoneCellByCell) {
    PixelScene scene;
    auto* sprite = add_sprite(scene, {100, 100}, MID_RED, 64);
    auto dissolve = std::make_shared<DissolveMaterial>();
    // Without an edge band no separate edge colour can disturb the count of red pixels.
    dissolve->set_edge_width(0.0f);
    sprite->set_material(dissolve);
    // The sprite's red is 0.6, just above this threshold, while the black behind it is far below.
    auto red = [](const Color& c) { return c.r > 0.5f; };
    int whole = count_pixels(scene.render(), red);
    EXPECT_EQ(whole, 64 * 64);
    dissolve->set_amount(0.5f);
    int half = count_pixels(scene.render(), red);
    // The pattern decides exactly how many cells are gone at one half, so a wide band is accepted:
    // of 4096 pixels, more than 1228 and fewer than 2867 must remain.
    EXPECT_GT(half, whole * 3 / 10);
    EXPECT_LT(half, whole * 7 / 10);
    dissolve->set_amount(0.75f);
    EXPECT_LT(count_pixels(scene.render(), red), half);
    dissolve->set_amount(1.0f);
    EXPECT_EQ(count_pixels(scene.render(), red), 0);
}

TEST(MaterialTest, OutlineRingsTheShapeAndGlitchShiftsIt) {
    PixelScene scene;
    auto* sprite = add_sprite(scene, {100, 100}, MID_RED);
    sprite->set_material(std::make_shared<OutlineMaterial>(Color::GREEN, 3.0f));
    Image image = scene.render();
    EXPECT_TRUE(pixel_near(image, 100, 100, MID_RED));
    EXPECT_TRUE(pixel_near(image, 121, 100, Color::GREEN));  // just outside the 40-pixel picture
    // The ring is 3 pixels wide and ends at about 123, so 126 must be background again.
    EXPECT_TRUE(pixel_near(image, 126, 100, Color::BLACK));

    auto glitch = std::make_shared<GlitchMaterial>(1.0f);
    sprite->set_material(glitch);
    auto lit = [](const Color& c) { return c.r + c.g + c.b > 0.1f; };
    // Over a few ticks the bands and the colour copies reach past the picture's own box.
    bool spilled = false;
    // The effect changes with time, so the tree advances one frame before each render, and the
    // loop stops at the first spill seen.
    for (int frame = 0; frame < 30 && !spilled; ++frame) {
        scene.harness().frames(1);
        Image glitched = scene.render();
        for (int y = 80; y < 120 && !spilled; ++y) {
            // Columns 76 and 124 are 4 pixels outside the sprite's span of 80 to 120.
            spilled = lit(glitched.get_pixel(76, y)) || lit(glitched.get_pixel(124, y));
        }
    }
    EXPECT_TRUE(spilled);
}

TEST(MaterialTest, AdditiveLightBrightensButNotUnshadedItems) {
    PixelScene scene;
    const Color grey{0.3f, 0.3f, 0.3f, 1.0f};
    add_sprite(scene, {70, 100}, grey);
    auto* unshaded = add_sprite(scene, {130, 100}, grey);
    unshaded->set_material(std::make_shared<UnshadedMaterial>());
    auto* light = scene.add(make_node<PointLight>());
    light->set_position({100, 100});
    light->set_radius(100.0f);
    light->set_color(Color(1.0f, 0.8f, 0.4f));
    light->set_energy(1.0);
    // The light is first in its layer's tree order, yet it adds onto everything lit.
    scene.root().move_child(light, 0);
    Image image = scene.render();
    Color lit = image.get_pixel(80, 100);
    EXPECT_GT(lit.r, grey.r + 0.2f);
    EXPECT_GT(lit.r, lit.b);  // in the light's colour
    // This point is 20 pixels from the light, as is the lit sample at 80, so the material alone
    // makes the difference.
    EXPECT_TRUE(pixel_near(image, 120, 100, grey));
    EXPECT_TRUE(pixel_near(image, 100, 190, Color::BLACK, 0.05f));  // it fades out at its radius

    // Green is compared because the light's red is stronger and would reach the channel's ceiling
    // of 1 sooner.
    light->set_energy(2.0);
    EXPECT_GT(scene.render().get_pixel(80, 100).g, lit.g + 0.1f);
}

}  // namespace
}  // namespace qv
