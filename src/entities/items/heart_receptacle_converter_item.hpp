/*
 * Ties HeartReceptacleConverterItem to its id in the item list and leaves every BaseItem hook at
 * its default.
 */
#pragma once

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

class HeartReceptacleConverterItem : public BaseItem {
public:
    static constexpr int ID = item_id_v<HeartReceptacleConverterItem>;
};

}  // namespace qv
