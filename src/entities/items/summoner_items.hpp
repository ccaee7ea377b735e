#pragma once

#include <cstdint>
#include <memory>

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

namespace qv {

// Companion summoners and the markers that hold state of their own. The other markers are rows
// of the item list only: their rules live where they apply.

class EvadeFirstBlowItem : public BaseItem {
public:
    static constexpr int ID = item_id_v<EvadeFirstBlowItem>;

    EvadeFirstBlowItem() : BaseItem(ID) {}

    // Cleared by the first hit of each room, which the player evades.
    bool should_evade_first_blow = true;

    // The status icon shows while the evasion is unspent.
    bool is_active(const PlayerState& /*player*/) const override { return should_evade_first_blow; }
};

// The object of this family's class for an id; nullptr where the family has no class for it.
std::unique_ptr<BaseItem> create_summoner_item(int64_t id);

}  // namespace qv
