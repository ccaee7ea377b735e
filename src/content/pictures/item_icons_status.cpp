/*
 * Lists the rows for status effects and dash trails, returned by value for item_icon_rows() to
 * merge.
 */
#include "content/pictures/item_icons.hpp"

namespace qv {

using namespace icon_colors;
using S = IconSymbol;
using B = IconBadge;

// Effects on enemies, and what a dash leaves behind.
std::vector<ItemIconRow> status_icon_rows() {
    // Rows with the same symbol are told apart by colour, count or badge: items 32, 36 and 118 are
    // drops in TOXIC, RED and BLOOD.
    return {
        {32, S::drop, TOXIC},
        {33, S::flame, {0.95f, 0.25f, 0.1f}},
        {36, S::drop, RED},
        {70, S::puddle, TOXIC},
        {85, S::rings, ORANGE, 1, B::none, S::dash, CYAN},
        {101, S::spiral, PINK},
        {102, S::snowflake, ICE},
        {107, S::virus, MAGENTA},
        {118, S::drop, BLOOD, 3, B::up},
        {122, S::dash, ICE, 1, B::none, S::snowflake, ICE},
        {141, S::jar, BROWN, 1, B::none, S::dash, CYAN},
    };
}

}  // namespace qv
