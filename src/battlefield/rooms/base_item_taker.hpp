#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "battlefield/interactable.hpp"

namespace qv {

class BaseItem;
class Player;

// An object that offers an item to a player: it draws a primary and a secondary item from a
// pool, shows one of them, gives the shown one away and takes back what the taker drops.
class BaseItemTaker : public Interactable {
public:
    // Classes drawn by this offer and its siblings; a room hands one list to all its offers.
    std::shared_ptr<std::vector<int>> previous_item_classes = std::make_shared<std::vector<int>>();

    const std::shared_ptr<BaseItem>& get_item() const { return item_; }
    const std::shared_ptr<BaseItem>& get_secondary_item() const { return secondary_item_; }
    bool is_displaying_secondary_item() const { return display_secondary_item_; }
    int get_upgrade_rarity() const { return upgrade_rarity_; }

    // A step of -1 clears the accumulated upgrade; forced classes hold only for pools of several.
    void _generate_items_from_pool(std::span<const int> item_pool, int upgrade_rarity,
                                   std::optional<int> force_item_class = std::nullopt,
                                   std::optional<int> force_secondary_item_class = std::nullopt);
    BaseItem* _get_displayed_item() const;
    void _on_item_alterned();
    // Gives the shown item; returns the item the player dropped for it, which the offer now holds.
    std::shared_ptr<BaseItem> _take_item(Player& player);

protected:
    // The shown item changed.
    virtual void _update_item_display(BaseItem* /*displayed_item*/) {}

private:
    std::shared_ptr<BaseItem> item_;
    std::shared_ptr<BaseItem> secondary_item_;
    bool display_secondary_item_ = false;
    int upgrade_rarity_ = 0;
};

}  // namespace qv
