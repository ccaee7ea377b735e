/*
 * Runs the life of a fading effect from ready: a tween brings the modulation up from transparent
 * while a task waits out the hold, then _disappear fades the alpha to zero and queues the node to
 * be freed.
 */
#include "effects/base_fade_effect.hpp"

#include <memory>

#include "engine/render/unshaded_material.hpp"
#include "engine/scene/tween.hpp"

namespace qv {

void BaseFadeEffect::make_unshaded(CanvasItem& item) {
    if (item.get_material()) {
        item.get_material()->set_unshaded(true);
        return;
    }
    // One material shared by the items that come without their own.
    static const std::shared_ptr<Material> UNSHADED = std::make_shared<UnshadedMaterial>();
    item.set_material(UNSHADED);
}

void BaseFadeEffect::ready() {
    Node2D::ready();
    set_modulate(Color::TRANSPARENT);
    make_unshaded(*this);
    fade_modulate_(Color::WHITE, fade_in_duration);
    start(hold_then_disappear_());
}

std::shared_ptr<Tween> BaseFadeEffect::fade_modulate_(Color target, double seconds) {
    auto tween = create_tween();
    Color from = get_modulate();
    tween->tween_method(this, [this, from, target](double t) { set_modulate(from.lerp(target, t)); }, 0.0, 1.0, seconds);
    return tween;
}

Task BaseFadeEffect::hold_then_disappear_() {
    co_await wait(duration);
    _disappear();
}

void BaseFadeEffect::_disappear() {
    // The hold's end and an outside caller can both get here; the flag lets only the first start a
    // fade.
    if (!is_inside_tree() || disappearing_) return;
    disappearing_ = true;
    fade_modulate_(get_modulate().with_alpha(0.0f), fade_out_duration)->tween_callback(this, [this] { queue_free(); });
}

}  // namespace qv
