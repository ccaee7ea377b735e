/*
 * Lists the pickup rows that item_icon_rows() merges with the other families' rows.
 */
#include "content/pictures/item_icons.hpp"

namespace qv {

using namespace icon_colors;
using S = IconSymbol;
using B = IconBadge;

// Pickups: the resource itself, in numbers.
std::vector<ItemIconRow> pickup_icon_rows() {
    // The fourth value is the symbol's count: item 1 leaves it at the default 1, item 3 passes 2.
    return {
        {1, S::key, GOLD},
        {2, S::bomb, DARK},
        {3, S::key, GOLD, 2},
        {4, S::bomb, DARK, 2},
        {5, S::coin, GOLD, 3},
        {6, S::heart, RED},
        {7, S::shield, SKY},
        {8, S::heart_container, RED, 1, B::plus},
        {30, S::bomb, DARK, 3, B::more},
        {31, S::key, GOLD, 3, B::more},
        {152, S::shield, TEAL, 1, B::renew},
        {156, S::coin, SPECTRAL, 2, B::times_two},
    };
}

}  // namespace qv
