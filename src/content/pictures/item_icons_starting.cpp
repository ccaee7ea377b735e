/*
 * Lists the rows of the starting items, many of them pairing a main symbol with a smaller one in
 * the corner.
 */
#include "content/pictures/item_icons.hpp"

namespace qv {

using namespace icon_colors;
using S = IconSymbol;
using B = IconBadge;

// The characters' own items: each character's signature.
std::vector<ItemIconRow> starting_icon_rows() {
    // Values are positional, so a row with an extra symbol must spell out the count and B::none
    // before it, as item 45 does to reach S::virus.
    return {
        {22, S::spread, RED, 4},
        {45, S::chip, GOLD, 1, B::none, S::virus, MAGENTA},
        {50, S::bomb, SOOT, 1, B::infinity},
        {75, S::skull, ZOMBIE, 1, B::none, S::shield, SKY},
        {86, S::chain, IRON},
        {93, S::scythe, PURPLE, 1, B::none, S::skull, BONE},
        {99, S::helmet, SILVER, 1, B::none, S::flail, IRON},
        {104, S::eye, CRIMSON, 3},
        {111, S::bat, CRIMSON, 1, B::none, S::drop, RED},
        {115, S::skull, BONE, 1, B::none, S::bone, BONE},
        {119, S::hat, AZURE},
        {120, S::flame, {1.0f, 0.42f, 0.12f}, 1, B::none, S::gun, SILVER},
        {133, S::bank, GOLD},
    };
}

}  // namespace qv
