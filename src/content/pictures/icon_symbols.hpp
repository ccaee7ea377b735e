#pragma once

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"

namespace qv {

class Painter;

// The vector symbols the item icons are made of. Each is drawn about a centre in a box of about
// 36 px at scale 1, in its main colour; `count` repeats the symbols that come in numbers.
enum class IconSymbol {
    key, bomb, coin, heart, heart_container, shield, broken_shield, potion, chevrons, flame, bolt,
    dash, syringe, bullets, stats_up, skull, book, clover, hourglass, gear, boot, beam, burst, spread,
    homing, rings, sine, crest, bubbles, grenade, arrow, orbit, shards, orb, boomerang, mine, shot,
    shuriken, bone, pillar, black_hole, duck, bounce, drop, puddle, spiral, snowflake, virus, jar,
    lock, wing, ankh, scythe, wisp, dummy, frog, swap, gem, rarities, battery, squirrel, flail, drone,
    chicken, gun, crown, sword, bat, bank, money_bag, armor, helmet, halo, rock, gift, dice, door,
    glitch, clock, ghost, moon, portal, mirror, chip, star, scroll, restart, tag, card, turret, chain,
    eye, hat, crosshair,
};

// The small marks of a badge: what changes, drawn as shapes.
enum class IconBadge { none, plus, more, minus, times_two, up, down, cross, renew, infinity, flip };

// Draws `symbol` centred on `at`; symbols that light up draw their own glow.
void paint_icon_symbol(Painter& paint, IconSymbol symbol, Vec2 at, float scale, const Color& color, int count = 1);

// A badge's mark in a disc of radius about 8 about `at`; its own colour unless `color` has alpha.
void paint_icon_badge(Painter& paint, IconBadge badge, Vec2 at, const Color& color);

}  // namespace qv
