/*
 * Builds EvadeFirstBlowItem from its id; nullptr for other ids makes create_item use a plain
 * BaseItem.
 */
#include "entities/items/summoner_items.hpp"

namespace qv {

std::unique_ptr<BaseItem> create_summoner_item(int64_t id) {
    switch (id) {
        case EvadeFirstBlowItem::ID:
            return std::make_unique<EvadeFirstBlowItem>();
        default:
            return nullptr;
    }
}

}  // namespace qv
