/*
 * Runs a chest from closed to open to consumed. The first interaction pays with a key and starts
 * the open_ coroutine, which swaps the picture, waits and then draws an item from the common pool;
 * later interactions take the item on offer. The busy, open and consumed flags decide what an
 * interaction does, so they have to change in that order.
 */
#include "battlefield/objects/chest.hpp"

#include "battlefield/battlefield.hpp"
#include "battlefield/hud/darkened_label.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/wait.hpp"
#include "entities/items/base_item.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/items.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {

Chest::Chest() {
    set_name("Chest");
    add_shape(Shape::circle(40.0f));
    picture_ = add_child(make_node<Sprite>(pictures().get(CLOSED_PICTURE)));
    auto icon = make_node<Sprite>();
    icon->set_position({0.0f, -46.0f});
    icon->set_visible(false);
    icon_ = add_child(std::move(icon));
    auto description = make_node<DarkenedLabel>();
    description->set_position({0.0f, -130.0f});
    description_ = add_child(std::move(description));
}

void Chest::ready() {
    BaseItemTaker::ready();
    if (is_first_room_chest) description_->set_text("FREE_CHEST");
    EventBus& bus = event_bus();
    bus.reroll_all_items.connect(this, [this](int step, std::optional<int> forced) {
        // A closed chest has drawn nothing yet and a consumed one offers nothing more, so neither
        // is rerolled.
        if (is_open_ && !is_consumed() && get_item()) _generate_items_from_pool(Items::COMMON_POOL, step, forced);
    });
    bus.altern_items.connect(this, [this] { _on_item_alterned(); });
}

bool Chest::is_interactable() const { return !is_consumed() && !is_busy_; }

void Chest::interact(Player& player) {
    if (is_consumed() || is_busy_) return;
    sounds().play_interaction();
    if (is_open_) {
        if (!get_item()) return;
        // A false result ends the chest: the label goes at once for all players near it. Otherwise
        // the chest stays open for another interaction.
        if (!_take_item(player)) {
            description_->fade_out(true);
            set_consumed(true);
            icon_->set_visible(false);
        }
        return;
    }
    // The first room's chest is tested first, so use_key is not called for it and no key is spent.
    if (!is_first_room_chest && !RoomUtils::use_key(player)) {
        float_text_over(player, "NO_KEY");
        return;
    }
    start(open_());
}

Task Chest::open_() {
    // Blocks interactions during the wait, so pressing again cannot spend a second key.
    is_busy_ = true;
    picture_->set_texture(pictures().get(OPEN_PICTURE));
    co_await wait(OPEN_SECONDS);
    is_busy_ = false;
    is_open_ = true;
    _generate_items_from_pool(Items::COMMON_POOL, 0);
}

void Chest::_update_item_display(BaseItem* displayed_item) {
    // With no item only the icon is hidden; the label keeps its text.
    icon_->set_visible(displayed_item != nullptr);
    if (displayed_item) {
        icon_->set_texture(pictures().get(format("item_%d", displayed_item->get_id())));
        description_->set_item(displayed_item->get_id());
    }
}

void Chest::show_description(int player_number) {
    if (!is_consumed()) description_->fade_in(player_number);
}

// This may follow the forced fade out of a consumed chest, in which case the label's counter just
// stays at zero.
void Chest::hide_description() { description_->fade_out(); }

}  // namespace qv
