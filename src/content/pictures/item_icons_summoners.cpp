/*
 * Lists the rows for companions and lasting rules, which item_icon_rows() joins to the other
 * families.
 */
#include "content/pictures/item_icons.hpp"

namespace qv {

using namespace icon_colors;
using S = IconSymbol;
using B = IconBadge;

// Companions and lasting rules: the companion itself, or the thing the rule is about.
std::vector<ItemIconRow> summoner_icon_rows() {
    // Their order here does not matter, since item_icon_rows() sorts the merged list; a new row
    // needs only an id that no other family uses. A main symbol that lights itself, such as the
    // wisp of items 63 and 87, gets no soft glow behind it, while the skull of item 65 does: its
    // corner flame changes nothing, because only the main symbol is tested.
    return {
        {26, S::stats_up, IRON, 1, B::none, S::lock, SILVER},
        {43, S::wing, WHITE},
        {47, S::ankh, GOLD},
        {48, S::key, PURPLE},
        {61, S::shield, CYAN, 1, B::none, S::orbit, CYAN},
        {62, S::scythe, SILVER},
        {63, S::wisp, SKY},
        {64, S::dummy, STRAW},
        {65, S::skull, EMBER_BONE, 1, B::none, S::flame, ORANGE},
        {66, S::frog, GREEN},
        {71, S::coin, GOLD, 1, B::plus},
        {78, S::swap, PINK},
        {87, S::wisp, LIME, 3},
        {90, S::drop, CRIMSON, 1, B::none, S::burst, ORANGE},
        {92, S::rarities, WHITE},
        {95, S::battery, YELLOW, 1, B::times_two},
        {96, S::squirrel, BROWN, 1, B::none, S::burst, ORANGE},
        {97, S::flail, IRON},
        {106, S::drone, SKY},
        {110, S::shot, WHITE, 1, B::none, S::shield, SKY},
        {121, S::dash, RED, 1, B::none, S::flame, ORANGE},
        {123, S::chicken, WHITE},
        {126, S::gem, EMERALD, 2},
        {128, S::sword, SILVER, 1, B::renew},
        {132, S::gun, SILVER, 2},
        {139, S::crown, GOLD},
        {140, S::sword, PURPLE},
        {143, S::bat, DUSK},
        {144, S::bank, SILVER, 1, B::minus},
        {146, S::money_bag, GOLD},
        {147, S::armor, GOLD},
        {148, S::shield, GOLD, 1, B::none, S::crown, GOLD},
        {149, S::helmet, GOLD},
        {150, S::halo, GOLD, 2},
        {154, S::broken_shield, CYAN, 1, B::none, S::burst, ORANGE},
        {155, S::rock, IRON, 1, B::none, S::bomb, DARK},
    };
}

}  // namespace qv
