/*
 * Adds growth, a particle trail and slower flight to the basic bullet. Colour, final scale and
 * growth time are read on entering the tree, so set them before that. From then on process()
 * switches the trail and _update_movement scales the flight.
 */
#include "weapon/projectile_emitters/energy_ball_projectile.hpp"

#include "engine/core/math.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/tween.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

EnergyBallProjectile::EnergyBallProjectile() : BasicProjectile(LOOK) {
    set_process(true);
    auto trail = make_node<Particles>();
    trail->set_name("Trail");
    trail->set_amount(24);
    trail->set_lifetime(0.4);
    trail->set_emission_shape(EmissionShape::circle);
    trail->set_emission_radius(4.0f);
    trail->set_spread(PI);
    trail->set_initial_velocity(5.0f, 20.0f);
    trail->set_scale_amount(2.0f, 4.0f);
    trail->set_scale_over_life({1.0f, 0.0f});
    // Starts silent; process() decides from the first frame on.
    trail->set_emitting(false);
    trail_ = add_child(std::move(trail));
}

void EnergyBallProjectile::enter_tree() {
    BasicProjectile::enter_tree();
    // Has to follow the base call, which settles the enemy look; it also replaces a trail colour
    // set by the caller.
    if (has_enemy_look()) trail_color = ENEMY_TRAIL_COLOR;
    trail_->set_color(trail_color);
    set_scale({0.0f, 0.0f});
    create_tween()->tween_property<Vec2>(this, [this] { return get_scale(); }, [this](Vec2 s) { set_scale(s); },
                                         max_scale, scale_up_time);
}

void EnergyBallProjectile::process(double) {
    // Checked anew each frame, so the trail stops as soon as the ball does.
    trail_->set_emitting(game().is_full_fps && !can_be_hidden && !is_stopped());
}

Vec2 EnergyBallProjectile::_update_movement(double delta) {
    Vec2 movement = BasicProjectile::_update_movement(delta);
    // Orbital movement is passed on at full length.
    if (has_orbital_motion()) return movement;
    ModularWeapon* owner = weapon.get();
    Player* player = owner ? owner->player.get() : nullptr;
    bool has_shuriken = player && player->state && player->state->has_item<ShurikenItem>();
    // A step of 8 becomes 2, or 4 when the player holds the shuriken item; without a player the
    // slower factor applies.
    return movement / (has_shuriken ? SHURIKEN_SLOW_FACTOR : SLOW_FACTOR);
}

}  // namespace qv
