/*
 * Checks the picture store itself and then a sample of what it holds. The first test uses a
 * private store with a counting maker to show when a picture is drawn, and the others read the
 * shared one returned by pictures(). They judge the art by size, number of opaque pixels, and the
 * colour or brightness of chosen spots, so a redrawn picture passes as long as it keeps those
 * traits. The gallery test checks that a picture also reaches the screen.
 */
#include "content/pictures/pictures.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/pictures/challenge_pictures.hpp"
#include "content/pictures/picture_gallery.hpp"
#include "engine/core/format.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_atlas.hpp"
#include "tests/support/tree_harness.hpp"

namespace qv {
namespace {

// The average colour of the opaque pixels.
Color average_color(const Image& image) {
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Color c = image.get_pixel(x, y);
            // Leaves out clear and half-clear pixels, so soft edges do not shift the average.
            if (c.a < 0.9f) continue;
            r += c.r, g += c.g, b += c.b, n += 1;
        }
    }
    // An image without opaque pixels gives black instead of a division by zero.
    return n > 0 ? Color(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n)) : Color::BLACK;
}

TEST(PicturesTest, PicturesAreMadeOnceWithTheirVariantsAndUnknownNamesShow) {
    // The atlas is declared before the store built on it, so it is destroyed after it.
    TextureAtlas atlas(512);
    Pictures set(atlas);
    int made = 0;
    // Adding a picture just registers how to make it. The counter is captured by reference, so it
    // shows when the maker really runs.
    set.add("dot", [&made] {
        ++made;
        return Image(4, 4, Color::RED);
    });
    EXPECT_FALSE(set.is_made("dot"));
    set.preload({"dot"});
    EXPECT_TRUE(set.is_made("dot"));
    auto first = set.get("dot");
    EXPECT_EQ(first, set.get("dot"));
    // One preload and two calls to get have run the maker once.
    EXPECT_EQ(made, 1);
    // The source is plain red, so a white pixel proves that the silhouette replaces the colour and
    // is not a copy.
    EXPECT_EQ(first->get_variant(TextureVariant::silhouette).get_image().get_pixel(1, 1), Color::WHITE);
    // An unknown name must still give a texture with a width, so a caller gets something to draw
    // instead of null.
    auto missing = set.get("no_such_picture");
    ASSERT_NE(missing, nullptr);
    EXPECT_GT(missing->get_width(), 0);
}

TEST(PicturesTest, FirstSetHasItsNamesShapesAndColours) {
    Pictures& all = pictures();
    std::set<std::string> hues;
    for (int color = 1; color <= 5; ++color) {
        std::string name = format("mage_variant_%d", color);
        ASSERT_TRUE(all.has(name)) << name;
        Image sheet = all.get(name)->get_image();
        EXPECT_EQ(sheet.width(), 4 * 48) << name;
        EXPECT_EQ(sheet.height(), 48) << name;
        // The frames of the walk differ.
        Image first = sheet.crop(0, 0, 48, 48), second = sheet.crop(48, 0, 48, 48);
        bool differ = false;
        // Both loops stop at the first difference. They have to, because differ is assigned anew
        // for each pixel and a later equal pixel would set it back to false.
        for (int y = 0; y < 48 && !differ; ++y) {
            for (int x = 0; x < 48 && !differ; ++x) differ = first.get_pixel(x, y) != second.get_pixel(x, y);
        }
        EXPECT_TRUE(differ) << name;
        Color average = average_color(sheet);
        // Sorts each sheet by its strongest component: an average of (0.5, 0.3, 0.6) counts as
        // "b". There are just three possible labels, so the check for three after the loop needs
        // all of them to appear.
        hues.insert(average.r > average.g && average.r > average.b ? "r" : average.g > average.b ? "g" : "b");
        EXPECT_GT(first.count_opaque(0.5f), 300) << name;
    }
    EXPECT_GE(hues.size(), 3u);  // five colours a player can tell apart
    // Rarity shows in the rim: grey, blue, gold.
    Color common = all.get("item_82")->get_image().get_pixel(32, 7);
    Color rare = all.get("item_33")->get_image().get_pixel(32, 7);
    Color legendary = all.get("item_17")->get_image().get_pixel(32, 7);
    // The rims are judged by the gap between red and blue, not by exact values: blue leads clearly
    // for rare, red for legendary, and the two stay close for the grey one.
    EXPECT_GT(rare.b, rare.r + 0.3f);
    EXPECT_GT(legendary.r, legendary.b + 0.3f);
    EXPECT_LT(std::abs(common.r - common.b), 0.15f);
    for (const char* name : {"slime", "bullet", "enemy_bullet"}) {
        EXPECT_GT(all.get(name)->get_image().count_opaque(0.5f), 20) << name;
    }
}

TEST(PicturesTest, ChallengeIconsAreFramedInTheirOwnColours) {
    Pictures& all = pictures();
    Image boss_rush = all.get(BOSS_RUSH_PICTURE)->get_image();
    Image infinity = all.get(INFINITY_PICTURE)->get_image();
    Image door = all.get(DOOR_PICTURE)->get_image();
    // The list holds pointers, so the three images are not copied.
    for (const Image* icon : {&boss_rush, &infinity, &door}) {
        EXPECT_EQ(icon->width(), 64);
        EXPECT_EQ(icon->height(), 64);
        // 1500 is a little over a third of the 4096 pixels in a 64 by 64 icon.
        EXPECT_GT(icon->count_opaque(0.5f), 1500);
    }
    // The rims: crimson, violet, gold.
    Color red = boss_rush.get_pixel(32, 7), violet = infinity.get_pixel(32, 7), gold = door.get_pixel(32, 7);
    EXPECT_GT(red.r, red.b + 0.5f);
    EXPECT_GT(violet.b, violet.g + 0.4f);
    EXPECT_GT(gold.r, gold.b + 0.4f);
    EXPECT_GT(gold.g, gold.b + 0.3f);
    // What sits inside: bone-white skull, a white-hot band, the lit doorway.
    auto brightest_in = [](const Image& image, Rect2 area) {
        float best = 0.0f;
        // The far edge is left out, so the area (26, 26, 12, 8) covers x from 26 to 37 and y from
        // 26 to 33.
        for (int y = static_cast<int>(area.position.y); y < static_cast<int>(area.end().y); ++y) {
            for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.end().x); ++x) {
                Color c = image.get_pixel(x, y);
                best = std::max(best, (c.r + c.g + c.b) * c.a);
            }
        }
        return best;
    };
    // The brightest possible score is 3, for opaque white. Limits of 2.4 and 2.6 therefore ask for
    // a nearly white pixel inside each symbol, which the coloured rims cannot supply since they
    // lie outside these areas.
    EXPECT_GT(brightest_in(boss_rush, Rect2(26, 26, 12, 8)), 2.4f);
    EXPECT_GT(brightest_in(infinity, Rect2(14, 26, 10, 12)), 2.6f);
    EXPECT_GT(brightest_in(door, Rect2(30, 28, 8, 10)), 2.6f);
}

TEST(PicturesTest, GalleryScreenDrawsItsPictures) {
    test::TreeHarness harness;
    harness.add(make_node<PictureGallery>());
    harness.frames(3);
    Image shot = render_tree(harness.tree(), {480.0f, 270.0f});
    ASSERT_EQ(shot.width(), 480);
    // Something bright where the first mage stands (360, 300 of 1920 x 1080).
    float brightest = 0.0f;
    // At a quarter of the size the mage stands at (90, 75), the middle of this 30 by 30 px window.
    for (int y = 60; y < 90; ++y) {
        for (int x = 75; x < 105; ++x) {
            Color c = shot.get_pixel(x, y);
            brightest = std::max(brightest, c.r + c.g + c.b);
        }
    }
    EXPECT_GT(brightest, 1.5f);
}

}  // namespace
}  // namespace qv
