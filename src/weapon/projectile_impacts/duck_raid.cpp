/*
 * Carries a group of ducks to the right and turns their met signals into damage on the weapon that
 * called the raid. Only the inner flight node moves; the raid stays where it was placed, so the
 * distance flown is simply the flight's x.
 */
#include "weapon/projectile_impacts/duck_raid.hpp"

#include "engine/physics/physics_body.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_impacts/duck.hpp"

namespace qv {

DuckRaid::DuckRaid() {
    set_name("DuckRaid");
    set_process(true);
    flight_ = add_child(make_node<Node2D>("Flight"));
    // A loose vee.
    for (int i = 0; i < DUCK_COUNT; ++i) {
        auto duck = make_node<Duck>();
        // Integer division pairs the ducks: i = 0 gives row 0, 1 and 2 give row 1, 3 and 4 give
        // row 2. So duck 0 leads at (-40, 0), ducks 1 and 2 follow at (-74, -26) and (-74, 26).
        const float row = static_cast<float>((i + 1) / 2);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        duck->set_position({-40.0f - row * 34.0f, side * row * 26.0f});
        Duck* placed = flight_->add_child(std::move(duck));
        placed->met.connect(this, &DuckRaid::_on_duck_met);
    }
}

void DuckRaid::process(double delta) {
    flight_->set_position(flight_->get_position() + Vec2{SPEED * static_cast<float>(delta), 0.0f});
    // At 420 a second this comes after about 4 s.
    if (flight_->get_position().x > CROSSING) queue_free();
}

void DuckRaid::_on_duck_met(PhysicsBody& body) {
    if (ModularWeapon* owner = weapon.get()) owner->damaged.emit(static_cast<Node2D&>(body), duck_damage);
}

}  // namespace qv
