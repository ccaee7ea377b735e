#pragma once

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

class EvadeFirstBlowItem : public BaseItem {
public:
    static constexpr int ID = item_id_v<EvadeFirstBlowItem>;

    // Cleared by the first hit of each room, which the player evades.
    bool should_evade_first_blow = true;
};

}  // namespace qv
