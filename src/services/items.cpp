/*
 * Fills the lookup from item id to table row, after a compile-time check that ids run 1, 2, 3
 * without gaps.
 */
#include "services/items.hpp"

namespace qv {
namespace {

constexpr bool ids_run_without_gaps() {
    for (size_t i = 0; i < Items::ITEM_IDS_BY_CLASS.size(); ++i) {
        if (Items::ITEM_IDS_BY_CLASS[i].id != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(ids_run_without_gaps());

}  // namespace

Items::Items() {
    for (const ItemClass& item_class : ITEM_IDS_BY_CLASS) ITEMS_BY_ID[static_cast<size_t>(item_class.id)] = &item_class;
}

}  // namespace qv
