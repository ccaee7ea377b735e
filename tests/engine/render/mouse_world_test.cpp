/*
 * Checks that the mouse's world position is worked out from the current camera when it is asked
 * for. One motion event is sent before the camera exists, and the same screen point then gives a
 * new world position without a second event.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/display.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

TEST(MouseInTheWorld, FollowsTheCurrentCamera) {
    test::TreeHarness harness;
    auto& input = harness.tree().system<Input>();
    Vec2 centre = Display::LOGICAL_SIZE * 0.5;
    input.handle_mouse_motion(centre + Vec2{100, 0}, {});
    EXPECT_TRUE(input.get_global_mouse_position().is_equal_approx(centre + Vec2{100, 0})) << "no camera: the screen";

    auto* camera = harness.add(make_node<Camera2D>());
    camera->set_position({500, 300});
    camera->set_zoom({2, 2});
    camera->make_current();
    // The camera's position is at the screen's centre, so x is 500 + 100 / 2 = 550.
    EXPECT_TRUE(input.get_global_mouse_position().is_equal_approx({550, 300}, 0.01f))
        << "100 screen pixels right of the centre are 50 world pixels at zoom 2";
}

}  // namespace
}  // namespace qv
