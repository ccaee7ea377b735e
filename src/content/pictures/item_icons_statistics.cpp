/*
 * Lists the statistic rows as plain data, from which make_item_icon() places the symbol, its
 * corner symbol and its badge.
 */
#include "content/pictures/item_icons.hpp"

namespace qv {

using namespace icon_colors;
using S = IconSymbol;
using B = IconBadge;

// Statistics: potions by the colour of their liquid and the statistic in the corner; a sword in
// the corner is damage, a crosshair critical chance, a burst critical damage.
std::vector<ItemIconRow> statistic_icon_rows() {
    // The last value is the extra symbol's own count: item 10 has a potion count of 1 and passes 3
    // for the bullets in its corner. Items 41 and 42 have both a badge and an extra symbol, so the
    // sword takes the lower right corner, the cross goes to the upper right, and the main symbol
    // shrinks to 0.86. Item 16 has a badge alone, which sits in the lower right beside a main
    // symbol at 0.95.
    return {
        {9, S::potion, RED, 1, B::none, S::sword, SILVER},
        {10, S::potion, YELLOW, 1, B::none, S::bullets, AMBER, 3},
        {11, S::potion, TOXIC, 1, B::none, S::drop, TOXIC},
        {12, S::potion, BLUE, 1, B::none, S::arrow, SKY},
        {13, S::potion, TEAL, 1, B::none, S::clover, EMERALD},
        {14, S::potion, ORANGE, 1, B::none, S::burst, ORANGE},
        {15, S::potion, VIOLET, 1, B::none, S::crosshair, PINK},
        {16, S::dash, CYAN, 1, B::plus},
        {24, S::syringe, RED},
        {27, S::bullets, ORANGE, 3},
        {29, S::stats_up, WHITE},
        {34, S::skull, TOXIC, 1, B::none, S::drop, TOXIC},
        {35, S::book, PURPLE},
        {41, S::shield, IRON, 1, B::cross, S::sword, SILVER},
        {42, S::heart, IRON, 1, B::cross, S::sword, SILVER},
        {69, S::armor, SILVER},
        {73, S::dash, SKY, 2, B::times_two},
        {77, S::broken_shield, SKY, 1, B::none, S::sword, SILVER},
        {80, S::clover, GREEN},
        {82, S::chevrons, CYAN},
        {83, S::hourglass, AMBER, 1, B::none, S::bullets, AMBER, 3},
        {84, S::dash, ORANGE, 1, B::none, S::sword, SILVER},
        {114, S::gear, IRON, 1, B::none, S::sword, SILVER},
        {127, S::sword, GOLD, 1, B::none, S::coin, GOLD},
        {131, S::boot, RED, 1, B::none, S::flame, ORANGE},
        {142, S::dash, VIOLET, 2, B::none, S::portal, VIOLET},
        {153, S::shield, BLUE, 1, B::none, S::crosshair, PINK},
    };
}

}  // namespace qv
