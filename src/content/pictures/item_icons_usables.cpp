/*
 * Lists the rows for activable and single-use items, including the two items that have extra mode
 * pictures.
 */
#include "content/pictures/item_icons.hpp"

namespace qv {

using namespace icon_colors;
using S = IconSymbol;
using B = IconBadge;

// Activable and single-use items: the act itself; a scroll is a single use of what its corner shows.
std::vector<ItemIconRow> usable_icon_rows() {
    // Items 134 and 145 also have pictures built from rows written out in register_item_icons(),
    // so a new symbol here must be repeated there to keep the modes alike. The coin is SILVER with
    // a flip badge here, against GOLD and CORAL for its modes; the chip is LIME here, against IRON
    // with a cross when disabled.
    return {
        {25, S::door, IRON, 1, B::renew},
        {37, S::star, GOLD},
        {38, S::heart, PINK, 1, B::plus},
        {39, S::scroll, PINK, 1, B::none, S::homing, PINK},
        {40, S::gift, RED},
        {46, S::heart, CRIMSON, 1, B::none, S::shield, SKY},
        {49, S::dice, WHITE},
        {51, S::door, BROWN, 1, B::none, S::dice, WHITE},
        {52, S::scroll, WHITE, 1, B::none, S::dice, WHITE},
        {53, S::scroll, BROWN, 1, B::none, S::door, BROWN},
        {54, S::restart, TEAL},
        {72, S::wisp, VIOLET, 1, B::none, S::coin, GOLD},
        {79, S::glitch, MAGENTA},
        {81, S::heart, RED, 3, B::plus},
        {88, S::tag, GREEN, 1, B::minus},
        {89, S::heart, FAKE, 3},
        {91, S::dice, GOLD, 1, B::up},
        {94, S::battery, LIME},
        {98, S::dice, RED, 1, B::none, S::potion, RED},
        {100, S::clock, SKY},
        {103, S::ghost, WHITE},
        {105, S::moon, ICE},
        {112, S::portal, VIOLET},
        {113, S::mirror, GOLD},
        {134, S::coin, SILVER, 1, B::flip},
        {135, S::card, BLUE},
        {137, S::turret, IRON},
        {145, S::chip, LIME},
        {151, S::heart, EMERALD, 1, B::renew},
    };
}

}  // namespace qv
