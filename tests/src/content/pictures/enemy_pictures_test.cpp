/*
 * Checks the enemy sprite sheets and the status icons by their pixels, without reference images.
 * The share of opaque pixels in a frame serves as a fingerprint: it shows that a frame is neither
 * blank nor a solid block, that the walk changes, and that two enemies do not share a shape. The
 * gallery test renders the real screen at a quarter of its size and looks for something bright
 * where each enemy should stand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/pictures/pictures.hpp"
#include "content/pictures/regular_enemy_gallery.hpp"
#include "content/pictures/regular_enemy_pictures.hpp"
#include "engine/render/screenshot.hpp"
#include "tests/support/tree_harness.hpp"
#include "engine/render/texture.hpp"

namespace qv {
namespace {

// The opaque share of one frame of a sheet.
double coverage(const Image& image, int frame, int frame_width) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Frames lie side by side, so frame 2 of a sheet with 48 px frames covers x from 96 to
        // 143. A pixel counts as opaque above half alpha.
        for (int x = frame * frame_width; x < (frame + 1) * frame_width; ++x) opaque += image.get_pixel(x, y).a > 0.5f;
    }
    return static_cast<double>(opaque) / (frame_width * image.height());
}

TEST(EnemyPicturesTest, EveryFamilyWalksInFourFramesOfItsOwnShape) {
    const std::vector<std::string> families = {"slime", "skeleton", "bat", "ghost", "golem", "cultist"};
    std::vector<double> shapes;
    for (const std::string& name : families) {
        ASSERT_TRUE(pictures().has(name)) << name;
        Image sheet = pictures().get(name)->get_image();
        // The width must divide by four before it is used to cut the frames, or the later ones
        // would start at the wrong column.
        ASSERT_EQ(sheet.width() % 4, 0) << name;
        const int frame = sheet.width() / 4;
        double first = coverage(sheet, 0, frame);
        EXPECT_GT(first, 0.05) << name << " shows something";
        EXPECT_LT(first, 0.8) << name << " is a figure, not a block";
        bool moves = false;
        // One frame that differs from the first is enough. The limit is small: in a 64 by 64 frame
        // a single pixel changes the share by about 0.00024. A pose that moves without changing
        // the number of opaque pixels does not count.
        for (int i = 1; i < 4; ++i) moves |= std::abs(coverage(sheet, i, frame) - first) > 1e-4;
        EXPECT_TRUE(moves) << name << ": the frames differ";
        shapes.push_back(first);
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The shares are compared exactly, so two families with frames of the same size fail if
        // they happen to have the same number of opaque pixels.
        for (size_t j = i + 1; j < shapes.size(); ++j) EXPECT_NE(shapes[i], shapes[j]) << families[i] << " and " << families[j];
    }
}

TEST(EnemyPicturesTest, EveryRegularKindWalksInFourFramesOfItsOwnShape) {
    std::vector<std::string> names;
    std::vector<double> shapes;
    for (const char* name : REGULAR_ENEMY_PICTURES) {
        ASSERT_TRUE(pictures().has(name)) << name;
        Image sheet = pictures().get(name)->get_image();
        ASSERT_EQ(sheet.width() % 4, 0) << name;
        const int frame = sheet.width() / 4;
        const double first = coverage(sheet, 0, frame);
        EXPECT_GT(first, 0.08) << name << " shows something";
        EXPECT_LT(first, 0.7) << name << " is a figure, not a block";
        bool moves = false;
        for (int i = 1; i < 4; ++i) moves |= std::abs(coverage(sheet, i, frame) - first) > 1e-4;
        EXPECT_TRUE(moves) << name << ": the frames differ";
        // Each new kind is compared with those before it, which covers every pair. Names and
        // shapes grow together, so the same index gives the name of the kind it clashes with.
        for (size_t j = 0; j < shapes.size(); ++j) EXPECT_NE(first, shapes[j]) << name << " and " << names[j];
        names.push_back(name);
        shapes.push_back(first);
    }
}

TEST(EnemyPicturesTest, TheRegularGalleryShowsEveryKindInItsCell) {
    test::TreeHarness harness;
    harness.add(make_node<RegularEnemyGallery>());
    harness.frames(3);
    // 480 by 270 is a quarter of the full screen each way, so the full-size positions below are
    // divided by 4.
    Image shot = render_tree(harness.tree(), {480.0f, 270.0f});
    // Nine cells a row, from 230 px down every 320 px, at a quarter of 1920 x 1080.
    for (size_t i = 0; i < std::size(REGULAR_ENEMY_PICTURES); ++i) {
        // For i = 9 the column is 0 and the row is 1. That gives x = 106.67 / 4, cut to 26, and y
        // = 550 / 4, cut to 137.
        const int x = static_cast<int>((1920.0f / 9.0f * (static_cast<float>(i % 9) + 0.5f)) / 4.0f);
        const int y = static_cast<int>((230.0f + 320.0f * static_cast<float>(i / 9)) / 4.0f);
        float brightest = 0.0f;
        // The window is 25 px square, so the figure need not have a bright pixel exactly at its
        // centre.
        for (int dy = -12; dy <= 12; ++dy) {
            for (int dx = -12; dx <= 12; ++dx) {
                Color c = shot.get_pixel(x + dx, y + dy);
                brightest = std::max(brightest, c.r + c.g + c.b);
            }
        }
        EXPECT_GT(brightest, 1.2f) << REGULAR_ENEMY_PICTURES[i];
    }
    // The bare floor stays below that.
    float floor_brightest = 0.0f;
    // This patch ends at y = 24, while the windows of the first row begin at y = 45, so no figure
    // is measured here. If the floor reached 1.2 as well, the check above would pass on an empty
    // cell.
    for (int y = 5; y < 25; ++y) {
        for (int x = 380; x < 420; ++x) {
            Color c = shot.get_pixel(x, y);
            floor_brightest = std::max(floor_brightest, c.r + c.g + c.b);
        }
    }
    EXPECT_LT(floor_brightest, 1.2f);
}

TEST(EnemyPicturesTest, StatusIconsAreRoundBadges) {
    for (const char* name : {"alteration_poison", "alteration_fire", "alteration_bleeding", "alteration_confused",
                             "alteration_slowed_down", "alteration_virused"}) {
        ASSERT_TRUE(pictures().has(name)) << name;
        Image icon = pictures().get(name)->get_image();
        EXPECT_EQ(icon.width(), 64) << name;
        // A solid centre with an almost clear corner tells a round badge from a square one.
        EXPECT_GT(icon.get_pixel(32, 32).a, 0.5f) << name;
        EXPECT_LT(icon.get_pixel(1, 1).a, 0.2f) << name;
    }
}

}  // namespace
}  // namespace qv
