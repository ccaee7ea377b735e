#include "weapon/projectile_emitters/basic_projectile.hpp"

#include "engine/physics/shape.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "weapon/projectile_emitters/bullet_visual.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

constexpr double IMPACT_DURATION = 0.15;
constexpr int ENEMY_BULLET_Z_INDEX = 10;
constexpr Color PLAYER_CORE = Color::rgba8(235, 250, 255);
constexpr Color PLAYER_GLOW = Color::rgba8(90, 200, 255);
constexpr Color ENEMY_CORE = Color::rgba8(255, 235, 225);
constexpr Color ENEMY_GLOW = Color::rgba8(255, 52, 39);

std::shared_ptr<Animation> make_impact_animation() {
    auto animation = std::make_shared<Animation>(IMPACT_DURATION);
    animation->add_track<Vec2>("Sprite", [](Node& node, Vec2 scale) { static_cast<Node2D&>(node).set_scale(scale); },
                               {{0.0, {1.0f, 1.0f}}, {IMPACT_DURATION, {2.2f, 2.2f}}});
    animation->add_track<float>("Sprite",
                                [](Node& node, float alpha) {
                                    auto& visual = static_cast<Node2D&>(node);
                                    visual.set_modulate(visual.get_modulate().with_alpha(alpha));
                                },
                                {{0.0, 1.0f}, {IMPACT_DURATION, 0.0f}});
    return animation;
}

}  // namespace

BasicProjectile::BasicProjectile() {
    set_name("BasicProjectile");
    add_shape(Shape::circle(RADIUS));
    sprite_ = add_child(make_node<BulletVisual>(RADIUS, PLAYER_CORE, PLAYER_GLOW));
    auto player = make_node<AnimationPlayer>();
    player->set_name("AnimationPlayer");
    player->add_animation("impact", make_impact_animation());
    animation_player_ = add_child(std::move(player));
}

void BasicProjectile::enter_tree() {
    Projectile::enter_tree();
    set_rotation(direction.angle());
    ModularWeapon* owner = weapon.get();
    if (owner && owner->is_from_unvirused_enemy()) {
        set_z_index(ENEMY_BULLET_Z_INDEX);
        sprite_->set_colors(ENEMY_CORE, ENEMY_GLOW);
    }
}

void BasicProjectile::_impact() {
    _stop_physics();
    animation_player_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
    animation_player_->play("impact");
}

}  // namespace qv
