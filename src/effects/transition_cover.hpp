#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/canvas_item.hpp"

namespace qv {

// The screen change's cover: square cells of the night colour that appear one by one, each at
// its own threshold, as `coverage` goes from 0 (nothing) to 1 (the whole screen), with a warm
// edge on the cells that have just come.
class TransitionCover : public CanvasItem {
public:
    static constexpr float CELL_SIZE = 60.0f;
    static constexpr float EDGE_WIDTH = 0.08f;
    static constexpr Color COLOR{0.05f, 0.04f, 0.09f, 1.0f};
    static constexpr Color EDGE_COLOR{0.55f, 0.35f, 0.75f, 1.0f};

    double get_coverage() const { return coverage_; }
    void set_coverage(double coverage) { coverage_ = coverage < 0.0 ? 0.0 : (coverage > 1.0 ? 1.0 : coverage); }

    void draw(Canvas& canvas) override;

private:
    double coverage_ = 0.0;
};

}  // namespace qv
