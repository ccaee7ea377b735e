/*
 * Keeps a list of the enemies inside a circular area in step with a counter on the player.
 * Entering adds to both and makes the enemy bleed; release_ takes one from both, whether the enemy
 * walks out or the zone itself goes.
 */
#include "effects/blood_drain.hpp"

#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "utils/collision_layers.hpp"
#include "utils/sensing_area.hpp"

namespace qv {

BloodDrain::BloodDrain() {
    set_name("BloodDrain");
    // Six frames at 6 per second: the zone lasts one second.
    static const auto frames = sheet_frames("blood_drain", 6, 6.0);
    set_sprite_frames(frames);
    auto area = make_sensing_circle("Area", RADIUS, layer_bit(CollisionLayers::ENEMIES));
    area_ = add_child(std::move(area));
    area_->body_entered.connect(this, &BloodDrain::_on_body_entered);
    area_->body_exited.connect(this, &BloodDrain::_on_body_exited);
}

void BloodDrain::_on_body_entered(PhysicsBody& body) {
    auto* enemy = dynamic_cast<Enemy*>(&body);
    Player* vampire = player.get();
    // An enemy that is spectral on entering is never listed, so its exit finds no entry and leaves
    // the counter alone.
    if (!enemy || enemy->is_spectral || !vampire) return;
    _drained_enemies.emplace_back(enemy);
    ++vampire->nb_enemies_blood_drain;
    enemy->hurt({.player = vampire,
                 .bleeding_damage = static_cast<int>(Player::BLEED_BASE_DAMAGE * vampire->get_dot_damage_factor()),
                 .additional_dot_limit = vampire->get_additional_dot_limit()});
}

void BloodDrain::_on_body_exited(PhysicsBody& body) {
    // Exits come while the leaving enemy still exists, so its entry still answers.
    for (size_t i = 0; i < _drained_enemies.size(); ++i) {
        // Compares addresses as PhysicsBody pointers. A reference whose enemy is gone gives null,
        // which cannot equal the address of a body.
        if (static_cast<PhysicsBody*>(_drained_enemies[i].get()) == &body) {
            release_(i);
            return;
        }
    }
}

void BloodDrain::exit_tree() {
    // The area's own exits come as it leaves; whatever is still counted is given back here.
    while (!_drained_enemies.empty()) release_(_drained_enemies.size() - 1);
    BaseSpriteEffect::exit_tree();
}

// The entry goes even when the player no longer exists, which lets the loop in exit_tree finish.
// The index must be within the list.
void BloodDrain::release_(size_t index) {
    _drained_enemies.erase(_drained_enemies.begin() + static_cast<std::ptrdiff_t>(index));
    if (Player* vampire = player.get()) --vampire->nb_enemies_blood_drain;
}

}  // namespace qv
