/*
 * Runs a lit bomb from the moment it is placed until its fuse animation ends, which emits exploded
 * once and frees the node. The fuse is the only timer: enter_tree starts it and _on_fuse_finished
 * answers it. Kicks run beside it: the kick area sets a motion, a tween wears it down, and
 * physics_process moves the body by it. The player and enemy references have to be set before the
 * bomb enters the tree, since picture and spectral state are taken from them there.
 */
#include "weapon/projectile_emitters/bomb_effect.hpp"

#include <string>

#include "content/pictures/pictures.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/spectral_material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/unshaded_material.hpp"
#include "engine/scene/tween.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "utils/collision_layers.hpp"
#include "utils/sensing_area.hpp"

namespace qv {
namespace {

// The fuse: the bomb swells a little faster as it burns down, and its spark flickers.
std::shared_ptr<Animation> make_fuse_animation() {
    const double length = BombEffect::FUSE_DURATION;
    auto animation = std::make_shared<Animation>(length);
    std::vector<Animation::Key<Vec2>> swell;
    std::vector<Animation::Key<float>> flicker;
    int beats = 0;
    // Beats last 0.4, 0.35, 0.3 seconds and so on, so they start at t = 0, 0.4, 0.75, 1.05.
    for (double t = 0.0; t < length; ++beats) {
        swell.push_back({t, {1.0f, 1.0f}});
        double beat = 0.4 - 0.05 * beats;
        // The floor also lets the loop end: without it the ninth beat would be 0 long at t = 1.8,
        // and later ones negative, so t would never reach the length.
        if (beat < 0.12) beat = 0.12;
        swell.push_back({t + beat / 2.0, {1.15f, 1.15f}});
        flicker.push_back({t, 1.0f});
        flicker.push_back({t + beat / 2.0, 0.35f});
        t += beat;
    }
    swell.push_back({length, {1.3f, 1.3f}});
    animation->add_track<Vec2>("Sprite", [](Node& node, Vec2 scale) { static_cast<Sprite&>(node).set_scale(scale); },
                               std::move(swell));
    animation->add_track<float>("Sprite/Spark",
                                [](Node& node, float alpha) {
                                    auto& spark = static_cast<Sprite&>(node);
                                    spark.set_modulate(spark.get_modulate().with_alpha(alpha));
                                },
                                std::move(flicker));
    return animation;
}

}  // namespace

BombEffect::BombEffect() : StaticBody("BombEffect") {
    set_physics_process(true);
    add_shape(Shape::circle(RADIUS));
    // On no layer itself, the bomb does not block players; it only runs into walls and enemies.
    // Players are noticed by the separate, wider kick area.
    set_collision_layer(0);
    set_collision_mask(layer_bit(CollisionLayers::WALLS) | layer_bit(CollisionLayers::ENEMIES));

    auto sprite = make_node<Sprite>(pictures().get("bomb"));
    sprite->set_name("Sprite");
    sprite_ = add_child(std::move(sprite));
    auto spark = make_node<Sprite>(pictures().get("bomb_spark"));
    spark->set_name("Spark");
    spark->set_position({7.0f, -13.0f});
    // A child of the sprite, so the spark swells along with the bomb, and the fuse's
    // "Sprite/Spark" track finds it by this path.
    spark_ = sprite_->add_child(std::move(spark));

    auto area = make_sensing_circle("KickArea", KICK_RADIUS, layer_bit(CollisionLayers::PLAYERS));
    kick_area_ = add_child(std::move(area));
    kick_area_->body_entered.connect(this, &BombEffect::_on_kick_area_body_entered);
    kick_area_->body_exited.connect(this, &BombEffect::_on_kick_area_body_exited);

    auto animations = make_node<AnimationPlayer>("AnimationPlayer");
    // One fuse animation is built on first use and shared by later bombs.
    static const auto fuse = make_fuse_animation();
    animations->add_animation(FUSE_ANIMATION, fuse);
    animation_player_ = add_child(std::move(animations));
    animation_player_->animation_finished.connect(this, &BombEffect::_on_fuse_finished);
}

void BombEffect::enter_tree() {
    StaticBody::enter_tree();
    animation_player_->play(FUSE_ANIMATION);
    if (!player.is_valid()) sprite_->set_texture(pictures().get("enemy_lit_bomb"));
    if (Enemy* owner = enemy.get()) {
        owner->spectral_changed.connect(this, &BombEffect::_on_enemy_spectral_changed);
        // The signal only tells of changes, so the state the enemy is in now is applied by hand.
        _on_enemy_spectral_changed(owner->is_spectral);
    }
}

void BombEffect::physics_process(double delta) {
    if (kick_motion_.is_zero()) return;
    // Speed and heading are kept apart: kick_motion_ gives the fading speed, velocity the heading.
    // A bounce turns velocity alone, and the next step gives it the tween's current speed.
    velocity = velocity.normalized() * kick_motion_.length();
    if (auto collision = move_and_collide(velocity * delta)) velocity = velocity.bounce(collision->normal);
}

void BombEffect::_on_kick_area_body_entered(PhysicsBody& body) {
    auto* kicker = dynamic_cast<Player*>(&body);
    // Ignores whoever enters before the first exit, so a player who drops the bomb underfoot does
    // not kick it at once.
    if (!kicker || first_body_) return;
    Vec2 motion = kicker->get_last_motion();
    // A player without motion gives no direction to kick in.
    if (motion.is_zero()) return;
    kick_motion_ = motion.normalized() * KICK_SPEED;
    velocity = kick_motion_;
    // The old tween would otherwise go on writing kick_motion_ and fight the new kick.
    if (kick_tween_) kick_tween_->kill();
    kick_tween_ = create_tween();
    // Quadratic ease-out loses speed fastest at the start: after 1 of the 2 seconds, 320 is down
    // to 80. At zero, physics_process stops moving the bomb.
    kick_tween_
        ->tween_property<Vec2>(this, [this] { return kick_motion_; }, [this](Vec2 motion) { kick_motion_ = motion; },
                               Vec2{}, KICK_SLOWDOWN)
        .set_trans(Trans::quad)
        .set_ease(Ease::out);
}

void BombEffect::_on_kick_area_body_exited(PhysicsBody&) { first_body_ = false; }

void BombEffect::_on_enemy_spectral_changed(bool spectral) {
    static const auto spectral_material = std::make_shared<SpectralMaterial>();
    static const auto normal_material = std::make_shared<UnshadedMaterial>();
    if (spectral) {
        sprite_->set_material(spectral_material);
    } else {
        sprite_->set_material(normal_material);
    }
    // While its enemy is spectral, the bomb does not sense players and so cannot be kicked.
    kick_area_->set_collision_mask_value(CollisionLayers::PLAYERS, !spectral);
}

void BombEffect::_on_fuse_finished(const std::string& animation) {
    if (animation != FUSE_ANIMATION || exploded_) return;
    exploded_ = true;
    // Emitted before the node is queued for freeing, while its global position can still be read.
    exploded.emit(get_global_position());
    queue_free();
}

}  // namespace qv
