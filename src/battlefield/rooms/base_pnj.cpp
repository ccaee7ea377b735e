/*
 * Turns a key and a conversation number into message keys and opens the dialogue box with them.
 * Subclasses change what is said through `_get_msg_keys` and what follows through
 * `_all_messages_read`. The description label is a hidden child, switched on and off by the base
 * interaction calls.
 */
#include "battlefield/rooms/base_pnj.hpp"

#include "battlefield/dialogue/dialogue_box.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "engine/core/format.hpp"
#include "engine/render/label.hpp"
#include "entities/player/player.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {

BasePNJ::BasePNJ() {
    set_name("BasePNJ");
    auto label = make_node<Label>();
    label->set_name("DescriptionLabel");
    label->set_visible(false);
    label->set_position({-60.0f, -90.0f});
    label->set_size({120.0f, 0.0f});
    label->set_horizontal_alignment(HorizontalAlignment::center);
    description_label_ = add_child(std::move(label));
}

std::vector<std::string> BasePNJ::_get_msg_keys() const {
    // With the key "BOB" and number 2 the stem is "BOB_2_MSG".
    return RoomUtils::get_all_message_keys(format("%s_%d_MSG", pnj_key, message_number));
}

void BasePNJ::interact(Player& player) {
    sounds().play_interaction();
    std::vector<std::string> keys = _get_msg_keys();
    // Past the last conversation no keys are found; the fallback keeps the list from being empty.
    if (keys.empty()) keys.push_back(NO_MORE_TO_SAY_MSG);
    conversation_requested.emit(keys, pnj_key, player.get_player_number());
    // The signal goes out whether or not a box opens. Without a box nothing is connected, so this
    // call never leads to `_all_messages_read`.
    if (DialogueBox* box = DialogueBox::open(*this, keys, pnj_key, player.get_player_number())) {
        box->all_messages_read.connect(this, [this] { _all_messages_read(); });
    }
}

void BasePNJ::show_description(int /*player_number*/) { description_label_->set_visible(true); }

void BasePNJ::hide_description() { description_label_->set_visible(false); }

bool BasePNJ::is_description_visible() const { return description_label_->is_visible(); }

}  // namespace qv
