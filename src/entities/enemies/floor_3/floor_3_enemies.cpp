/*
 * Configures each kind by stats, look and an ordered list of steps, with bursts built by repeating
 * one short step. One kind also changes its main weapon's emitter, and another starts a timer once
 * placed.
 */
#include "entities/enemies/floor_3/floor_3_enemies.hpp"

#include "engine/scene/timer.hpp"
#include "entities/enemies/regular_enemy_steps.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

using namespace regular_steps;

BubblemancerEnemy::BubblemancerEnemy() {
    speed = 55;
    max_hit_points = 1100;
    set_look("bubblemancer", 4);
    _patterns.emplace_back(2.0, 3.0, chase(*this));
    // Ten separate steps instead of one long one, so each shot takes fresh aim. At 0.1 each the
    // burst lasts 1.0 after an approach of 2.0 to 3.0.
    repeat(_patterns, EnemyPattern(0.1, 0.1, chase(*this), nullptr, shoot(*this)), 10);
}

ElvenWizardessEnemy::ElvenWizardessEnemy() {
    speed = 65;
    max_hit_points = 1000;
    set_look("elven_wizardess", 4);
    _patterns.emplace_back(2.0, 4.0, wander(*this));
    _patterns.emplace_back(1.0, 1.0, stand(*this), shoot(*this), nullptr, true);
}

FaerieDragonEnemy::FaerieDragonEnemy() {
    speed = 80;
    max_hit_points = 950;
    animate_when_idle = true;
    set_look("faerie_dragon", 4);
    _patterns.emplace_back(1.5, 2.5, wander(*this), nullptr, shoot(*this));
}

OrcHunterEnemy::OrcHunterEnemy() {
    speed = 55;
    max_hit_points = 1300;
    // Its one upward shot leaves as a spread of arrows.
    get_main_weapon().set_emitter_configuration(CONE_6_CONFIGURATION);
    set_look("orc_hunter", 4);
    // The direction is fixed, with negative y pointing up, so the players' positions do not
    // matter. The lambda keeps a raw pointer to this enemy, so it must not outlive it.
    _patterns.emplace_back(3.0, 4.0, centre(*this), nullptr, [this] { get_main_weapon().shoot(0.0, {0, -1}); });
}

InkbenderEnemy::InkbenderEnemy() {
    speed = 55;
    max_hit_points = 1100;
    set_look("inkbender", 4);
    _patterns.emplace_back(2.5, 3.5, wander(*this), nullptr, aimed_fan(*this, 3));
}

void InkbenderEnemy::_on_placement() { get_poison_puddle_timer().start(); }

}  // namespace qv
