/*
 * Sets up a one-shot burst of 40 particles in the constructor; once in the tree, the end of the
 * burst frees the node, so whoever adds it need not keep track of it.
 */
#include "entities/player/player_death_effect.hpp"

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace qv {

PlayerDeathEffect::PlayerDeathEffect() {
    set_name("PlayerDeathEffect");
    set_amount(40);
    set_lifetime(0.9);
    set_one_shot(true);
    set_explosiveness(0.9);
    set_emission_shape(EmissionShape::circle);
    set_emission_radius(10.0f);
    set_direction({0.0f, -1.0f});
    set_spread(PI);
    set_initial_velocity(40.0f, 120.0f);
    // Upward pull makes the sparks rise whichever way they start.
    set_gravity({0.0f, -60.0f});
    set_damping(40.0f);
    set_scale_amount(2.0f, 4.0f);
    set_scale_over_life({1.0f, 0.6f, 0.0f});
    set_color_over_life({Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.7f, 0.8f, 1.0f, 0.7f), Color(0.5f, 0.6f, 1.0f, 0.0f)});
}

void PlayerDeathEffect::ready() {
    Particles::ready();
    finished.connect(this, [this] { queue_free(); });
}

}  // namespace qv
