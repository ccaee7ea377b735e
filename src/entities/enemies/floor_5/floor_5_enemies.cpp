/*
 * Builds each kind from stats, a look and ordered steps, all with damage 2. Differences in rhythm
 * come from the step times and from which slot an action fills.
 */
#include "entities/enemies/floor_5/floor_5_enemies.hpp"

#include "entities/enemies/regular_enemy_steps.hpp"

namespace qv {

using namespace regular_steps;

LizardfolkWarriorEnemy::LizardfolkWarriorEnemy() {
    speed = 65;
    max_hit_points = 2300;
    damage = 2;
    set_look("lizardfolk_warrior", 4);
    _patterns.emplace_back(1.5, 1.8, chase(*this), nullptr, shoot(*this));
    // With the stride above, one cycle holds two shots and lasts between 1.9 and 2.5.
    _patterns.emplace_back(0.4, 0.7, chase(*this), nullptr, shoot(*this));
}

RatfolkRogueEnemy::RatfolkRogueEnemy() {
    speed = 80;
    max_hit_points = 2100;
    damage = 2;
    set_look("ratfolk_rogue", 4);
    // _move_pattern returns a finished pattern, hence push_back where the other lines build theirs
    // in place.
    _patterns.push_back(_move_pattern(1.5, 1.8));
    // Teleport comes before shoot, so the shot leaves from the new spot.
    _patterns.emplace_back(1.0, 1.3, chase(*this), teleport(*this), shoot(*this));
}

SpiderEnemy::SpiderEnemy() {
    speed = 70;
    max_hit_points = 2200;
    damage = 2;
    set_look("spider", 4);
    _patterns.emplace_back(2.0, 4.0, wander(*this), nullptr, shoot(*this));
}

WingedKoboldEnemy::WingedKoboldEnemy() {
    speed = 75;
    max_hit_points = 2000;
    damage = 2;
    animate_when_idle = true;
    set_look("winged_kobold", 4);
    _patterns.emplace_back(2.0, 2.0, flee(*this));
    // Eight steps of 0.1 make a burst of 0.8, and each keeps the flee movement so that it never
    // halts to fire.
    repeat(_patterns, EnemyPattern(0.1, 0.1, flee(*this), nullptr, shoot(*this)), 8);
}

OrcWarlockEnemy::OrcWarlockEnemy() {
    speed = 55;
    max_hit_points = 2400;
    damage = 2;
    set_look("orc_warlock", 4);
    _patterns.emplace_back(2.0, 2.0, flee(*this), nullptr, aimed_fan(*this, 4, true));
}

}  // namespace qv
