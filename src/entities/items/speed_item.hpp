/*
 * Ties SpeedItem to its listed id, with BaseItem's hooks left unchanged.
 */
#pragma once

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

class SpeedItem : public BaseItem {
public:
    static constexpr int ID = item_id_v<SpeedItem>;
};

}  // namespace qv
