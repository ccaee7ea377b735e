#pragma once

#include "entities/items/item_list.hpp"

namespace qv {

inline constexpr int ITEM_COUNT = 156;

// The id of an item class, known from the list alone: `item_id_v<CrownItem>` and
// `has_item<CrownItem>()` need no class body, so a marker item needs none.
template <typename T>
inline constexpr int item_id_v = T::ID;

#define QV_DECLARE_ITEM_ID(id, Name, family) \
    class Name;                              \
    template <>                              \
    inline constexpr int item_id_v<Name> = id;
QV_ITEM_LIST(QV_DECLARE_ITEM_ID)
#undef QV_DECLARE_ITEM_ID

#define QV_COUNT_ITEM(id, Name, family) +1
static_assert((0 QV_ITEM_LIST(QV_COUNT_ITEM)) == ITEM_COUNT);
#undef QV_COUNT_ITEM

}  // namespace qv
