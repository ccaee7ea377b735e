/*
 * Checks how the logical screen is scaled and centred in an output of another size. The arithmetic
 * is tested alone first, from a table of output sizes. Then a backend opens a window, presents a
 * sprite that fills the logical screen, and pixels read back show where picture and bars fall.
 * Display hands out the backend from its creation until it is reset.
 */
#include "engine/render/display.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/platform_backend.hpp"
#include "engine/render/sprite.hpp"
#include "tests/engine/render/pixel_scene.hpp"

namespace qv {
namespace {

TEST(LetterboxTest, IntegerScaleWhereItFitsElseTheBestFit) {
    struct Case {
        Vec2 output;
        bool integer;
        float scale;
        Vec2 offset;
    } cases[] = {
        {{1920, 1080}, true, 1.0f, {0, 0}},
        {{3840, 2160}, true, 2.0f, {0, 0}},
        {{2560, 1440}, true, 1.0f, {320, 180}},       // 1.33 rounds down to a crisp 1
        {{2560, 1440}, false, 4.0f / 3.0f, {0, 0}},  // fractional when asked
        {{1280, 720}, true, 2.0f / 3.0f, {0, 0}},    // too small for 1: the best fit
        {{1920, 1200}, true, 1.0f, {0, 60}},         // bars above and below
        {{2000, 1080}, true, 1.0f, {40, 0}},         // bars on the sides
    };
    for (const Case& c : cases) {
        // For 2560x1440 both ratios are 1.33, floored to 1, which leaves (2560 - 1920) / 2 = 320
        // and (1440 - 1080) / 2 = 180 as the offset.
        Letterbox box = Letterbox::fit(c.output, Display::LOGICAL_SIZE, c.integer);
        EXPECT_NEAR(box.scale, c.scale, 1e-4) << c.output.x << "x" << c.output.y;
        EXPECT_TRUE(box.offset.is_equal_approx(c.offset)) << c.output.x << "x" << c.output.y;
        Vec2 centre = box.to_logical(c.output * 0.5);
        EXPECT_TRUE(centre.is_equal_approx(Display::LOGICAL_SIZE * 0.5, 1.0f));
    }
}

// The real window under SDL's dummy video driver, with the software renderer.
TEST(SdlWindowTest, LogicalScreenIsLetterboxedIntoTheWindow) {
    // Has to be set before the backend is made, because SDL reads it when it chooses a renderer.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    WindowConfig config;
    config.width = 960;
    config.height = 700;
    auto backend = make_sdl_backend(config);
    ASSERT_NE(Display::get_backend(), nullptr);
    Vec2 output = Display::get_backend()->output_size();
    ASSERT_EQ(output, Vec2(960, 700));

    test::TreeHarness harness;
    auto* sprite = harness.add(make_node<Sprite>(test::solid_texture(Color::RED, 1920, 1080)));
    // With its top left corner at the origin, the texture covers the logical screen exactly.
    sprite->set_centered(false);
    backend->present(harness.tree());
    Image frame = Display::read_output();
    ASSERT_EQ(frame.width(), 960);
    // 960 / 1920 = 0.5: the picture is 540 high, with bars of 80 above and below.
    EXPECT_TRUE(test::pixel_near(frame, 480, 40, Color::BLACK));
    EXPECT_TRUE(test::pixel_near(frame, 480, 90, Color::RED));
    // The picture ends at 80 + 540 = 620, so row 650 lies in the lower bar.
    EXPECT_TRUE(test::pixel_near(frame, 480, 650, Color::BLACK));
    // The letterbox undone: (480 / 0.5, (80 - 80) / 0.5) = (960, 0), the top middle of the logical
    // screen.
    EXPECT_TRUE(Display::window_to_logical({480, 80}).is_equal_approx({960, 0}, 0.5f));

    Display::set_fullscreen(true);
    EXPECT_TRUE(Display::is_fullscreen());
    Display::set_fullscreen(false);
    backend.reset();
    EXPECT_EQ(Display::get_backend(), nullptr);
    unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
}  // namespace qv
