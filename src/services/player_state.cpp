/*
 * Keeps the rules of one player's record: which items are held, whether they allow firing, and how
 * red hearts, fake hearts and shields share the slots. Changes to the item list only mark a cache
 * dirty, and the next has_item or can_fire rebuilds it. The heart methods consult items through
 * that same cache, and the add methods trim the total to the slot limit.
 */
#include "services/player_state.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "services/game.hpp"

namespace qv {

void PlayerState::set_item_ids(std::vector<int64_t> ids) {
    item_ids_ = std::move(ids);
    cache_dirty_ = true;
}

void PlayerState::add_item_id(int64_t id) {
    item_ids_.push_back(id);
    cache_dirty_ = true;
}

void PlayerState::remove_item(int64_t id) {
    auto found = std::find(item_ids_.begin(), item_ids_.end(), id);
    if (found == item_ids_.end()) return;
    item_ids_.erase(found);
    cache_dirty_ = true;
}

void PlayerState::remove_item_at(size_t index) {
    if (index >= item_ids_.size()) return;
    item_ids_.erase(item_ids_.begin() + static_cast<std::ptrdiff_t>(index));
    cache_dirty_ = true;
}

bool PlayerState::has_item(int64_t id) const {
    if (cache_dirty_) update_cache();
    // The range check comes first because test() throws on an index outside the bitset, which a
    // negative id would become.
    return is_item_id(id) && held_ids_.test(static_cast<size_t>(id));
}

bool PlayerState::can_fire() const {
    if (cache_dirty_) update_cache();
    return can_fire_;
}

void PlayerState::update_cache() const {
    held_ids_.reset();
    can_fire_ = true;
    for (int64_t id : item_ids_) {
        // An id outside the catalog stays in the list but never counts as held.
        if (!is_item_id(id)) continue;
        held_ids_.set(static_cast<size_t>(id));
        // Objects are built only until one forbids firing.
        if (can_fire_) {
            std::unique_ptr<BaseItem> item = create_item(id);
            if (item && item->prevents_firing(*this)) can_fire_ = false;
        }
    }
    cache_dirty_ = false;
}

bool PlayerState::is_alive() const { return hit_points > 0 || nb_fake_hearts > 0 || nb_shields > 0; }

// A half heart takes a whole slot, hence the rounding up: a maximum of 5 gives 3 slots, and with 1
// fake heart and 2 shields the total is 6.
int64_t PlayerState::get_nb_hearts_and_shields() const { return (max_hit_points + 1) / 2 + nb_fake_hearts + nb_shields; }

int64_t PlayerState::get_nb_full_hearts_and_shields() const { return (hit_points + 1) / 2 + nb_fake_hearts + nb_shields; }

// A heart given to a dead player always brings back a container, except to a player who may have none.
void PlayerState::revive_if_dead() {
    // Only the container comes back here; the calling fill method then adds the hit points.
    if (!is_alive() && max_hit_points < 2 && !has_item<NoHeartItem>()) max_hit_points = 2;
}

void PlayerState::fill_half_red_heart() {
    revive_if_dead();
    hit_points = std::min(hit_points + 1, max_hit_points);
}

void PlayerState::fill_red_heart() {
    revive_if_dead();
    hit_points = std::min(hit_points + 2, max_hit_points);
}

void PlayerState::fill_all_red_hearts() {
    revive_if_dead();
    hit_points = max_hit_points;
}

void PlayerState::add_max_red_heart() {
    if (has_item<NoHeartItem>()) return;
    // With this item the containers stay as they are, but the red heart below is still filled.
    if (!has_item<TheChallengeItem>()) {
        max_hit_points = std::min(max_hit_points + 2, MAX_HIT_POINTS);
        // A new container can push out others: 3 red, 2 fake and 3 shields fill the 8 slots, so a
        // fourth red one costs a shield.
        fix_heart_and_shield_number();
    }
    fill_red_heart();
}

void PlayerState::add_shield() {
    if (has_item<BrokenShieldItem>() || has_item<TheChallengeItem>()) return;
    ++nb_shields;
    fix_heart_and_shield_number();
}

void PlayerState::add_fake_heart() {
    ++nb_fake_hearts;
    // With all slots taken, the new fake heart replaces a shield if there is one; otherwise it is
    // trimmed away again.
    fix_heart_and_shield_number();
}

void PlayerState::remove_heart_receptacle() {
    if (nb_fake_hearts > 0) {
        --nb_fake_hearts;
    } else if (max_hit_points >= 2) {
        max_hit_points -= 2;
    }
    // Hit points may not exceed the containers left: 6 of 6 becomes 4 of 4.
    hit_points = std::min(hit_points, max_hit_points);
}

// Red containers are never trimmed; the loop also ends on a record with too many of them.
void PlayerState::fix_heart_and_shield_number() {
    while (get_nb_hearts_and_shields() > MAX_HEART_SLOTS) {
        if (nb_shields > 0) {
            --nb_shields;
        } else if (nb_fake_hearts > 0) {
            --nb_fake_hearts;
        } else {
            break;
        }
    }
}

Character PlayerState::get_character() const {
    return item_ids_.empty() ? Character::mage : Game::get_character(item_ids_.front());
}

std::string PlayerState::get_character_name() const {
    if (item_ids_.empty()) return {};
    std::string text = tr(format("ITEM_%d", item_ids_.front()));
    // The name is the text's first line. Without a line break, find returns npos and substr keeps
    // the whole text.
    return text.substr(0, text.find('\n'));
}

bool PlayerState::get_bool_item_state(int64_t id, bool default_value) const {
    // Looked up with find because operator[] would insert an entry, which a const map does not
    // allow.
    auto found = item_states.find(id);
    return found == item_states.end() ? default_value : found->second;
}

void PlayerState::set_bool_item_state(int64_t id, bool value) { item_states[id] = value; }

bool PlayerState::is_king() const {
    return has_item<KingArmorItem>() && has_item<KingShieldItem>() && has_item<KingHelmetItem>();
}

}  // namespace qv
