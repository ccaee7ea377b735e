#include "content/pictures/pictures.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
            if (c.a < 0.9f) continue;
            r += c.r, g += c.g, b += c.b, n += 1;
        }
    }
    return n > 0 ? Color(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n)) : Color::BLACK;
}

TEST(PicturesTest, PicturesAreMadeOnceWithTheirVariantsAndUnknownNamesShow) {
    TextureAtlas atlas(512);
    Pictures set(atlas);
    int made = 0;
    set.add("dot", [&made] {
        ++made;
        return Image(4, 4, Color::RED);
    });
    EXPECT_FALSE(set.is_made("dot"));
    set.preload({"dot"});
    EXPECT_TRUE(set.is_made("dot"));
    auto first = set.get("dot");
    EXPECT_EQ(first, set.get("dot"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->get_variant(TextureVariant::silhouette).get_image().get_pixel(1, 1), Color::WHITE);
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
        for (int y = 0; y < 48 && !differ; ++y) {
            for (int x = 0; x < 48 && !differ; ++x) differ = first.get_pixel(x, y) != second.get_pixel(x, y);
        }
        EXPECT_TRUE(differ) << name;
        Color average = average_color(sheet);
        hues.insert(average.r > average.g && average.r > average.b ? "r" : average.g > average.b ? "g" : "b");
        EXPECT_GT(first.count_opaque(0.5f), 300) << name;
    }
    EXPECT_GE(hues.size(), 3u);  // five colours a player can tell apart
    // Rarity shows in the rim: grey, blue, gold.
    Color common = all.get("item_82")->get_image().get_pixel(32, 7);
    Color rare = all.get("item_33")->get_image().get_pixel(32, 7);
    Color legendary = all.get("item_17")->get_image().get_pixel(32, 7);
    EXPECT_GT(rare.b, rare.r + 0.3f);
    EXPECT_GT(legendary.r, legendary.b + 0.3f);
    EXPECT_LT(std::abs(common.r - common.b), 0.15f);
    for (const char* name : {"slime", "bullet", "enemy_bullet"}) {
        EXPECT_GT(all.get(name)->get_image().count_opaque(0.5f), 20) << name;
    }
}

TEST(PicturesTest, GalleryScreenDrawsItsPictures) {
    test::TreeHarness harness;
    harness.add(make_node<PictureGallery>());
    harness.frames(3);
    Image shot = render_tree(harness.tree(), {480.0f, 270.0f});
    ASSERT_EQ(shot.width(), 480);
    // Something bright where the first mage stands (360, 300 of 1920 x 1080).
    float brightest = 0.0f;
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
