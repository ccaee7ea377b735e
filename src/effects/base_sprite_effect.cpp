/*
 * Starts the "default" animation in ready and queues the node to be freed when it finishes.
 */
#include "effects/base_sprite_effect.hpp"

#include <string>

#include "content/pictures/pictures.hpp"

namespace qv {

BaseSpriteEffect::BaseSpriteEffect() {
    // A pointer to a virtual member is resolved at the call, so an override such as BlackHole's is
    // what runs.
    animation_finished.connect(this, &BaseSpriteEffect::_on_animation_finished);
}

std::shared_ptr<SpriteFrames> BaseSpriteEffect::sheet_frames(std::string_view picture, int columns, double fps) {
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_sheet_row("default", pictures().get(picture), columns, 1, 0, fps, false);
    return frames;
}

void BaseSpriteEffect::ready() {
    AnimatedSprite::ready();
    if (get_sprite_frames()) play("default");
}

void BaseSpriteEffect::_on_animation_finished() { queue_free(); }

}  // namespace qv
