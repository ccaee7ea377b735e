#pragma once

#include <memory>

#include "engine/core/color.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/task.hpp"

namespace qv {

class Tween;

// A short-lived arena effect: placed transparent, fades in, holds, fades out and frees itself.
// The hold follows the effect's own pause mode, so one set to run while paused goes on.
class BaseFadeEffect : public Node2D {
public:
    double fade_in_duration = 0.2;
    // From placement until the fade out starts; the fade in runs inside it.
    double duration = 1.0;
    double fade_out_duration = 0.2;

    // Fades out, then frees the effect at the end of the frame; nothing once it left the tree.
    void _disappear();

protected:
    void ready() override;
    // Draws the item at full brightness whatever the arena's lights.
    static void make_unshaded(CanvasItem& item);

private:
    // A linear change of the modulation, bound to the effect.
    std::shared_ptr<Tween> fade_modulate_(Color target, double seconds);
    Task hold_then_disappear_();

    bool disappearing_ = false;
};

}  // namespace qv
