/*
 * Carries a bullet through its life from one BulletLook: the constructor builds shape and sprite,
 * enter_tree picks the angle and the enemy look, and a hit or miss ends it. An ending either goes
 * straight to destroy() or plays a burst first and frees the node when that finishes. The weapon
 * and direction have to be set before the bullet enters the tree, because they are read there.
 */
#include "weapon/projectile_emitters/basic_projectile.hpp"

#include <string>

#include "content/pictures/pictures.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/sprite.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

std::shared_ptr<Animation> make_impact_animation() {
    const double length = BasicProjectile::IMPACT_DURATION;
    auto animation = std::make_shared<Animation>(length);
    // Scales the sprite and not the body, so a scale set on the bullet itself survives the burst.
    // The track finds its node by the name given in the constructor and casts it unchecked.
    animation->add_track<Vec2>("Sprite", [](Node& node, Vec2 scale) { static_cast<Sprite&>(node).set_scale(scale); },
                               {{0.0, {1.0f, 1.0f}}, {length, {2.2f, 2.2f}}});
    animation->add_track<float>("Sprite",
                                [](Node& node, float alpha) {
                                    auto& sprite = static_cast<Sprite&>(node);
                                    // Only alpha changes, so an enemy tint stays on during the
                                    // fade.
                                    sprite.set_modulate(sprite.get_modulate().with_alpha(alpha));
                                },
                                {{0.0, 1.0f}, {length, 0.0f}});
    return animation;
}

}  // namespace

// The look is kept by reference, so it must outlive the bullet; pass a static LOOK, never a
// temporary.
BasicProjectile::BasicProjectile(const BulletLook& look) : look_(look) {
    set_name(look.name);
    add_shape(Shape::circle(look.radius));
    automatically_apply_rotation = look.faces_direction;
    auto sprite = make_node<Sprite>(pictures().get(look.picture));
    sprite->set_name("Sprite");
    sprite_ = add_child(std::move(sprite));
}

void BasicProjectile::enter_tree() {
    Projectile::enter_tree();
    // A random angle wins over the direction when a look asks for both.
    if (look_.random_start_angle) {
        set_rotation(global_rng().randf_range(0.0, 2.0 * PI));
    } else if (look_.faces_direction) {
        set_rotation(direction.angle());
    }
    ModularWeapon* owner = weapon.get();
    // A bullet without a weapon keeps the plain look.
    if (!look_.enemy_look || !owner || !owner->is_from_unvirused_enemy()) return;
    has_enemy_look_ = true;
    set_z_index(ENEMY_Z_INDEX);
    if (!look_.enemy_picture.empty()) sprite_->set_texture(pictures().get(look_.enemy_picture));
    if (look_.enemy_tint && _takes_enemy_tint()) {
        // A tint that does not parse leaves the sprite's colour as it was.
        if (auto tint = Color::from_hex(look_.enemy_tint)) sprite_->set_modulate(*tint);
    }
}

void BasicProjectile::physics_process(double delta) {
    Projectile::physics_process(delta);
    // Turns the picture alone, leaving the body's rotation untouched: a spin of 18 at 60 steps a
    // second gives 0.3 radians a step.
    if (look_.spin != 0.0 && !is_stopped()) sprite_->rotate(look_.spin * delta);
}

void BasicProjectile::_impact() {
    if (look_.end == BulletLook::End::shrink) {
        destroy();
    } else {
        play_impact();
    }
}

void BasicProjectile::_miss() {
    // misses_animate has no effect on a look that ends by shrinking.
    if (look_.misses_animate && look_.end == BulletLook::End::impact_animation) {
        play_impact();
    } else {
        destroy();
    }
}

void BasicProjectile::play_impact() {
    // The player pointer doubles as the "already bursting" flag, so a second hit cannot start
    // another burst.
    if (animation_player_) return;
    _stop_physics();
    // Made only now: thousands of flying bullets need no animation player.
    static const auto impact_animation = make_impact_animation();
    auto player = make_node<AnimationPlayer>();
    player->set_name("AnimationPlayer");
    player->add_animation("impact", impact_animation);
    animation_player_ = add_child(std::move(player));
    animation_player_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
    animation_player_->play("impact");
}

}  // namespace qv
