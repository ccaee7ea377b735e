#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/weak_ref.hpp"

namespace qv {

class Player;

// What the rooms share: how many offers a room gets, the item draw from a pool, hacking,
// spending a key and the keys of a conversation. No state of its own: it works on the run's
// record and seeded generator.
class RoomUtils {
public:
    // One offer in the pickup rooms; else one per living player, sometimes one fewer.
    static int get_nb_items(const std::vector<WeakRef<Player>>& players);
    // An item id drawn from the pool, leaving out what the run holds, what sibling offers drew
    // and what the players could not use; 0 for an empty pool.
    static int get_random_item(std::span<const int> item_pool, int upgrade_rarity,
                               std::span<const int> previous_items = {});
    static bool try_hacking(Player& player, bool damage_when_fail = true, bool display_hurt_message = true);
    // Opens a lock with a key of the run, or with the dark key for a hurt.
    static bool use_key(Player& player);
    // "<base>_1", "<base>_2", ... for as long as the current language has their texts.
    static std::vector<std::string> get_all_message_keys(std::string_view msg_base_key);
};

}  // namespace qv
