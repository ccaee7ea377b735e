/*
 * Sets control values from code and through input events, then checks the values, signals, focus
 * and drawing that result. Events are pushed into the tree instead of being handed to a control,
 * so finding the focused or clicked control is tested as well. Drawing is checked by sampling
 * rendered pixels for the progress bar and by comparing the computed rectangle for the texture.
 */
#include <gtest/gtest.h>

#include "engine/input/input_event.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/texture_rect.hpp"
#include "tests/engine/render/pixel_scene.hpp"
#include "tests/support/spy.hpp"
#include "tests/support/tree_harness.hpp"

namespace qv {
namespace {

// Attaches the action to the event directly, so the tests need no key and do not depend on key
// bindings.
InputEvent action_press(const char* action) {
    InputEvent event;
    event.type = InputEvent::Type::key;
    event.pressed = true;
    event.add_match({action, true, 1.0f, 1.0f});
    return event;
}

InputEvent click(Vec2 at, bool pressed = true) {
    InputEvent event;
    event.type = InputEvent::Type::mouse_button;
    event.mouse_button = MouseButton::left;
    event.pressed = pressed;
    event.position = at;
    return event;
}

TEST(SliderTest, ValueChangedIsEmittedAlsoWhenSetFromCode) {
    test::TreeHarness harness;
    auto* slider = harness.add(make_node<Slider>());
    slider->set_range(0.0, 1.0);
    slider->set_step(0.1);
    // Connected after the range and step are set, so only the set_value() calls below are counted.
    test::SignalSpy<double> changed(slider->value_changed);
    // Snaps to the nearest step, 0.3, so the next call with 0.3 changes nothing and emits nothing.
    slider->set_value(0.34);
    slider->set_value(0.3);   // the same step: no change
    slider->set_value(7.0);   // clamped
    ASSERT_EQ(changed.count(), 2u);
    EXPECT_NEAR(std::get<0>(changed.calls[0]), 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(std::get<0>(changed.calls[1]), 1.0);
}

TEST(SliderTest, TakesTheKeyboardFocusAndMovesByStepsOnlyWithIt) {
    test::TreeHarness harness;
    auto* music = harness.add(make_node<Slider>());
    auto* sounds = harness.add(make_node<Slider>());
    // Moved down so that the two sliders do not overlap and the later click at y 12 lands on music
    // alone.
    sounds->set_position({0, 100});
    for (Slider* s : {music, sounds}) {
        s->set_step(0.1);
        s->set_value(0.5);
    }
    test::SignalSpy<> music_left(music->focus_exited);
    music->grab_focus();
    EXPECT_TRUE(music->has_focus());
    harness.tree().push_input(action_press("menu_right"));
    harness.tree().push_input(action_press("menu_right"));
    // Two presses of one 0.1 step each take 0.5 to 0.7; the slider without focus stays put.
    EXPECT_NEAR(music->get_value(), 0.7, 1e-9);
    EXPECT_NEAR(sounds->get_value(), 0.5, 1e-9);

    sounds->grab_focus();
    EXPECT_FALSE(music->has_focus());
    EXPECT_EQ(music_left.count(), 1u);
    EXPECT_EQ(Control::get_focus_owner(harness.tree()), sounds);
    harness.tree().push_input(action_press("menu_left"));
    EXPECT_NEAR(sounds->get_value(), 0.4, 1e-9);
    EXPECT_NEAR(music->get_value(), 0.7, 1e-9);

    // A click on the track takes the focus and sets the value there.
    harness.tree().push_input(click({150, 12}));
    EXPECT_TRUE(music->has_focus());
    EXPECT_NEAR(music->get_value(), 0.8, 1e-9);  // 150 of 200 pixels, snapped to 0.1
    // Sends the release that belongs to the click, so the button is not left pressed.
    harness.tree().push_input(click({150, 12}, false));
}

TEST(ProgressBarTest, FillsInProportionToItsValue) {
    test::PixelScene scene(100, 40);
    auto* bar = scene.add(make_node<ProgressBar>());
    bar->set_size({100, 20});
    bar->set_fill_color(Color::RED);
    bar->set_background_color(Color::BLUE);
    bar->set_range(0, 4);
    bar->set_value(1);
    Image image = scene.render();
    // A value of 1 in the range 0 to 4 fills a quarter, 25 of the 100 pixels: x 20 lies inside the
    // fill and x 30 beyond it.
    EXPECT_TRUE(test::pixel_near(image, 20, 10, Color::RED));
    EXPECT_TRUE(test::pixel_near(image, 30, 10, Color::BLUE));
    // Above the maximum of 4, so it is clamped and the bar is full.
    bar->set_value(9);
    EXPECT_DOUBLE_EQ(bar->get_ratio(), 1.0);
    EXPECT_TRUE(test::pixel_near(scene.render(), 95, 10, Color::RED));
}

TEST(TextureRectTest, StretchModesPlaceThePicture) {
    TextureRect rect(test::solid_texture(Color::WHITE, 20, 10));
    // Until a size is set, the control takes that of its picture.
    EXPECT_EQ(rect.get_size(), Vec2(20, 10));
    rect.set_size({100, 100});
    EXPECT_EQ(rect.get_draw_rect(), Rect2(0, 0, 100, 100));
    rect.set_stretch_mode(StretchMode::keep_centered);
    // Keeps the picture's own size and halves the space left over: (100 - 20) / 2 = 40 and (100 -
    // 10) / 2 = 45.
    EXPECT_EQ(rect.get_draw_rect(), Rect2(40, 45, 20, 10));
    rect.set_stretch_mode(StretchMode::keep_aspect_centered);
    // Scales by the smaller of 100 / 20 and 100 / 10, so by 5, to 100 by 50; the 50 pixels left in
    // height put 25 above it.
    EXPECT_EQ(rect.get_draw_rect(), Rect2(0, 25, 100, 50));
}

}  // namespace
}  // namespace qv
