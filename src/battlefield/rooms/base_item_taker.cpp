/*
 * Holds the two items of an offer and tracks which one is shown. A draw fills both and shows the
 * primary, alternating switches between them, and taking swaps the shown item for what the player
 * drops. Each change of the shown item goes through `_update_item_display`, and the classes
 * involved are added to the list shared with the sibling offers.
 */
#include "battlefield/rooms/base_item_taker.hpp"

#include <algorithm>

#include "battlefield/rooms/room_utils.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/player.hpp"

namespace qv {
namespace {

std::shared_ptr<BaseItem> fresh(int id) { return std::shared_ptr<BaseItem>(create_item(id)); }

bool of_one_class(std::span<const int> pool) {
    return !pool.empty() && std::all_of(pool.begin(), pool.end(), [&pool](int id) { return id == pool.front(); });
}

}  // namespace

void BaseItemTaker::_generate_items_from_pool(std::span<const int> item_pool, int upgrade_rarity,
                                              std::optional<int> force_item_class,
                                              std::optional<int> force_secondary_item_class) {
    // Steps add up over successive draws: 1 and then 1 gives 2, and a following -1 puts it back to
    // 0.
    upgrade_rarity_ = upgrade_rarity == -1 ? 0 : upgrade_rarity_ + upgrade_rarity;
    // The list is a public pointer that a room may replace, even with null.
    if (!previous_item_classes) previous_item_classes = std::make_shared<std::vector<int>>();
    std::vector<int>& previous = *previous_item_classes;
    int primary = 0;
    int secondary = 0;
    // A forced class is ignored when the pool leaves no choice: {5, 5} has two entries but one
    // class, so both items are drawn from it. A forced primary without a forced secondary serves
    // for both.
    if (item_pool.size() > 1 && !of_one_class(item_pool) && force_item_class) {
        primary = *force_item_class;
        secondary = force_secondary_item_class.value_or(*force_item_class);
    } else {
        // Both drawn before either is listed: the secondary may repeat the primary's class.
        primary = RoomUtils::get_random_item(item_pool, upgrade_rarity_, previous);
        secondary = RoomUtils::get_random_item(item_pool, upgrade_rarity_, previous);
    }
    item_ = fresh(primary);
    secondary_item_ = fresh(secondary);
    // Only classes that really gave an item are listed.
    if (item_) previous.push_back(primary);
    if (secondary_item_) previous.push_back(secondary);
    display_secondary_item_ = false;
    set_consumed(false);
    _update_item_display(item_.get());
}

// Falls back to the primary when there is no secondary, so after a swap alternating keeps showing
// the same item.
BaseItem* BaseItemTaker::_get_displayed_item() const {
    return display_secondary_item_ && secondary_item_ ? secondary_item_.get() : item_.get();
}

void BaseItemTaker::_on_item_alterned() {
    if (is_consumed()) return;
    display_secondary_item_ = !display_secondary_item_;
    _update_item_display(_get_displayed_item());
}

// Null means either that nothing was on offer or that the player dropped nothing. In both cases
// the offer's items stay as they are, and the consumed state is left to the caller.
std::shared_ptr<BaseItem> BaseItemTaker::_take_item(Player& player) {
    BaseItem* shown = _get_displayed_item();
    if (!shown) return nullptr;
    // Finds the shared pointer behind the shown item, so the player shares ownership and the item
    // outlives the reset below.
    std::shared_ptr<BaseItem> given = shown == item_.get() ? item_ : secondary_item_;
    std::shared_ptr<BaseItem> dropped = player.add_item(given);
    if (dropped) {
        item_ = dropped;
        secondary_item_.reset();
        display_secondary_item_ = false;
        if (previous_item_classes) previous_item_classes->push_back(dropped->get_id());
        _update_item_display(item_.get());
    }
    return dropped;
}

}  // namespace qv
