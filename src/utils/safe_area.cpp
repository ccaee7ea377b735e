/*
 * Fits child controls into the space left inside four margins. On mobile the margins are computed
 * when the node becomes ready, replacing those of the layout; set_margins repeats the fitting at
 * any later time.
 */
#include "utils/safe_area.hpp"

#include <cmath>

#include "engine/core/rect2.hpp"
#include "engine/render/display.hpp"
#include "services/input_helper.hpp"

namespace qv {

void SafeArea::ready() {
    Control::ready();
    if (InputHelper::is_mobile()) {
        // Display::get_safe_area is already in the content's coordinates.
        Rect2 safe = Display::get_safe_area();
        Rect2 visible({}, Display::LOGICAL_SIZE);
        // Each margin is the gap between the visible edge and the safe edge, in whole units: a
        // safe area starting at x 44.4 gives a left margin of 44.
        set_margins({std::round(safe.position.x - visible.position.x), std::round(safe.position.y - visible.position.y),
                     std::round(visible.end().x - safe.end().x), std::round(visible.end().y - safe.end().y)});
    } else {
        fit_children_();
    }
}

void SafeArea::set_margins(const Margins& margins) {
    margins_ = margins;
    fit_children_();
}

void SafeArea::fit_children_() {
    Vec2 inner = get_size() - Vec2(margins_.left + margins_.right, margins_.top + margins_.bottom);
    // Margins wider than the container give size 0, not a negative one: width 100 with 60 on both
    // sides would be -20.
    inner = Vec2(inner.x > 0.0f ? inner.x : 0.0f, inner.y > 0.0f ? inner.y : 0.0f);
    for (const auto& child : get_children()) {
        if (auto* control = dynamic_cast<Control*>(child.get())) {
            control->set_position(Vec2(margins_.left, margins_.top));
            control->set_size(inner);
        }
    }
}

}  // namespace qv
