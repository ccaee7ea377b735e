/*
 * Sets up each kind in its constructor: stats and look first, then the steps it fights with,
 * appended to _patterns in the order they are meant to follow. Work that has to wait for the
 * enemy's arrival goes in the placement hook.
 */
#include "entities/enemies/floor_1/floor_1_enemies.hpp"

#include "engine/scene/timer.hpp"
#include "entities/enemies/regular_enemy_steps.hpp"

namespace qv {

using namespace regular_steps;

SlimeEnemy::SlimeEnemy() {
    speed = 60;
    max_hit_points = 450;
    animate_when_idle = true;
    set_look("slime", 4);
    _patterns.emplace_back(1.0, 2.0, chase(*this), nullptr, shoot(*this));
}

// Started here and not in the constructor, so building a slime does not set its puddles going.
void SlimeEnemy::_on_placement() { get_poison_puddle_timer().start(); }

BloodsilkEnemy::BloodsilkEnemy() {
    speed = 70;
    max_hit_points = 400;
    set_look("bloodsilk", 4);
    _patterns.emplace_back(1.0, 4.0, flee(*this));
    // Follows the retreat, with the shot in the middle slot and the last one empty.
    _patterns.emplace_back(1.0, 1.0, stand(*this), shoot(*this), nullptr, true);
}

FungalMonsterEnemy::FungalMonsterEnemy() {
    speed = 45;
    max_hit_points = 550;
    set_look("fungal_monster", 4);
    _patterns.emplace_back(1.0, 2.0, chase(*this), nullptr, shoot(*this));
}

ScorpionEnemy::ScorpionEnemy() {
    speed = 65;
    max_hit_points = 500;
    set_look("scorpion", 4);
    _patterns.emplace_back(1.5, 2.5, wander(*this), nullptr, aimed_fan(*this, 3));
}

}  // namespace qv
