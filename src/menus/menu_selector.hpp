#pragma once

#include <memory>

#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"

namespace qv {

class Tween;

// The marker on a menu's selected row: a soft bar with a diamond at each end, centred on its
// position, that glides from row to row.
class MenuSelector : public Node2D {
public:
    static constexpr double GLIDE_SECONDS = 0.1;

    explicit MenuSelector(Vec2 size = {360.0f, 56.0f});

    Vec2 get_size() const { return size_; }
    void set_size(Vec2 size) { size_ = size; }
    // Glides its centre to a global point with quadratic easing; a glide under way is replaced.
    void glide_to(Vec2 global_point, double seconds = GLIDE_SECONDS);
    // At once, ending any glide.
    void place_at(Vec2 global_point);
    bool is_gliding() const;

    void draw(Canvas& canvas) override;

protected:
    void process(double delta) override;

private:
    Vec2 size_;
    double time_ = 0.0;
    std::shared_ptr<Tween> glide_;
};

}  // namespace qv
