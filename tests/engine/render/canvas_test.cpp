/*
 * Draws shapes through a Canvas and checks the result in one of two ways. Most tests render in
 * software to a 200 by 200 image and probe single pixels just inside and just outside an edge. The
 * last one uses a recording device, which keeps the draw calls themselves, to see where the canvas
 * splits its batches.
 */
#include "engine/render/canvas.hpp"

#include <gtest/gtest.h>

#include "engine/core/math.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/recording_render_device.hpp"
#include "engine/render/triangulate.hpp"
#include "tests/engine/render/pixel_scene.hpp"

namespace qv {
namespace {

using test::pixel_near;

struct Target {
    std::unique_ptr<OffscreenTarget> offscreen = make_software_target(200, 200);
    // Must stay declared after offscreen: members are built in this order and the canvas needs the
    // device, and on destruction the canvas goes first.
    Canvas canvas{offscreen->device()};
    Target() { canvas.begin(Color::BLACK); }
    Image pixels() {
        // Drawing is batched, so what is still waiting must reach the device before the pixels are
        // read.
        canvas.flush();
        return offscreen->read_pixels();
    }
};

TEST(CanvasTest, ConcavePolygonsFillOnlyTheirInside) {
    Target t;
    // An L: the notch at the top right stays empty.
    std::vector<Vec2> l_shape{{20, 20}, {60, 20}, {60, 140}, {140, 140}, {140, 180}, {20, 180}};
    t.canvas.draw_polygon(l_shape, Color::RED);
    Image image = t.pixels();
    EXPECT_TRUE(pixel_near(image, 40, 100, Color::RED));
    EXPECT_TRUE(pixel_near(image, 120, 160, Color::RED));
    EXPECT_TRUE(pixel_near(image, 120, 60, Color::BLACK));
    // Either winding gives the same triangles' area.
    std::vector<Vec2> reversed(l_shape.rbegin(), l_shape.rend());
    // Six corners make 6 - 2 = 4 triangles, and three entries for each give 12.
    EXPECT_EQ(triangulate(l_shape).size(), 12u);
    EXPECT_EQ(triangulate(reversed).size(), 12u);
}

TEST(CanvasTest, RingsArcsLinesAndOutlinesHaveTheirWidth) {
    Target t;
    t.canvas.draw_arc({100, 100}, 50, 0.0, TAU, 0, Color::GREEN, 6.0f);
    t.canvas.draw_line({10, 10}, {190, 10}, Color::BLUE, 4.0f);
    t.canvas.draw_ellipse({100, 100}, {20, 10}, Color::RED, false, 2.0f);
    t.canvas.draw_rect(Rect2(160, 160, 30, 30), Color::WHITE, false, 2.0f);
    Image image = t.pixels();
    // A width is centred on its line: the ring of radius 50 and width 6 covers 47 to 53 from the
    // centre, so x 150 is inside it and x 144 is not. The line at y 10 covers y 8 to 12 in the
    // same way.
    EXPECT_TRUE(pixel_near(image, 150, 100, Color::GREEN));
    EXPECT_TRUE(pixel_near(image, 100, 51, Color::GREEN));
    EXPECT_TRUE(pixel_near(image, 100, 100, Color::BLACK));  // a ring, not a disc
    EXPECT_TRUE(pixel_near(image, 144, 100, Color::BLACK));
    EXPECT_TRUE(pixel_near(image, 100, 11, Color::BLUE));
    EXPECT_TRUE(pixel_near(image, 100, 15, Color::BLACK));
    EXPECT_TRUE(pixel_near(image, 120, 100, Color::RED));
    EXPECT_TRUE(pixel_near(image, 110, 100, Color::BLACK));
    EXPECT_TRUE(pixel_near(image, 160, 175, Color::WHITE));
    EXPECT_TRUE(pixel_near(image, 175, 175, Color::BLACK));
}

TEST(CanvasTest, TexturedPolylineStretchesItsPictureAlongTheBeam) {
    Image beam(8, 4, Color::RED);
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x) beam.set_pixel(x, y, Color::BLUE);
    }
    auto texture = TextureAtlas::shared().add(beam);
    Target t;
    t.canvas.draw_polyline({{20, 100}, {100, 100}, {180, 60}}, Color::WHITE, 16.0f, false, texture.get());
    Image image = t.pixels();
    EXPECT_TRUE(pixel_near(image, 40, 100, Color::RED, 0.1f));   // the start of the picture
    // The beam is 80 + 89.4 = 169.4 long, so the picture turns from red to blue at 84.7, just
    // after the bend. This point lies about 147 along, well into the blue; the one at x 40 is only
    // 20 along.
    EXPECT_TRUE(pixel_near(image, 160, 71, Color::BLUE, 0.1f));  // its end, round the bend
    EXPECT_TRUE(pixel_near(image, 40, 115, Color::BLACK));
}

TEST(CanvasTest, ABlendModeOrTextureChangeStartsANewCall) {
    RecordingRenderDevice device({200, 200});
    Canvas canvas(device);
    auto own_page = TextureAtlas(64).add(Image(8, 8, Color::RED));  // a picture on a page of its own
    canvas.begin();
    canvas.draw_rect(Rect2(0, 0, 10, 10), Color::RED);
    canvas.draw_circle({50, 50}, 10, Color::GREEN);
    canvas.set_blend_mode(BlendMode::additive);
    canvas.draw_rect(Rect2(0, 0, 10, 10), Color::RED);
    canvas.set_blend_mode(BlendMode::normal);
    canvas.draw_texture(*own_page, {0, 0});
    // The last batch is only sent here, so the calls cannot be counted earlier.
    canvas.flush();
    // The rectangle and the circle share the first call, the additive rectangle takes the second
    // and the picture from another page the third.
    ASSERT_EQ(device.calls().size(), 3u);
    EXPECT_EQ(device.calls()[1].blend, BlendMode::additive);
    EXPECT_NE(device.calls()[2].texture, device.calls()[0].texture);
}

}  // namespace
}  // namespace qv
