/*
 * Draws the cover from the coverage alone: nothing at 0, one full rectangle at 1, and in between
 * the grid cells whose threshold has been passed.
 */
#include "effects/transition_cover.hpp"

#include <cmath>

#include "engine/core/rect2.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/display.hpp"
#include "engine/render/dissolve_material.hpp"

namespace qv {

void TransitionCover::draw(Canvas& canvas) {
    if (coverage_ <= 0.0) return;
    if (coverage_ >= 1.0) {
        canvas.draw_rect(Rect2{{0.0f, 0.0f}, Display::LOGICAL_SIZE}, COLOR);
        return;
    }
    // Rounded up, so a part cell still covers the far edge.
    int columns = static_cast<int>(std::ceil(Display::LOGICAL_SIZE.x / CELL_SIZE));
    int rows = static_cast<int>(std::ceil(Display::LOGICAL_SIZE.y / CELL_SIZE));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            float threshold = DissolveMaterial::cell_threshold(x, y);
            if (threshold >= coverage_) continue;
            // At coverage 0.5, threshold 0.45 is 0.05 behind and gets the edge colour; 0.4 is 0.1
            // behind and does not.
            bool at_edge = coverage_ - threshold < EDGE_WIDTH;
            canvas.draw_rect(Rect2{{x * CELL_SIZE, y * CELL_SIZE}, {CELL_SIZE, CELL_SIZE}}, at_edge ? EDGE_COLOR : COLOR);
        }
    }
}

}  // namespace qv
