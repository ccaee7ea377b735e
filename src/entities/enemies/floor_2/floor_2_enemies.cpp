/*
 * Gives each kind its stats and look, then a list of steps. A step takes two times, a movement and
 * up to two actions, the last of which comes at the step's end.
 */
#include "entities/enemies/floor_2/floor_2_enemies.hpp"

#include "entities/enemies/regular_enemy_steps.hpp"

namespace qv {

using namespace regular_steps;

GoblinBoarRiderEnemy::GoblinBoarRiderEnemy() {
    speed = 70;
    max_hit_points = 800;
    charge_speed = 320;
    set_look("goblin_boar_rider", 4);
    // A plain approach with no action, which spaces out the charges.
    _patterns.emplace_back(1.0, 1.3, chase(*this));
    // Moves at charge_speed, 320 against a walk of 70, and ends with stop before the trot comes
    // round again.
    _patterns.emplace_back(1.5, 2.0, chase(*this), charge(*this), stop(*this));
}

PumpkinEnemy::PumpkinEnemy() {
    speed = 50;
    max_hit_points = 750;
    animate_when_idle = true;
    set_look("pumpkin", 4);
    _patterns.emplace_back(1.0, 3.0, chase(*this), nullptr, shoot(*this));
}

FishfolkShamanEnemy::FishfolkShamanEnemy() {
    speed = 55;
    max_hit_points = 700;
    set_look("fishfolk_shaman", 4);
    _patterns.emplace_back(1.5, 3.0, wander(*this), nullptr, shoot(*this));
}

FoxEnemy::FoxEnemy() {
    speed = 85;
    max_hit_points = 650;
    set_look("fox", 4);
    _patterns.emplace_back(1.0, 2.0, flee(*this));
    _patterns.emplace_back(1.0, 1.0, stand(*this), shoot(*this), nullptr, true);
}

}  // namespace qv
