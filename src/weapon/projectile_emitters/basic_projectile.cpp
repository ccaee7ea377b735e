#include "weapon/projectile_emitters/basic_projectile.hpp"

#include "engine/physics/shape.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/render/sprite.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

constexpr double IMPACT_DURATION = 0.15;
constexpr int ENEMY_BULLET_Z_INDEX = 10;

std::shared_ptr<Animation> make_impact_animation() {
    auto animation = std::make_shared<Animation>(IMPACT_DURATION);
    animation->add_track<Vec2>("Sprite", [](Node& node, Vec2 scale) { static_cast<Sprite&>(node).set_scale(scale); },
                               {{0.0, {1.0f, 1.0f}}, {IMPACT_DURATION, {2.2f, 2.2f}}});
    animation->add_track<float>("Sprite",
                                [](Node& node, float alpha) {
                                    auto& sprite = static_cast<Sprite&>(node);
                                    sprite.set_modulate(sprite.get_modulate().with_alpha(alpha));
                                },
                                {{0.0, 1.0f}, {IMPACT_DURATION, 0.0f}});
    return animation;
}

}  // namespace

BasicProjectile::BasicProjectile() {
    set_name("BasicProjectile");
    add_shape(Shape::circle(RADIUS));
    auto sprite = make_node<Sprite>(pictures().get(Pictures::BULLET));
    sprite->set_name("Sprite");
    sprite_ = add_child(std::move(sprite));
}

void BasicProjectile::enter_tree() {
    Projectile::enter_tree();
    set_rotation(direction.angle());
    ModularWeapon* owner = weapon.get();
    if (owner && owner->is_from_unvirused_enemy()) {
        set_z_index(ENEMY_BULLET_Z_INDEX);
        sprite_->set_texture(pictures().get(Pictures::ENEMY_BULLET));
    }
}

void BasicProjectile::_impact() {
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
