/*
 * Builds each kind from stats, a look and ordered steps, all with damage 2. The steps mix roaming,
 * retreat, holding the centre and charging, with the attack placed at a step's end or in its
 * middle slot.
 */
#include "entities/enemies/floor_6/floor_6_enemies.hpp"

#include "entities/enemies/regular_enemy_steps.hpp"

namespace qv {

using namespace regular_steps;

DemonEnemy::DemonEnemy() {
    speed = 70;
    max_hit_points = 3000;
    damage = 2;
    set_look("demon", 4);
    _patterns.emplace_back(1.6, 2.5, wander(*this), nullptr, shoot(*this));
}

WarlockEnemy::WarlockEnemy() {
    speed = 60;
    max_hit_points = 2800;
    damage = 2;
    set_look("warlock", 4);
    // The blink sits in the last slot, so it closes the retreat and the standing shot that follows
    // is cast from the new place.
    _patterns.emplace_back(2.0, 3.0, flee(*this), nullptr, teleport(*this));
    _patterns.emplace_back(1.0, 1.0, stand(*this), shoot(*this), nullptr, true);
}

GargoyleEnemy::GargoyleEnemy() {
    speed = 50;
    max_hit_points = 3300;
    damage = 2;
    set_look("gargoyle", 4);
    // The final true makes the fan turn back; the Ghoul's otherwise equal fan leaves it out.
    _patterns.emplace_back(3.0, 4.0, centre(*this), nullptr, upward_fan(*this, 3, true));
}

SuccubusEnemy::SuccubusEnemy() {
    speed = 75;
    max_hit_points = 2900;
    damage = 2;
    animate_when_idle = true;
    set_look("succubus", 4);
    _patterns.emplace_back(3.0, 4.0, chase(*this), nullptr, shoot(*this));
}

FireElementalEnemy::FireElementalEnemy() {
    speed = 70;
    max_hit_points = 2700;
    damage = 2;
    animate_when_idle = true;
    charge_speed = 400;
    set_look("fire_elemental", 4);
    _patterns.emplace_back(1.0, 1.3, chase(*this), nullptr, shoot(*this));
    // Uses charge_speed, 400 against a walk of 70, and stop ends the rush before the shooting
    // approach returns.
    _patterns.emplace_back(1.5, 2.0, chase(*this), charge(*this), stop(*this));
}

}  // namespace qv
