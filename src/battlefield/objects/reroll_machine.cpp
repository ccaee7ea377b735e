/*
 * Sells a reroll of the items on offer for coins and can be broken. interact() sends
 * reroll_all_items over the event bus, and the pedestals listening there draw anew, so the machine
 * knows none of them. Whether it still works is kept in its Destroyable alone. Breaking it swaps
 * the picture, hides the price and sends one last reroll.
 */
#include "battlefield/objects/reroll_machine.hpp"

#include <optional>

#include "battlefield/battlefield.hpp"
#include "battlefield/destroyable.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

// The hacker hacks while the switch its flip item keeps is on, which it is until turned off.
bool is_hacking_enabled(const Player& player) {
    return player.state && player.state->has_item<HackerItem>() &&
           player.state->get_bool_item_state(item_id_v<HackingFlipItem>, true);
}

}  // namespace

RerollMachine::RerollMachine() {
    set_name("RerollMachine");
    add_shape(Shape::circle(46.0f));
    auto destroyable = make_node<Destroyable>();
    destroyable->add_shape(Shape::rectangle({56.0f, 70.0f}), Vec2{0.0f, -30.0f});
    destroyable_ = add_child(std::move(destroyable));
    picture_ = destroyable_->add_child(make_node<Sprite>(pictures().get(PICTURE)));
    picture_->set_position({0.0f, -34.0f});

    auto coin = make_node<Sprite>(pictures().get(COIN_PICTURE));
    coin->set_position({-14.0f, 20.0f});
    coin->set_scale({0.4f, 0.4f});
    coin_ = add_child(std::move(coin));
    auto price = make_node<Label>();
    price->set_name("PriceLabel");
    price->set_auto_translate(false);
    price->set_position({-2.0f, 8.0f});
    price->set_font_size(20);
    price->set_outline_size(4);
    price->set_visible(false);
    price_label_ = add_child(std::move(price));

    auto description = make_node<Label>("REROLL_MACHINE");
    description->set_name("DescriptionLabel");
    description->set_position({-120.0f, -130.0f});
    description->set_size({240.0f, 0.0f});
    description->set_font_size(18);
    description->set_outline_size(4);
    description->set_horizontal_alignment(HorizontalAlignment::center);
    description->set_visible(false);
    description_label_ = add_child(std::move(description));
}

void RerollMachine::ready() {
    Interactable::ready();
    // Written here and not in the constructor, so a price set between construction and ready() is
    // the one shown. The text is not refreshed afterwards.
    price_label_->set_text(format("%d", price));
    price_label_->set_visible(true);
    destroyable_->destroyed.connect(this, [this](Player* player) { _on_destroyable_destroyed(player); });
}

bool RerollMachine::is_broken() const { return destroyable_->is_destroyed; }

void RerollMachine::interact(Player& player) {
    if (is_broken()) return;
    sounds().play_interaction();
    GameState& state = game().state;
    if (is_hacking_enabled(player)) {
        // Hacking takes the place of paying: this branch touches no coins, whether the try works
        // or not. A failed try costs the machine itself.
        if (RoomUtils::try_hacking(player)) {
            event_bus().reroll_all_items.emit(0, std::nullopt);
        } else {
            destroyable_->destroy(&player, true);
        }
        return;
    }
    // Exactly the price is enough: 5 coins at a price of 5 leave 0. The coins go first, so
    // listeners of both events below see the reduced amount.
    if (state.coins >= price) {
        state.coins -= price;
        event_bus().reroll_all_items.emit(0, std::nullopt);
        float_text_over(player, format("-%s %s", price, tr("COINS")));
        event_bus().update_battlefield_ui.emit();
        return;
    }
    float_text_over(player, "NOT_ENOUGH_COINS");
}

void RerollMachine::show_description(int /*player_number*/) {
    if (!is_broken()) description_label_->set_visible(true);
}

void RerollMachine::hide_description() { description_label_->set_visible(false); }

void RerollMachine::_on_destroyable_destroyed(Player* /*player*/) {
    picture_->set_texture(pictures().get(BROKEN_PICTURE));
    coin_->set_visible(false);
    price_label_->set_visible(false);
    // Forces one item class on the listeners. Pedestals already consumed ignore the event, and the
    // others pass the class on for the primary item without forcing a secondary one.
    event_bus().reroll_all_items.emit(0, item_id_v<FakeCreditCardItem>);
    // show_description() refuses a broken machine, but a description already on screen would stay
    // there without this.
    description_label_->set_visible(false);
    event_bus().on_machine_bombed.emit();
}

}  // namespace qv
