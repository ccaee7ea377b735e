/*
 * Ties WispAssistItem to its listed id, keeping BaseItem's default hooks.
 */
#pragma once

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

class WispAssistItem : public BaseItem {
public:
    static constexpr int ID = item_id_v<WispAssistItem>;
};

}  // namespace qv
