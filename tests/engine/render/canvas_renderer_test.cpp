#include "engine/render/canvas_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/math.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/recording_render_device.hpp"
#include "engine/render/sprite.hpp"
#include "tests/engine/render/pixel_scene.hpp"

namespace qv {
namespace {

using test::pixel_near;
using test::PixelScene;
using test::solid_texture;

std::unique_ptr<Sprite> sprite_at(Vec2 position, const Color& color, int size = 8) {
    auto sprite = make_node<Sprite>(solid_texture(color, size, size));
    sprite->set_position(position);
    return sprite;
}

TEST(CanvasRendererTest, SpriteUnderRotatedZoomedCameraLandsWhereTheTransformSays) {
    PixelScene scene;
    auto* camera = scene.add(make_node<Camera2D>());
    camera->set_position({100.0f, 50.0f});
    camera->set_zoom({2.0f, 2.0f});
    camera->set_rotation(PI / 2.0);
    camera->make_current();
    auto* sprite = scene.add(sprite_at({110.0f, 50.0f}, Color::RED, 4));

    Vec2 expected = camera->get_canvas_transform(scene.size()).xform(sprite->get_global_position());
    EXPECT_TRUE(expected.is_equal_approx({100.0f, 80.0f}, 0.01f));
    Image image = scene.render();
    // 4 pixels magnified twice: red for 4 pixels around the point, black beyond.
    EXPECT_TRUE(pixel_near(image, 100, 80, Color::RED));
    EXPECT_TRUE(pixel_near(image, 97, 77, Color::RED));
    EXPECT_TRUE(pixel_near(image, 102, 82, Color::RED));
    EXPECT_TRUE(pixel_near(image, 106, 80, Color::BLACK));
    EXPECT_TRUE(pixel_near(image, 120, 100, Color::BLACK));  // where it would be unrotated

    // The offset moves the view centre in world pixels.
    camera->set_offset({10.0f, 0.0f});
    image = scene.render();
    EXPECT_TRUE(pixel_near(image, 100, 100, Color::RED));
    // And a pointer there points at the sprite.
    Vec2 logical_centre = Display::LOGICAL_SIZE * 0.5;
    EXPECT_TRUE(screen_to_world(scene.tree(), logical_centre).is_equal_approx(sprite->get_position(), 0.01f));
}

TEST(CanvasRendererTest, ZIndexThenTreeOrderDecideWhatIsOnTop) {
    PixelScene scene;
    auto* below = scene.add(sprite_at({50, 50}, Color::RED));
    scene.add(sprite_at({50, 50}, Color::GREEN));
    EXPECT_TRUE(pixel_near(scene.render(), 50, 50, Color::GREEN));  // later in the tree is on top
    below->set_z_index(1);
    EXPECT_TRUE(pixel_near(scene.render(), 50, 50, Color::RED));
    // A child's z is relative to its parent's unless told otherwise.
    auto* child = below->add_child(sprite_at({0, 0}, Color::BLUE));
    EXPECT_TRUE(pixel_near(scene.render(), 50, 50, Color::BLUE));  // after its parent, at its parent's z
    child->set_z_index(-1);
    EXPECT_TRUE(pixel_near(scene.render(), 50, 50, Color::RED));  // 1 - 1 = 0: under the red, over nothing
    below->set_z_index(0);
    EXPECT_TRUE(pixel_near(scene.render(), 50, 50, Color::GREEN));
    child->set_z_as_relative(false);
    child->set_z_index(5);
    EXPECT_TRUE(pixel_near(scene.render(), 50, 50, Color::BLUE));
}

TEST(CanvasRendererTest, YSortedChildrenDrawInOrderOfTheirHeight) {
    PixelScene scene;
    auto* entities = scene.add(make_node<Node2D>());
    entities->set_y_sort_enabled(true);
    // The lower one (greater y) is first in the tree but must be drawn over the higher one.
    auto* lower = entities->add_child(sprite_at({50, 54}, Color::RED));
    entities->add_child(sprite_at({50, 50}, Color::GREEN));
    Image image = scene.render();
    EXPECT_TRUE(pixel_near(image, 50, 52, Color::RED));
    lower->set_position({50, 46});
    image = scene.render();
    EXPECT_TRUE(pixel_near(image, 50, 49, Color::GREEN));
}

TEST(CanvasRendererTest, ModulateIsInheritedAndSelfModulateIsNot) {
    PixelScene scene;
    auto* parent = scene.add(sprite_at({50, 50}, Color::WHITE));
    auto* child = parent->add_child(sprite_at({40, 0}, Color::WHITE));
    parent->set_modulate(Color(1.0f, 0.0f, 0.0f, 1.0f));
    Image image = scene.render();
    EXPECT_TRUE(pixel_near(image, 50, 50, Color::RED));
    EXPECT_TRUE(pixel_near(image, 90, 50, Color::RED));

    parent->set_modulate(Color::WHITE);
    parent->set_self_modulate(Color(0.0f, 0.0f, 1.0f, 1.0f));
    child->set_modulate(Color(1.0f, 1.0f, 1.0f, 0.5f));
    image = scene.render();
    EXPECT_TRUE(pixel_near(image, 50, 50, Color::BLUE));
    EXPECT_TRUE(pixel_near(image, 90, 50, Color(0.5f, 0.5f, 0.5f)));  // half white over black

    parent->hide();
    image = scene.render();
    EXPECT_TRUE(pixel_near(image, 90, 50, Color::BLACK));  // hidden with its parent
}

TEST(CanvasRendererTest, CanvasLayerStaysInScreenSpaceAndDrawsInLayerOrder) {
    PixelScene scene;
    auto* camera = scene.add(make_node<Camera2D>());
    camera->make_current();
    camera->set_position({500.0f, 500.0f});
    camera->set_zoom({3.0f, 3.0f});
    auto* hud = scene.add(make_node<CanvasLayer>());
    hud->add_child(sprite_at({20, 20}, Color::GREEN));
    // A world sprite under the camera's centre, drawn below the heads-up layer at the centre too.
    scene.add(sprite_at({500, 500}, Color::RED));
    hud->add_child(sprite_at({100, 100}, Color::BLUE, 2));
    Image image = scene.render();
    EXPECT_TRUE(pixel_near(image, 20, 20, Color::GREEN));
    EXPECT_TRUE(pixel_near(image, 100, 100, Color::BLUE));
    EXPECT_TRUE(pixel_near(image, 108, 100, Color::RED));

    camera->set_position({0.0f, 0.0f});
    image = scene.render();
    EXPECT_TRUE(pixel_near(image, 20, 20, Color::GREEN));  // the camera never moves a layer

    // A layer under the world draws below it.
    hud->set_layer(-1);
    camera->set_position({500.0f, 500.0f});
    image = scene.render();
    EXPECT_TRUE(pixel_near(image, 100, 100, Color::RED));
}

TEST(CanvasRendererTest, SpritesOfOnePageAndShapesShareOneDeviceCall) {
    RecordingRenderDevice device({200.0f, 200.0f});
    Canvas canvas(device);
    test::TreeHarness harness;
    auto texture = solid_texture(Color::RED);
    for (int i = 0; i < 50; ++i) {
        auto* sprite = harness.add(make_node<Sprite>(texture));
        sprite->set_position({i * 3.0f, 10.0f});
        sprite->set_modulate(Color(1.0f, 1.0f, 1.0f, i / 50.0f));  // modulation never splits a run
    }
    CanvasRenderer renderer;
    canvas.begin();
    renderer.draw(harness.tree(), canvas, Transform2D(), {200.0f, 200.0f});
    EXPECT_EQ(renderer.item_count(), 50u);
    EXPECT_EQ(device.geometry_calls(), 1);
    EXPECT_EQ(device.triangle_count(), 100);
}

}  // namespace
}  // namespace qv
