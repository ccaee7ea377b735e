/*
 * Fills in the ground patch's hooks for poison: picture, lifetime, tint and the hit on an enemy.
 */
#include "effects/poison_puddle.hpp"

#include "content/pictures/pictures.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"
#include "engine/render/sprite.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"

namespace qv {

PoisonPuddle::PoisonPuddle() : GroundPatchEffect(HIT_RADIUS, make_node<Sprite>(pictures().get("poison_puddle"))) {
    set_name("PoisonPuddle");
    duration = 3.0;
    fade_out_duration = 1.5;
}

void PoisonPuddle::ready() {
    GroundPatchEffect::ready();
    sprite_->set_rotation(global_rng().randf_range(0.0, TAU));
}

void PoisonPuddle::_hurt_enemy(Enemy& target) {
    // An enemy's puddle passes a null player here. The cast cuts off fractions after the owner's
    // factor is applied.
    target.hurt({.player = player.get(),
                 .poison_damage = static_cast<int>(Player::POISON_BASE_DAMAGE * dot_factor()),
                 .additional_dot_limit = additional_dot_limit()});
}

void PoisonPuddle::_apply_hostile_look() { sprite_->set_modulate(HOSTILE_TINT); }

// White brings back the picture's own colours after an earlier hostile tint.
void PoisonPuddle::_apply_friendly_look() { sprite_->set_modulate(Color::WHITE); }

}  // namespace qv
