/*
 * Runs the start room's sign: a conversation, then a follow-up on level 1 of normal mode.
 * `interact` records the conversation as read and opens the dialogue box, whose end calls
 * `_on_all_messages_read`. From there it goes on to the wanted poster or, after the angel's
 * defeat, to the boss dialog and the raven's words. On that level `interact` marks the sign
 * consumed, and each way through the follow-up has to call `set_consumed(false)` or the sign stays
 * consumed. `last_player_` carries the reader through these later steps; it is weak, so it is
 * tested before use.
 */
#include "battlefield/rooms/start_room/sign.hpp"

#include <algorithm>

#include "battlefield/battlefield.hpp"
#include "battlefield/dialogue/dialogue_box.hpp"
#include "battlefield/hud/darkened_label.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "battlefield/rooms/start_room/choose_final_boss_dialog.hpp"
#include "battlefield/rooms/start_room/wanted_poster.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr const char* FIRST_SIGN = "SIGN_FLOOR_1_MSG";

bool holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The screen the sign's follow-ups go to.
Node* current_screen(Node& from) {
    // Outside a battlefield the tree's current scene serves, then its root. Null comes back only
    // when the sign is in no tree.
    if (Node* battlefield = from.find_ancestor("Battlefield")) return battlefield;
    SceneTree* tree = from.get_tree();
    if (!tree) return nullptr;
    return tree->current_scene() ? tree->current_scene() : &tree->root();
}

}  // namespace

Sign::Sign() {
    set_name("Sign");
    add_shape(Shape::circle(44.0f));
    add_child(make_node<Sprite>(pictures().get("sign")));
    auto check = make_node<Sprite>(pictures().get("sign_check"));
    check->set_name("Check");
    check->set_position({30.0f, -40.0f});
    check_ = add_child(std::move(check));
    auto raven = make_node<Sprite>(pictures().get("raven"));
    raven->set_name("Raven");
    raven->set_position({-34.0f, -52.0f});
    raven->set_scale({0.6f, 0.6f});
    raven->set_visible(false);
    raven_ = add_child(std::move(raven));
    auto description = make_node<DarkenedLabel>();
    description->set_position({0.0f, -120.0f});
    description->set_text("SIGN_DESCRIPTION");
    description_ = add_child(std::move(description));
}

bool Sign::is_first_level_of_normal_mode() {
    const GameState& state = game().state;
    return state.game_mode == GameMode::normal && state.level == 1;
}

std::string Sign::message_base_key() {
    const GameState& state = game().state;
    // Boss rush wins over the offering room, and both win over the floor. Floor 1 gives
    // "SIGN_FLOOR_1_MSG", which is what `message_keys` compares with `FIRST_SIGN`.
    if (state.game_mode == GameMode::boss_rush) return "SIGN_BOSS_RUSH_MSG";
    if (state.room_type == RoomType::offering) return "SIGN_OFFERING_ROOM_MSG";
    return format("SIGN_FLOOR_%s_MSG", state.get_floor_number());
}

std::vector<std::string> Sign::message_keys() {
    const std::string base = message_base_key();
    std::vector<std::string> keys = RoomUtils::get_all_message_keys(base);
    if (base == FIRST_SIGN && game().has_beaten_base_boss(FinalBoss::angel)) {
        // Once the angel is beaten, "SIGN_FLOOR_1_MSG_4" gives way to "SIGN_FLOOR_1_MSG_4b" at the
        // same place in the conversation. If the first is not in the list or the second has no
        // translation, the list stays as it is.
        const std::string replaced = std::string(FIRST_SIGN) + "_4";
        const std::string replacement = replaced + "b";
        auto found = std::find(keys.begin(), keys.end(), replaced);
        if (found != keys.end() && TranslationServer::instance().has(replacement)) *found = replacement;
    }
    return keys;
}

void Sign::ready() {
    Interactable::ready();
    check_->set_visible(holds(game().state.read_messages, message_base_key()));
}

int Sign::player_number() const {
    const Player* player = last_player_.get();
    return player ? player->get_player_number() : 1;
}

void Sign::interact(Player& player) {
    last_player_ = &player;
    sounds().play_interaction();
    if (is_first_level_of_normal_mode()) set_consumed(true);
    const std::string base = message_base_key();
    std::vector<std::string>& read = game().state.read_messages;
    // The key goes in once, and as soon as the reading starts, not when the box ends. `ready`
    // looks for it to show the check mark on a sign whose conversation was read before.
    if (!holds(read, base)) read.push_back(base);
    DialogueBox* box = DialogueBox::open(*this, message_keys(), SPEAKER, player.get_player_number());
    if (!box) {
        // A sign without its texts never locks its room: it goes on at once.
        _on_all_messages_read();
        return;
    }
    box->all_messages_read.connect(this, &Sign::_on_all_messages_read);
}

void Sign::_on_all_messages_read() {
    check_->set_visible(true);
    if (!is_first_level_of_normal_mode()) return;
    Node* screen = current_screen(*this);
    if (game().has_beaten_base_boss(FinalBoss::angel)) {
        if (!screen) {
            set_consumed(false);
            return;
        }
        // The layer holds just this dialog, because the dialog's `close` frees its parent layer
        // with it. It joins the screen last, once the player is set and both signals are
        // connected.
        auto layer = make_node<CanvasLayer>("ChooseFinalBossLayer");
        layer->set_layer(ChooseFinalBossDialog::LAYER);
        auto made = make_node<ChooseFinalBossDialog>();
        if (Player* player = last_player_.get()) made->set_player(*player);
        ChooseFinalBossDialog* dialog = layer->add_child(std::move(made));
        dialog->final_boss_chosen.connect(this, &Sign::_on_final_boss_chosen);
        dialog->on_choose_boss_dialog_cancel.connect(this, [this] { set_consumed(false); });
        screen->add_child(std::move(layer));
        return;
    }
    auto poster = make_node<WantedPoster>();
    poster->closed.connect(this, &Sign::_on_poster_closed);
    poster_ = add_child(std::move(poster));
    start(paper_sound_());
}

Task Sign::paper_sound_() {
    // This wait starts under the poster's own pause, which `WantedPoster::close` gives up before
    // `poster_closed_` begins.
    co_await wait(PAPER_SOUND_DELAY, true);
    sounds().play_paper();
}

void Sign::_on_poster_closed() { start(poster_closed_()); }

Task Sign::poster_closed_() {
    co_await wait(POSTER_REACTION_DELAY);
    if (Player* player = last_player_.get()) float_text_over(*player, "VILLAIN_POSTER_REACTION", POSTER_REACTION_SECONDS);
    // The floating text is not awaited, so the sign can be used again 0.5 + 2.5 = 3 seconds after
    // the poster closes.
    co_await wait(POSTER_USABLE_DELAY);
    set_consumed(false);
}

void Sign::_on_final_boss_chosen() {
    // Reached from the dialog's `take`, with `selected_boss` already set and the dialog not yet
    // closed. Without a box no end signal would come, so the sign is released at once and the
    // raven's call is left out.
    DialogueBox* box = DialogueBox::open(*this, {RAVEN_MSG}, "RAVEN", player_number());
    if (!box) {
        set_consumed(false);
        return;
    }
    box->all_messages_read.connect(this, [this] { set_consumed(false); });
    start(raven_call_());
}

Task Sign::raven_call_() {
    co_await wait(RAVEN_CALL_DELAY);
    sounds().play_raven();
}

void Sign::show_description(int player_number) { description_->fade_in(player_number); }

void Sign::hide_description() { description_->fade_out(); }

void Sign::set_raven_shown(bool shown) { raven_->set_visible(shown); }

bool Sign::is_raven_shown() const { return raven_->is_visible(); }

bool Sign::is_check_shown() const { return check_->is_visible(); }

}  // namespace qv
