/*
 * Checks the margins that a SafeArea ends up with, and the rectangle its child gets from them,
 * against a fake display whose usable area is smaller than its output. The fixture installs that
 * display before a node is made, and the tests place the same node and read it back. What differs
 * between them is the name of the operating system.
 */
#include <gtest/gtest.h>

#include "engine/platform/os.hpp"
#include "engine/render/display.hpp"
#include "support/tree_harness.hpp"
#include "utils/safe_area.hpp"

namespace qv {
namespace {

// A phone screen twice the logical size with a notch on the left and a bar at the bottom.
class NotchedDisplay : public DisplayBackend {
public:
    void apply_fullscreen(bool) override {}
    void apply_vsync(bool) override {}
    Vec2 output_size() const override { return {3840, 2160}; }
    Vec2 window_size() const override { return {3840, 2160}; }
    Rect2 safe_area() const override { return {{161, 0}, {3840 - 161 - 40, 2160 - 99}}; }
};

class SafeAreaTest : public ::testing::Test {
protected:
    SafeAreaTest() { Display::set_backend(&display); }
    ~SafeAreaTest() override {
        // The display is a member and dies right after this body, so the global pointer to it has
        // to go first.
        Display::set_backend(nullptr);
        OS::reset_overrides();
    }

    SafeArea* place_screen() {
        auto area = make_node<SafeArea>();
        area->set_size(Display::LOGICAL_SIZE);
        area->set_margins({4, 5, 6, 7});
        area->add_child(make_node<Control>());
        return harness.add(std::move(area));
    }

    NotchedDisplay display;
    test::TreeHarness harness;
};

TEST_F(SafeAreaTest, OnADesktopTheLayoutsMarginsStay) {
    SafeArea* area = place_screen();
    EXPECT_EQ(area->get_margins(), (SafeArea::Margins{4, 5, 6, 7}));
    auto* content = area->find_child_of_type<Control>();
    EXPECT_EQ(content->get_position(), Vec2(4, 5));
    // Opposite margins come off the same axis: 4 + 6 across, 5 + 7 down.
    EXPECT_EQ(content->get_size(), Vec2(1920 - 10, 1080 - 12));
}

TEST_F(SafeAreaTest, OnAPhoneTheMarginsKeepClearOfTheNotchAndBar) {
    OS::set_name_override("iOS");
    SafeArea* area = place_screen();
    // 161 and 40 output pixels are 80.5 and 20 logical ones; the bottom 99 are 49.5.
    EXPECT_EQ(area->get_margins(), (SafeArea::Margins{81, 0, 20, 50}));
    // Halves round up, 80.5 to 81 and 49.5 to 50, and the layout's own 5 at the top gives way to
    // 0.
    auto* content = area->find_child_of_type<Control>();
    EXPECT_EQ(content->get_position(), Vec2(81, 0));
    EXPECT_EQ(content->get_size(), Vec2(1920 - 101, 1080 - 50));
}

}  // namespace
}  // namespace qv
