/*
 * Ties VampireItem to its id in the item list and overrides no hook.
 */
#pragma once

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

class VampireItem : public BaseItem {
public:
    static constexpr int ID = item_id_v<VampireItem>;
};

}  // namespace qv
