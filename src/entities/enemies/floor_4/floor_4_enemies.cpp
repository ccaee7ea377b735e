/*
 * Builds each kind from stats, a look and ordered steps, with damage set to 2 throughout. Shields
 * are added on placement, apart from the constructor's settings.
 */
#include "entities/enemies/floor_4/floor_4_enemies.hpp"

#include "entities/enemies/regular_enemy_steps.hpp"

namespace qv {

using namespace regular_steps;

DwarfZombieEnemy::DwarfZombieEnemy() {
    speed = 50;
    max_hit_points = 1700;
    damage = 2;
    set_look("dwarf_zombie", 4);
    _patterns.emplace_back(1.5, 1.8, chase(*this), nullptr, shoot(*this));
}

GoblinShamanEnemy::GoblinShamanEnemy() {
    speed = 55;
    max_hit_points = 1500;
    damage = 2;
    set_look("goblin_shaman", 4);
    // Five steps of 1.8 hold the left side for 9.0 in all, with a shot ending each; the next line
    // mirrors this at +100, making a cycle of ten shots.
    repeat(_patterns, EnemyPattern(1.8, 1.8, centre(*this, {-100, 0}), nullptr, shoot(*this)), 5);
    repeat(_patterns, EnemyPattern(1.8, 1.8, centre(*this, {100, 0}), nullptr, shoot(*this)), 5);
}

void GoblinShamanEnemy::_on_placement() { _add_shield_assists(); }

GhoulEnemy::GhoulEnemy() {
    speed = 60;
    max_hit_points = 1600;
    damage = 2;
    set_look("ghoul", 4);
    // The fan goes upward wherever the player stands, unlike the aimed fans of other kinds.
    _patterns.emplace_back(3.0, 4.0, chase(*this), nullptr, upward_fan(*this, 3));
}

ImpEnemy::ImpEnemy() {
    speed = 75;
    max_hit_points = 1400;
    damage = 2;
    animate_when_idle = true;
    charge_speed = 380;
    set_look("imp", 4);
    _patterns.emplace_back(2.0, 2.0, flee(*this), nullptr, shoot(*this));
    // Its times are shorter than the retreat's fixed 2.0, so the second shot follows sooner and
    // leads into the charge.
    _patterns.emplace_back(1.0, 1.3, chase(*this), nullptr, shoot(*this));
    _patterns.emplace_back(1.5, 2.0, chase(*this), charge(*this), stop(*this));
}

}  // namespace qv
