/*
 * Ties SlowMotionItem to its id in the item list, adding no behaviour to BaseItem.
 */
#pragma once

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

class SlowMotionItem : public BaseItem {
public:
    static constexpr int ID = item_id_v<SlowMotionItem>;
};

}  // namespace qv
