/*
 * Offers an item drawn from a pool, possibly behind a lock, and lets it float over a stand.
 * ready() draws the first item and listens for rerolls, unlocks and swaps. _update_item_display()
 * puts the current item on the icon and refreshes the lock with it, because the key of a souls
 * lock depends on the item. A player who interacts either pays for the lock or takes the item,
 * never both in one call. The animation name runs apart from the consumed state and may lag behind
 * it while the item appears.
 */
#include "battlefield/objects/item_pedestal.hpp"

#include <algorithm>
#include <cmath>

#include "battlefield/battlefield.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/wait.hpp"
#include "entities/items/base_item.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/items.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr Vec2 ICON_POSITION{0.0f, -34.0f};

bool contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool in(std::span<const int> pool, int id) { return std::find(pool.begin(), pool.end(), id) != pool.end(); }

// True for {7} and {7, 7, 7}, false for an empty pool, so a caller may use front() after a true
// result.
bool of_one_class(const std::vector<int>& pool) {
    return !pool.empty() && std::all_of(pool.begin(), pool.end(), [&pool](int id) { return id == pool.front(); });
}

Label* add_label(Node& parent, const char* name, Vec2 position, float width, int size) {
    auto label = make_node<Label>();
    label->set_name(name);
    label->set_position(position);
    label->set_size({width, 0.0f});
    label->set_font_size(size);
    label->set_outline_size(4);
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label->set_autowrap(true);
    return parent.add_child(std::move(label));
}

}  // namespace

ItemPedestal::ItemPedestal() {
    set_name("ItemPedestal");
    add_shape(Shape::circle(40.0f));
    auto base = make_node<Sprite>(pictures().get(PICTURE));
    base->set_position({0.0f, 6.0f});
    add_child(std::move(base));
    auto icon = make_node<Sprite>();
    icon->set_position(ICON_POSITION);
    icon_ = add_child(std::move(icon));

    auto lock = make_node<Node2D>();
    lock->set_name("Lock");
    lock->set_visible(false);
    lock->set_position({0.0f, -34.0f});
    lock_ = add_child(std::move(lock));
    lock_->add_child(make_node<Sprite>(pictures().get(LOCK_PICTURE)));
    auto souls = make_node<Sprite>(pictures().get(SOULS_PICTURE));
    souls->set_position({-14.0f, 34.0f});
    souls->set_scale({0.4f, 0.4f});
    souls_picture_ = lock_->add_child(std::move(souls));
    price_label_ = add_label(*lock_, "PriceLabel", {-6.0f, 22.0f}, 50.0f, 20);
    price_label_->set_auto_translate(false);
    price_label_->set_horizontal_alignment(HorizontalAlignment::left);

    description_label_ = add_label(*this, "DescriptionLabel", {-120.0f, -150.0f}, 240.0f, 18);
    description_label_->set_visible(false);
}

void ItemPedestal::ready() {
    BaseItemTaker::ready();
    if (!item_pool.empty()) {
        generate_items(0, initial_force_item_class, initial_force_secondary_item_class);
    } else {
        set_consumed(true);
        // play_appear() resets consume_after_appear_, so the flag has to be set after it. In the
        // other order an empty pedestal would end its appearing as "not_consumed".
        play_appear();
        consume_after_appear_ = true;
    }
    EventBus& bus = event_bus();
    bus.reroll_all_items.connect(this, [this](int step, std::optional<int> forced) { _on_reroll_all_items(step, forced); });
    bus.on_item_unlocked.connect(this, [this] { _on_item_unlocked(); });
    bus.altern_items.connect(this, [this] { _on_item_alterned(); });
}

// The item floats above its stand.
void ItemPedestal::process(double delta) {
    bob_time_ += delta;
    // Swings 3 units to each side of the resting place, with one full cycle in about 2.5 seconds
    // (2 pi / 2.5).
    icon_->set_position(ICON_POSITION + Vec2{0.0f, static_cast<float>(3.0 * std::sin(bob_time_ * 2.5))});
}

void ItemPedestal::generate_items(int upgrade_rarity, std::optional<int> force_item_class,
                                  std::optional<int> force_secondary_item_class) {
    _generate_items_from_pool(item_pool, upgrade_rarity, force_item_class, force_secondary_item_class);
    play_appear();
}

void ItemPedestal::play_appear() {
    animation_ = "appear";
    consume_after_appear_ = false;
    start(appear_());
}

Task ItemPedestal::appear_() {
    co_await wait(APPEAR_SECONDS);
    // A reroll during the appearing starts a second task beside the first. If it comes after 0.2
    // seconds, the first task ends the animation at 0.5 and the second wakes at 0.7. Without this
    // check the second could overwrite the "consumed" of a take in between.
    if (animation_ != "appear") co_return;
    animation_ = consume_after_appear_ ? "consumed" : "not_consumed";
}

void ItemPedestal::consume_item() {
    set_consumed(true);
    // A take during the appearing waits for it to end.
    if (animation_ == "appear") {
        consume_after_appear_ = true;
    } else {
        animation_ = "consumed";
    }
    icon_->set_visible(false);
}

bool ItemPedestal::is_interactable() const {
    // A souls lock must stay usable, since interact() is where it gets paid. A challenge lock has
    // nothing to pay and is left out.
    return !is_consumed() && (!is_locked || is_souls_lock());
}

// The floor is part of the key: item 17 on floor 2 gives "FLOOR_2_ITEM_17", and paying for it does
// not unlock the same item on floor 3. Without an item the id is 0.
std::string ItemPedestal::unlock_key() const {
    const int id = get_item() ? get_item()->get_id() : 0;
    return format("FLOOR_%d_ITEM_%d", game().state.get_floor_number(), id);
}

void ItemPedestal::_update_item_display(BaseItem* displayed_item) {
    icon_->set_visible(displayed_item != nullptr);
    if (displayed_item) icon_->set_texture(pictures().get(format("item_%d", displayed_item->get_id())));
    _update_lock_state();
}

// Clears the lock before choosing the text, so a newly unlocked item shows its own description in
// the same call. A price above 0 makes it a souls lock even when unlock_challenge is set.
void ItemPedestal::_update_lock_state() {
    const GameState& state = game().state;
    // Unlocked once, unlocked for good.
    if (is_locked && is_souls_lock() && contains(state.unlocked_item_keys, unlock_key())) is_locked = false;
    if (is_locked && is_challenge_lock() && contains(state.unlocked_challenge_keys, unlock_challenge)) is_locked = false;

    if (is_locked && is_souls_lock()) {
        description_label_->set_text("SPEND_SOULS_TO_UNLOCK");
    } else if (is_locked && is_challenge_lock()) {
        description_label_->set_text(unlock_challenge);
    } else if (BaseItem* shown = _get_displayed_item()) {
        description_label_->set_text(format("ITEM_%d", shown->get_id()));
    }
    lock_->set_visible(is_locked);
    const bool priced = is_locked && !is_challenge_lock();
    souls_picture_->set_visible(priced);
    price_label_->set_visible(priced);
    price_label_->set_text(format("%d", unlock_souls_price));
}

bool ItemPedestal::is_lock_shown() const { return lock_->is_visible(); }

bool ItemPedestal::is_souls_price_shown() const { return lock_->is_visible() && price_label_->is_visible(); }

void ItemPedestal::interact(Player& player) {
    sounds().play_interaction();
    GameState& state = game().state;
    if (is_locked && is_souls_lock()) {
        if (state.total_souls < unlock_souls_price) {
            float_text_over(player, "NOT_ENOUGH_SOULS");
            return;
        }
        // Paying only opens the lock; the item takes a second interact(). With 30 souls and a
        // price of 25, 5 remain. The total is lowered before the event, so its listeners read the
        // new value.
        is_locked = false;
        state.unlocked_item_keys.push_back(unlock_key());
        state.total_souls -= unlock_souls_price;
        event_bus().update_battlefield_ui.emit();
        float_text_over(player, format("-%s %s", unlock_souls_price, tr("SOULS")));
        _update_lock_state();
        return;
    }
    if (is_locked || is_consumed()) return;
    std::shared_ptr<BaseItem> dropped = _take_item(player);
    // Only a null result empties the pedestal. Otherwise it stays unconsumed and can be used
    // again.
    if (!dropped) {
        description_label_->set_visible(false);
        consume_item();
    }
    if (is_initial_item_) {
        // Cleared before the signal, which is thus emitted once per pedestal, even if a reroll had
        // replaced the first item.
        is_initial_item_ = false;
        initial_item_taken.emit();
    }
}

void ItemPedestal::show_description(int /*player_number*/) {
    if (!is_consumed()) description_label_->set_visible(true);
}

void ItemPedestal::hide_description() { description_label_->set_visible(false); }

void ItemPedestal::_on_reroll_all_items(int upgrade_rarity, std::optional<int> force_item_class) {
    if (is_consumed()) return;
    // A pool of one repeated id can only offer that id again, so it is replaced for good by a
    // wider one. Outside boss rush, an id from BASIC_ITEMS_POOL that is not in STATS_POOL keeps
    // its pool.
    if (of_one_class(item_pool)) {
        const int only = item_pool.front();
        if (game().state.game_mode == GameMode::boss_rush) {
            item_pool.assign(Items::RARE_POOL.begin(), Items::RARE_POOL.end());
        } else if (in(Items::STATS_POOL, only)) {
            item_pool.assign(Items::STATS_POOL.begin(), Items::STATS_POOL.end());
        } else if (!in(Items::BASIC_ITEMS_POOL, only)) {
            item_pool.assign(Items::COMMON_POOL.begin(), Items::COMMON_POOL.end());
        }
    }
    generate_items(upgrade_rarity, force_item_class, std::nullopt);
}

void ItemPedestal::_on_item_unlocked() {
    if (get_item()) _update_lock_state();
}

}  // namespace qv
