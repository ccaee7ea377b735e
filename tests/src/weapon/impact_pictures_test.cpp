/*
 * Counts the visible pixels in each frame of the listed impact sheets, so that a missing sheet, a
 * nearly blank frame or a completely covered one fails with its name and frame number.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/pictures/pictures.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"

namespace qv {
namespace {

// Every frame of every impact sheet shows something, and none is a filled square.
TEST(ImpactPicturesTest, EveryFrameOfEverySheetIsDrawn) {
    const struct {
        const char* name;
        int frames;
    } sheets[] = {{"explosion", 6}, {"electric_explosion", 6}, {"divine_retribution", 6}, {"raid_duck", 2},
                  {"flame", 4},     {"red_flame", 4},          {"poison_puddle", 1},      {"beam_turret", 1},
                  {"huge_bomb", 1}, {"huge_blast", 1},         {"black_hole", 8},         {"black_hole_stars", 1},
                  {"blood_drain", 6}};
    for (const auto& sheet : sheets) {
        ASSERT_TRUE(pictures().has(sheet.name)) << sheet.name;
        const Image image = pictures().get(sheet.name)->get_image();
        // Frames lie side by side in one row and share the width evenly, so frame 2 of a sheet
        // starts at x = 2 * width.
        const int width = image.width() / sheet.frames;
        for (int frame = 0; frame < sheet.frames; ++frame) {
            int seen = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = frame * width; x < (frame + 1) * width; ++x) seen += image.get_pixel(x, y).a > 0.05f ? 1 : 0;
            }
            // The division is in whole numbers: a frame of 64 by 64 needs more than 40 pixels
            // above 5 % alpha, and fewer than all 4096.
            EXPECT_GT(seen, width * image.height() / 100) << sheet.name << " frame " << frame;
            EXPECT_LT(seen, width * image.height()) << sheet.name << " frame " << frame;
        }
    }
}

}  // namespace
}  // namespace qv
