/*
 * Lets a test build a node tree, draw it into memory and look at single pixels, with no window.
 * Nodes go into the harness's tree; render() draws the tree as it stands and returns the picture.
 * It does not advance time, so a test that needs movement steps the harness first.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/canvas.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/image.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_atlas.hpp"
#include "tests/support/tree_harness.hpp"

namespace qv::test {

// A tree drawn by SDL's software renderer into memory, read back as pixels.
class PixelScene {
public:
    // The members are built in the order they are declared, not in the order written here. The
    // canvas takes its device from the target, so target_ must stay declared before canvas_.
    explicit PixelScene(int width = 200, int height = 200)
        : size_(width, height), target_(make_software_target(width, height)), canvas_(target_->device()) {}

    SceneTree& tree() { return harness_.tree(); }
    Node& root() { return harness_.root(); }
    template <typename T>
    T* add(std::unique_ptr<T> node) {
        // Ownership passes to the harness; the caller keeps a plain pointer that must not outlive
        // the scene.
        return harness_.add(std::move(node));
    }
    TreeHarness& harness() { return harness_; }
    Canvas& canvas() { return canvas_; }
    Vec2 size() const { return size_; }

    Image render(const Color& clear = Color::BLACK) {
        canvas_.begin(clear);
        // With an identity view, world coordinates are pixel coordinates.
        renderer_.draw(harness_.tree(), canvas_, Transform2D(), size_);
        return target_->read_pixels();
    }

private:
    TreeHarness harness_;
    Vec2 size_;
    std::unique_ptr<OffscreenTarget> target_;
    Canvas canvas_;
    CanvasRenderer renderer_;
};

// Pictures go into the shared atlas, which outlives the single test.
inline std::shared_ptr<Texture> solid_texture(const Color& color, int width = 8, int height = 8) {
    return TextureAtlas::shared().add(Image(width, height, color));
}

// Channels of a pixel compared within a tolerance of a few 8-bit steps.
inline ::testing::AssertionResult pixel_near(const Image& image, int x, int y, const Color& expected,
                                             float tolerance = 0.03f) {
    // Alpha is not compared. The default tolerance of 0.03 is about 7 steps of 255.
    Color c = image.get_pixel(x, y);
    if (std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
        std::abs(c.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << c.r << ", " << c.g << ", "
                                         << c.b << "), expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

}  // namespace qv::test
