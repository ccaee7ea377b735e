/*
 * Lists the weapon and shot rows, which item_icon_rows() merges and make_item_icon() paints.
 */
#include "content/pictures/item_icons.hpp"

namespace qv {

using namespace icon_colors;
using S = IconSymbol;
using B = IconBadge;

// Weapons and shots: what leaves the weapon.
std::vector<ItemIconRow> weapon_icon_rows() {
    // One symbol can serve as main or extra: the bolt of item 17 stands alone at full scale, while
    // the bolt of item 108 is a corner mark at 0.56 on a disc of its own, with the orb shrunk to
    // 0.86. Item 109 has only a badge, so its shot is drawn at 0.95.
    return {
        {17, S::bolt, {1.0f, 0.85f, 0.3f}},
        {18, S::beam, RED},
        {19, S::burst, ORANGE},
        {20, S::spread, CYAN, 3},
        {21, S::homing, PINK},
        {23, S::rings, SKY},
        {28, S::sine, TEAL},
        {44, S::bubbles, CYAN},
        {55, S::grenade, OLIVE},
        {56, S::arrow, ORANGE, 1, B::none, S::flame, ORANGE},
        {57, S::orbit, SKY},
        {58, S::crest, BLUE},
        {59, S::shards, YELLOW},
        {60, S::orb, MAGENTA},
        {67, S::boomerang, BROWN},
        {68, S::mine, RED},
        {74, S::burst, YELLOW, 1, B::none, S::bomb, DARK},
        {76, S::shot, TOXIC, 1, B::none, S::puddle, TOXIC},
        {108, S::orb, YELLOW, 1, B::none, S::bolt, YELLOW},
        {109, S::shot, IRON, 1, B::down},
        {116, S::shuriken, SILVER},
        {117, S::bone, BONE},
        {124, S::shot, SKY, 2},
        {125, S::pillar, GOLD},
        {129, S::black_hole, VIOLET, 1, B::none, S::bomb, DARK},
        {130, S::duck, YELLOW},
        {136, S::bounce, LIME},
        {138, S::bomb, IRON, 1, B::none, S::shards, SILVER},
    };
}

}  // namespace qv
