#pragma once

#include "entities/items/item_list.hpp"

namespace qv {

inline constexpr int ITEM_COUNT = 156;

// The id of an item class, known from a declaration alone: `item_id_v<QuadShotItem>` needs no
// item header.
template <typename T>
inline constexpr int item_id_v = T::ID;

#define QV_DECLARE_ITEM_ID(id, Name) \
    class Name;                      \
    template <>                      \
    inline constexpr int item_id_v<Name> = id;
QV_ITEM_LIST(QV_DECLARE_ITEM_ID)
#undef QV_DECLARE_ITEM_ID

#define QV_COUNT_ITEM(id, Name) +1
static_assert((0 QV_ITEM_LIST(QV_COUNT_ITEM)) == ITEM_COUNT);
#undef QV_COUNT_ITEM

}  // namespace qv
