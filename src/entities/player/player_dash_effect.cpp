/*
 * Shows a pale blue picture at alpha 0.55 that starts to fade once it enters the tree; a tween
 * brings the alpha to 0 in 0.25 s, and its closing callback frees the node.
 */
#include "entities/player/player_dash_effect.hpp"

#include "engine/scene/tween.hpp"

namespace qv {

PlayerDashEffect::PlayerDashEffect() {
    set_name("PlayerDashEffect");
    set_modulate(Color(0.75f, 0.85f, 1.0f, START_ALPHA));
}

void PlayerDashEffect::ready() {
    Sprite::ready();
    auto tween = create_tween();
    tween->tween_property<float>(this, [this] { return get_modulate().a; },
                                 [this](float alpha) { set_modulate(get_modulate().with_alpha(alpha)); }, 0.0f,
                                 FADE_DURATION);
    tween->tween_callback(this, [this] { queue_free(); });
}

}  // namespace qv
