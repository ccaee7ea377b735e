/*
 * Shows hit points by cropping the bar picture to a share of its width inside a fixed frame, and
 * hides the whole node when they run out.
 */
#include "battlefield/hud/health_bar.hpp"

#include <algorithm>

#include "content/pictures/pictures.hpp"
#include "engine/render/sprite.hpp"

namespace qv {

HealthBar::HealthBar() {
    set_name("BossHealthBar");
    auto frame = make_node<Sprite>(pictures().get(FRAME_PICTURE));
    add_child(std::move(frame));
    auto bar = make_node<Sprite>(pictures().get(BAR_PICTURE));
    bar->set_name("Bar");
    bar->set_centered(false);
    // Placed by its left edge, so the bar shrinks from the right. When full it spans -60 to 60.
    bar->set_position({-BAR_WIDTH / 2.0f, -BAR_HEIGHT / 2.0f});
    bar->set_region_enabled(true);
    bar->set_region_rect(Rect2(0.0f, 0.0f, BAR_WIDTH, BAR_HEIGHT));
    bar_ = add_child(std::move(bar));
}

void HealthBar::set_hit_points(int hit_points, int max_hit_points) {
    if (hit_points <= 0) {
        // The width keeps its last value here, so get_bar_width does not drop to 0.
        set_visible(false);
        return;
    }
    // A share of the width, divided as reals; more hit points than the maximum fill the bar.
    const double share = max_hit_points > 0 ? static_cast<double>(hit_points) / static_cast<double>(max_hit_points) : 1.0;
    // With 30 of 120 hit points the share is 0.25 and the bar 30 wide.
    bar_width_ = static_cast<float>(BAR_WIDTH * std::clamp(share, 0.0, 1.0));
    bar_->set_region_rect(Rect2(0.0f, 0.0f, bar_width_, BAR_HEIGHT));
}

}  // namespace qv
