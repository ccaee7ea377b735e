// The player's items: statistics folded through them, taking and rebuilding them, using the
// activable and single-use ones, and their status icons.

#include <algorithm>
#include <utility>

#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/alteration_icon.hpp"
#include "entities/player/alterations_container.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/basic_emitter.hpp"
#include "weapon/projectile_motions/homing_motion.hpp"
#include "weapon/projectile_motions/straight_motion.hpp"

namespace qv {
namespace {

constexpr int MAX_NB_DASHES = 4;
// Keeps the factors above zero however many items lower them; the bomb pause, for one, divides by
// the root of the fire rate.
constexpr double MIN_FACTOR = 0.1;
constexpr double MAX_FIRE_RATE_FACTOR = 3.0;
constexpr double MAX_CRITICAL_CHANCE = 1.0;

// Runs `change` on a weapon with the pyromaniac lock lifted.
template <typename Change>
void unlocked(ModularWeapon& weapon, Change change) {
    // The lock comes back as false, not as its earlier value, so calls on the same weapon must not
    // be nested.
    weapon.disable_unmodifiable_weapon_check = true;
    change(weapon);
    weapon.disable_unmodifiable_weapon_check = false;
}

// fold asks this to let a starting item lower a statistic in spite of the defense.
bool is_starting_item(int id) {
    const auto& pool = Items::STARTING_ITEMS_POOL;
    return std::find(pool.begin(), pool.end(), id) != pool.end();
}

}  // namespace

// Items in pick-up order; with the stat-down defense only rises count, except from starting items.
template <typename T, typename Hook>
T Player::fold(T initial, Hook hook) {
    T value = initial;
    bool defended = state && state->has_item<StatDownDefenseItem>();
    for (const auto& item : items_) {
        T next = hook(*item, value);
        // A refused change is forgotten, and the next item works on the value before it. With the
        // defense, 1.0 stays 1.0 after an item that answers 0.8, and an item adding 0.3 then gives
        // 1.3; without it the result is 1.1. The test takes a higher number as the better one.
        if (!defended || next > value || is_starting_item(item->get_id())) value = next;
    }
    return value;
}

// The first item that answers true decides; the later ones are not asked.
template <typename Hook>
bool Player::first_flag(Hook hook) {
    // A player who is not alive applies no effect, whatever items are held.
    if (!is_alive()) return false;
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return hook(*item); });
}

// Items still change a ghost's dash count.
int Player::get_nb_dashes() {
    int count = fold(INITIAL_NB_DASHES, [this](BaseItem& item, int value) { return item.get_nb_dashes(value, *this); });
    return std::clamp(count, 0, MAX_NB_DASHES);
}

double Player::get_speed_factor() {
    if (!is_alive()) return INITIAL_SPEED_FACTOR;
    return std::max(fold(INITIAL_SPEED_FACTOR, [this](BaseItem& item, double value) {
        return item.get_speed_factor(value, *this);
    }), MIN_FACTOR);
}

double Player::get_damage_factor() {
    if (!is_alive()) return INITIAL_DAMAGE_FACTOR;
    return std::max(fold(INITIAL_DAMAGE_FACTOR, [this](BaseItem& item, double value) {
        return item.get_damage_factor(value, *this);
    }), MIN_FACTOR);
}

double Player::get_dot_damage_factor() {
    if (!is_alive()) return INITIAL_DOT_DAMAGE_FACTOR;
    return std::max(fold(INITIAL_DOT_DAMAGE_FACTOR, [this](BaseItem& item, double value) {
        return item.get_dot_damage_factor(value, *this);
    }), MIN_FACTOR);
}

double Player::get_fire_rate_factor() {
    if (!is_alive()) return INITIAL_FIRE_RATE_FACTOR;
    double factor = fold(INITIAL_FIRE_RATE_FACTOR, [this](BaseItem& item, double value) {
        return item.get_fire_rate_factor(value, *this);
    });
    // The boost comes before the clamp, so it cannot lift the rate above 3.0: 2.4 boosted by 1.5
    // would be 3.6 and is cut to 3.0.
    if (has_drone_boost_) factor *= DRONE_BOOST_FIRE_RATE_FACTOR;
    return std::clamp(factor, MIN_FACTOR, MAX_FIRE_RATE_FACTOR);
}

double Player::get_range_factor() {
    if (!is_alive()) return INITIAL_RANGE_FACTOR;
    return std::max(fold(INITIAL_RANGE_FACTOR, [this](BaseItem& item, double value) {
        return item.get_range_factor(value, *this);
    }), MIN_FACTOR);
}

double Player::get_critical_chance() {
    if (!is_alive()) return INITIAL_CRITICAL_CHANCE;
    double chance = fold(INITIAL_CRITICAL_CHANCE, [this](BaseItem& item, double value) {
        return item.get_critical_chance(value, *this);
    });
    // The lower bound is the initial chance, so items cannot push it below the start.
    return std::clamp(chance, INITIAL_CRITICAL_CHANCE, MAX_CRITICAL_CHANCE);
}

double Player::get_critical_damage_factor() {
    if (!is_alive()) return INITIAL_CRITICAL_DAMAGE_FACTOR;
    return std::max(fold(INITIAL_CRITICAL_DAMAGE_FACTOR, [this](BaseItem& item, double value) {
        return item.get_critical_damage_factor(value, *this);
    }), MIN_FACTOR);
}

bool Player::does_apply_poison() {
    return first_flag([this](BaseItem& item) { return item.does_apply_poison(false, *this); });
}

bool Player::does_apply_fire() {
    return first_flag([this](BaseItem& item) { return item.does_apply_fire(false, *this); });
}

bool Player::does_apply_bleeding() {
    return first_flag([this](BaseItem& item) { return item.does_apply_bleeding(false, *this); });
}

bool Player::does_apply_confusion() {
    return first_flag([this](BaseItem& item) { return item.does_apply_confusion(false, *this); });
}

bool Player::does_apply_slow_down() {
    return first_flag([this](BaseItem& item) { return item.does_apply_slow_down(false, *this); });
}

bool Player::does_apply_virus() {
    return first_flag([this](BaseItem& item) { return item.does_apply_virus(false, *this); });
}

bool Player::does_fire_spectral_projectiles() {
    if (!is_alive()) return false;
    bool spectral = false;
    // Each item receives the answer so far and may overturn it, so the last one has the final say,
    // unlike with first_flag.
    for (const auto& item : items_) spectral = item->does_fire_spectral_projectiles(spectral, *this);
    return spectral;
}

int Player::get_additional_dot_limit() {
    if (!is_alive()) return 0;
    int limit = 0;
    // The limit is handed from item to item in pick-up order, without the stat-down defense of
    // fold.
    for (const auto& item : items_) limit = item->get_additional_dot_limit(limit, *this);
    return limit;
}

// Holding items.

BaseItem* Player::find_item(int id) const {
    // With duplicates, the one picked up first is found.
    for (const auto& item : items_) {
        if (item->get_id() == id) return item.get();
    }
    return nullptr;
}

// Rebuilds the item objects from the ids in the state, in their saved order. The on_obtain hooks
// are not called, so what an item gives once at pick-up is not given again; only its lasting
// effects on weapons and assists are applied.
void Player::apply_items() {
    if (!state) return;
    const std::vector<int64_t> ids = state->item_ids();
    for (int64_t id : ids) {
        std::shared_ptr<BaseItem> item = create_item(id);
        // An id for which no item can be made is skipped, and stays in the state.
        if (!item) continue;
        if (id == item_id_v<SpectralDuplicationItem>) can_toggle_spectral_enemies_ = true;
        item->modify_weapon(*main_weapon_);
        item->modify_bomb_weapon(*bomb_weapon_);
        item->add_assist(*this);
        if (move_state_ == IDLE) item->on_player_idle_begin(*this);
        items_.push_back(item);
        if (state->activable_item_id == id) {
            activable_item = item;
            // A new object does not know its charge; the state kept it.
            item->current_charges = static_cast<int>(state->activable_item_charges);
        }
        if (state->single_use_item_id == id) single_use_item = item;
    }
}

// Takes an item in hand and returns the activable or single-use object it replaces, or null if
// there was none. The caller receives that object and can offer it again. A null item or a missing
// state changes nothing.
std::shared_ptr<BaseItem> Player::add_item(std::shared_ptr<BaseItem> item) {
    if (!item || !state) return nullptr;
    const int id = item->get_id();
    // An object that was held before and put back skips this block, so its bonuses and weapon
    // changes are not applied twice.
    if (!item->is_already_obtained) {
        if (id == item_id_v<SpectralDuplicationItem>) can_toggle_spectral_enemies_ = true;
        if (item->keep_in_item_list) {
            items_.push_back(item);
            state->add_item_id(id);
        }
        game().add_discovered_item(id);
        item->on_obtain(*state);
        item->on_obtain_in_run(*this);
        item->modify_weapon(*main_weapon_);
        item->modify_bomb_weapon(*bomb_weapon_);
        item->add_assist(*this);
    }
    if (move_state_ == IDLE) item->on_player_idle_begin(*this);
    std::shared_ptr<BaseItem> pushed_out;
    if (item->single_use) {
        pushed_out = std::exchange(single_use_item, item);
        state->single_use_item_id = id;
    } else if (item->is_activable) {
        pushed_out = std::exchange(activable_item, item);
        // Charging starts before the charge is copied to the state, so the saved number includes
        // what this call may change.
        item->start_charging_if_needed(*this);
        state->activable_item_id = id;
        state->activable_item_charges = item->current_charges;
    }
    event_bus().update_battlefield_ui.emit();
    // Taking the very object already in the slot replaces nothing, so nothing is returned.
    if (pushed_out == item) pushed_out.reset();
    // Marks the replaced object so that picking it up again only puts it back in its slot.
    if (pushed_out) pushed_out->is_already_obtained = true;
    return pushed_out;
}

// Takes the id out of the state and the object out of the list. What the item did to the weapons
// and assists remains until update_items_effects rebuilds them.
void Player::remove_item(int id) {
    if (state) state->remove_item(id);
    std::erase_if(items_, [id](const auto& item) { return item->get_id() == id; });
}

// Starts again from bare weapons and applies the items the state lists. The order matters:
// weapons, assists and list are emptied first, since apply_items only adds to them.
void Player::update_items_effects() {
    can_toggle_spectral_enemies_ = false;
    unlocked(*main_weapon_, [](ModularWeapon& weapon) {
        weapon.set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
        weapon.set_projectile_emitter(BasicEmitter::PATH);
        weapon.projectile_impacts.clear();
        weapon.projectile_motions.clear();
        weapon.add_motion(StraightMotion::PATH);
    });
    // The bomb impacts come with the bombs.
    unlocked(*bomb_weapon_, [](ModularWeapon& weapon) { weapon.projectile_impacts.clear(); });
    for (const auto& assist : assists_->get_children()) assist->queue_free();
    // Sent before the items are applied, so that it concerns the old companions and not those
    // about to join.
    event_bus().remove_follow_assists.emit(*this);
    items_.clear();
    apply_items();
    // The weapon lost the drone's homing with its motions.
    if (drone_zone_count_ > 0) add_drone_boost_homing();
    // A recharge in progress belonged to the object just replaced.
    if (activable_item) activable_item->start_charging_if_needed(*this);
    event_bus().update_battlefield_ui.emit();
}

// Using items.

void Player::use_activable_item() {
    // This copy keeps the object alive even if its activation empties or refills the slot.
    std::shared_ptr<BaseItem> item = activable_item;
    if (!item || !state) return;
    if (!item->can_be_activated(*state)) {
        sounds().play_error();
        return;
    }
    // Not enough charge is passed over silently, while an item that cannot be used now plays the
    // error sound.
    if (state->activable_item_charges < item->get_needed_charges()) return;
    ++game().state.used_activable_items;
    sounds().play_interaction();
    // The charge is spent in both the state and the object, and recharging begins, before the
    // effect runs; an effect that changes the charge is therefore not overwritten.
    state->activable_item_charges = 0;
    item->current_charges = 0;
    item->start_charging_if_needed(*this);
    item->on_activation(*this, *main_weapon_);
    event_bus().update_battlefield_ui.emit();
}

void Player::use_single_use_item() {
    std::shared_ptr<BaseItem> item = single_use_item;
    if (!item || !state) return;
    ++game().state.used_single_use_items;
    sounds().play_interaction();
    // The homing it gives stays for the room, even after the drone's boost ends.
    if (item->get_id() == item_id_v<SingleUseHomingItem>) drone_boost_homing_.reset();
    // Cleared before the activation, so an item that the effect puts in the slot keeps its own id
    // in the state.
    state->single_use_item_id = 0;
    item->on_activation(*this, *main_weapon_);
    // Empties the slot only if the used object is still in it, for the same reason.
    if (single_use_item == item) single_use_item.reset();
    event_bus().update_battlefield_ui.emit();
}

void Player::enable_drone_boost() {
    // Zones may overlap, so they are counted and only the first one adds the boost. Entering two
    // and leaving one takes the count 1, 2, 1 and the boost stays; leaving the other brings it to
    // 0 and ends it.
    if (++drone_zone_count_ != 1) return;
    has_drone_boost_ = true;
    add_drone_boost_homing();
}

void Player::disable_drone_boost() {
    // The test for zero keeps an unmatched call from driving the count negative.
    if (drone_zone_count_ == 0 || --drone_zone_count_ > 0) return;
    has_drone_boost_ = false;
    remove_drone_boost_homing();
}

// A locked weapon takes no motion, and then the boost has none to take back.
void Player::add_drone_boost_homing() {
    drone_boost_homing_.reset();
    // The new motion stands last in the list; it is remembered weakly, so the weapon alone decides
    // how long it lives.
    if (main_weapon_->add_motion(HomingMotion::PATH, true)) drone_boost_homing_ = main_weapon_->projectile_motions.back();
}

// Only the motion the boost added: a homing an item gave stays.
void Player::remove_drone_boost_homing() {
    // Yields null if the weapon has dropped the motion since, and then there is nothing to remove.
    std::shared_ptr<ProjectileMotion> added = std::exchange(drone_boost_homing_, {}).lock();
    if (!added) return;
    auto& motions = main_weapon_->projectile_motions;
    if (auto found = std::find(motions.begin(), motions.end(), added); found != motions.end()) motions.erase(found);
}

// Status icons.

void Player::update_alteration_icons() {
    std::vector<AlterationIcon*> icons;
    for (const auto& child : alterations_->get_children()) {
        auto* icon = dynamic_cast<AlterationIcon*>(child.get());
        // An icon waiting for deletion is still among the children, and counting it would prevent
        // a new one.
        if (!icon || icon->is_queued_for_deletion()) continue;
        BaseItem* item = icon->item.get();
        // Compares objects, not ids: after a rebuild the items are new objects, and the icons of
        // the old ones have to go.
        bool held = item && std::any_of(items_.begin(), items_.end(), [item](const auto& held_item) {
            return held_item.get() == item;
        });
        if (!icon->will_auto_destroyed && !held) {
            icon->queue_free();
            continue;
        }
        icons.push_back(icon);
    }
    bool alive = is_alive();
    for (const auto& item : items_) {
        const int id = item->get_id();
        auto found = std::find_if(icons.begin(), icons.end(), [id](AlterationIcon* icon) { return icon->item_id == id; });
        AlterationIcon* icon = found == icons.end() ? nullptr : *found;
        if (alive && state && item->is_active(*state)) {
            // An icon with the same id, even one with a time limit, is enough, so an active item
            // does not get a second.
            if (!icon) icons.push_back(alterations_->add_child(make_node<AlterationIcon>(*item, *this)));
        } else if (icon && !icon->will_auto_destroyed) {
            icon->queue_free();
            // found is still valid here, because only the other branch adds to the list.
            icons.erase(found);
        }
    }
}

// The icon removes itself after the given time and is added without looking for one the item
// already has.
void Player::add_temp_alteration_icon(BaseItem& item, double duration) {
    AlterationIcon* icon = alterations_->add_child(make_node<AlterationIcon>(item, *this));
    icon->start_auto_destroy(duration);
}

}  // namespace qv
