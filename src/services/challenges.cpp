/*
 * Turns challenge keys into icon names and text keys, and counts progress from the saved game
 * state. The icon and text lookups share one order: the two mode keys, then door messages, then
 * the item in the challenge's row. The first match wins, so a key with both a door message and an
 * item is treated as a door. Unknown keys and rows without an item give an empty string.
 */
#include "services/challenges.hpp"

#include <algorithm>

#include "content/pictures/challenge_pictures.hpp"
#include "engine/core/format.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

template <typename Pool>
bool pool_has(const Pool& pool, int64_t id) {
    return std::find(pool.begin(), pool.end(), id) != pool.end();
}

}  // namespace

Challenges::Challenges() {
    for (const ChallengeRow& row : CHALLENGES) {
        // An item_id of 0 means the challenge opens no item. If two rows named the same item, the
        // later key would replace the earlier.
        if (row.item_id != 0) LOCKED_ITEMS[row.item_id] = row.key;
    }
}

// The result points into the CHALLENGES table, so callers don't own it; null means no row has the
// key.
const ChallengeRow* Challenges::find_challenge(std::string_view key) {
    for (const ChallengeRow& row : CHALLENGES) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

std::string_view Challenges::door_message(std::string_view key) {
    for (const DoorMessageRow& row : UNLOCKED_DOORS_MESSAGES) {
        if (row.key == key) return row.message;
    }
    // Callers read an empty message as "not a door".
    return {};
}

std::string Challenges::get_challenge_icon(std::string_view key) const {
    if (key == BOSS_RUSH_KEY) return std::string(BOSS_RUSH_PICTURE);
    if (key == ENDLESS_KEY) return std::string(INFINITY_PICTURE);
    if (!door_message(key).empty()) return std::string(DOOR_PICTURE);
    const ChallengeRow* row = find_challenge(key);
    if (!row || row->item_id == 0) return {};
    // The item's own icon.
    return format("item_%s", row->item_id);
}

std::string Challenges::get_challenge_object_text(std::string_view key) const {
    if (key == BOSS_RUSH_KEY) return "BOSS_RUSH_MODE_UNLOCKED";
    if (key == ENDLESS_KEY) return "ENDLESS_MODE_UNLOCKED";
    if (std::string_view message = door_message(key); !message.empty()) return std::string(message);
    const ChallengeRow* row = find_challenge(key);
    if (!row || row->item_id == 0) return {};
    return format("ITEM_%s", row->item_id);
}

std::string Challenges::get_challenge_success_text(std::string_view key) const {
    if (key == BOSS_RUSH_KEY) return "BOSS_RUSH_MODE_UNLOCKED";
    if (key == ENDLESS_KEY) return "ENDLESS_MODE_UNLOCKED";
    if (std::string_view message = door_message(key); !message.empty()) return std::string(message);
    const ChallengeRow* row = find_challenge(key);
    if (!row || row->item_id == 0) return {};
    // Unlike the object text, this names the kind of reward: an item from the starting pool counts
    // as a character.
    return pool_has(Items::STARTING_ITEMS_POOL, row->item_id) ? "CHARACTER_UNLOCKED" : "ITEM_UNLOCKED";
}

int Challenges::get_done_challenges_count() const {
    const std::vector<std::string>& done = game().state.unlocked_challenge_keys;
    int count = 0;
    // Going through the table rather than the saved keys ignores saved keys without a row and
    // counts a repeated one once.
    for (const ChallengeRow& row : CHALLENGES) {
        if (std::find(done.begin(), done.end(), row.key) != done.end()) ++count;
    }
    return count;
}

std::vector<int> Challenges::get_discoverable_item_ids() const {
    std::vector<int> ids;
    for (const ItemClass& item_class : Items::ITEM_IDS_BY_CLASS) {
        // Starting and basic items are left out, so they count neither here nor in the discovered
        // total.
        if (pool_has(Items::STARTING_ITEMS_POOL, item_class.id) || pool_has(Items::BASIC_ITEMS_POOL, item_class.id)) continue;
        ids.push_back(item_class.id);
    }
    return ids;
}

int Challenges::get_discovered_item_count() const {
    const std::vector<int64_t>& discovered = game().state.discovered_item_ids;
    int count = 0;
    // Checks the discoverable ids against the save, so the count can't exceed that list's length.
    for (int id : get_discoverable_item_ids()) {
        if (pool_has(discovered, id)) ++count;
    }
    return count;
}

}  // namespace qv
