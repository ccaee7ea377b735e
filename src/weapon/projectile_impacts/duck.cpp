/*
 * Senses enemies with a small circle, passes each one on through the met signal and makes the
 * duck's noises. It neither moves nor deals damage: the raid that holds it does both. One sound
 * player serves the timed quacks and those on contact.
 */
#include "weapon/projectile_impacts/duck.hpp"

#include <memory>

#include "content/pictures/pictures.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/core/rng.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/animated_sprite.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/collision_layers.hpp"

namespace qv {

Duck::Duck() : Area("Duck") {
    add_shape(Shape::circle(14.0f));
    // The duck sits on no layer, so it finds enemies through its mask while no mask can find it.
    set_collision_layer(0);
    set_collision_mask(layer_bit(CollisionLayers::ENEMIES));
    auto sprite = make_node<AnimatedSprite>();
    sprite->set_name("Sprite");
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_sheet_row("default", pictures().get("raid_duck"), 2, 1, 0, 6.0, true);
    sprite->set_sprite_frames(std::move(frames));
    sprite_ = add_child(std::move(sprite));
    auto sound = make_node<AudioPlayer>();
    sound->set_name("Sound");
    sound_ = add_child(std::move(sound));
    body_entered.connect(this, &Duck::_on_body_entered);
}

void Duck::ready() {
    Area::ready();
    sprite_->play("default");
    // Ducks of one raid flap out of step.
    sprite_->advance(global_rng().randf_range(0.0, MAX_START_OFFSET));
    start(quack_now_and_then_());
}

Task Duck::quack_now_and_then_() {
    while (true) {
        // The wait comes first, so a duck that meets nobody is silent for at least 0.7 s after it
        // appears.
        co_await wait(global_rng().randf_range(MIN_QUACK_DELAY, MAX_QUACK_DELAY));
        quack_();
    }
}

void Duck::quack_() { sounds().play_duck(*sound_); }

void Duck::_on_body_entered(PhysicsBody& body) {
    quack_();
    met.emit(body);
}

}  // namespace qv
