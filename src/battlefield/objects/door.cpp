/*
 * Builds a door out of child nodes and lets update_look() derive its whole appearance from room
 * type, protection and game state. The setters and the rock handler change one of these inputs and
 * then run it again. The door starts with its touch shape disabled, and allow_interaction()
 * enables it once the fight is over. From then on interact() decides: boss rush rules first, then
 * the sign that must have been read, then the protection. A use that passes ends in open(), which
 * consumes the door and announces it on the event bus.
 */
#include "battlefield/objects/door.hpp"

#include <algorithm>

#include "battlefield/battlefield.hpp"
#include "battlefield/dialogue/dialogue_box.hpp"
#include "battlefield/destroyable.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/format.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/wait.hpp"
#include "entities/player/player.hpp"
#include "services/challenges.hpp"
#include "services/enemies.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/collision_layers.hpp"

namespace qv {
namespace {

constexpr const char* READ_SIGN_KEY = "SIGN_FLOOR_1_MSG";
const uint32_t ROCKS_LAYERS = layer_bit(CollisionLayers::WALLS) | layer_bit(CollisionLayers::DESTROYABLES);

bool granted(const std::string_view key) {
    const auto& keys = game().state.unlocked_challenge_keys;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Indexed by the number of a RoomType, so the order must match the enum: entry 2 gives "boss",
// entry 4 "keys". A new room type needs its name at the same position.
const char* ROOM_SIGN_NAMES[ROOM_TYPE_COUNT] = {
    "none",  "start", "boss", "item",  "keys",       "bombs",   "coins",      "heart",
    "shield", "heart_receptacle", "shop", "cursed_shop", "bank", "blood_donation", "chest",
    "newspaper", "offering", "laboratory", "armory", "crypt", "trial", "oblivion",
};

}  // namespace

Door::Door() {
    set_name("Door");
    add_shape(Shape::rectangle({120.0f, 70.0f}), Vec2{0.0f, 30.0f});
    set_shape_disabled(0, true);

    auto picture = make_node<Sprite>();
    picture->set_name("Picture");
    picture_ = add_child(std::move(picture));
    auto sign = make_node<Sprite>();
    sign->set_name("Sign");
    sign->set_position({0.0f, -78.0f});
    sign_ = add_child(std::move(sign));

    auto destroyable = make_node<Destroyable>();
    destroyable->add_shape(Shape::rectangle({110.0f, 40.0f}), Vec2{0.0f, 30.0f});
    destroyable_ = add_child(std::move(destroyable));

    auto label = make_node<Label>();
    label->set_name("DoorLabel");
    label->set_position({-110.0f, -140.0f});
    label->set_size({220.0f, 0.0f});
    label->set_font_size(20);
    label->set_outline_size(4);
    label->set_horizontal_alignment(HorizontalAlignment::center);
    label->set_visible(false);
    label_ = add_child(std::move(label));

    auto raven = make_node<Sprite>(pictures().get("raven"));
    raven->set_name("Raven");
    raven->set_position({48.0f, -62.0f});
    raven->set_visible(false);
    raven_ = add_child(std::move(raven));

    // Has to come last here, because it writes to the picture, sign, label and raven through the
    // pointers set above.
    update_look();
}

void Door::ready() {
    Interactable::ready();
    set_shape_disabled_deferred(0, true);
    glyph_player_ = 0;
    destroyable_->destroyed.connect(this, [this](Player* player) { _on_destroyable_destroyed(player); });
    update_look();
}

void Door::set_door_type(RoomType type) {
    door_type_ = type;
    update_look();
}

void Door::set_door_protection(DoorProtection protection) {
    door_protection_ = protection;
    // The stairs show when the way was already open as the protection was set.
    heaven_opened_ = granted("CHALLENGE_4");
    // Both flags are a snapshot for the look and the label. interact() asks granted() again, so a
    // challenge won later counts there, while the picture keeps the state from this call until the
    // protection is set again.
    hell_opened_ = granted("CHALLENGE_13");
    // Only rocks need something to break. With every other protection the obstacle counts as
    // destroyed from the start, which gives it collision layer 0 below.
    destroyable_->is_destroyed = protection != DoorProtection::rocks;
    // Only standing rocks block the way and draw bombs.
    destroyable_->set_collision_layer(destroyable_->is_destroyed ? 0u : ROCKS_LAYERS);
    update_look();
}

// The opened flag matters for rocks, heaven_door and hell_gate alone; a key, spike or chained door
// keeps one picture before and after its use.
std::string Door::picture_for(DoorProtection protection, bool opened) {
    switch (protection) {
        case DoorProtection::none: return "door";
        case DoorProtection::key: return "locked_door";
        case DoorProtection::spikes: return "spike_door";
        case DoorProtection::rocks: return opened ? "no_door" : "rocks_door";
        case DoorProtection::heaven_door: return opened ? "heaven_stairs" : "heaven_door";
        case DoorProtection::hell_gate: return opened ? "hell_stairs" : "hell_door";
        case DoorProtection::chained: return "chained_door";
    }
    return "door";
}

std::string Door::sign_picture_for(RoomType type) {
    const int index = std::clamp(static_cast<int>(type), 0, ROOM_TYPE_COUNT - 1);
    return format("door_sign_%s", ROOM_SIGN_NAMES[index]);
}

std::vector<std::string> Door::picture_names() {
    std::vector<std::string> names = {"door",       "locked_door", "spike_door",  "rocks_door",   "no_door",
                                      "heaven_door", "heaven_stairs", "hell_door", "hell_stairs", "chained_door",
                                      "raven"};
    // Starts at 1 because update_look() never asks for the sign picture of RoomType::none.
    for (int type = 1; type < ROOM_TYPE_COUNT; ++type) names.push_back(sign_picture_for(static_cast<RoomType>(type)));
    return names;
}

// The first matching rule wins. A row of LOCKED_DOORS whose challenge is not granted therefore
// hides every later text, even that of a heaven door, and shows the challenge key instead.
std::string Door::label_text() const {
    const GameState& state = game().state;
    for (const LockedDoorRow& row : Challenges::LOCKED_DOORS) {
        if (row.room_type == door_type_ && !granted(row.key)) return std::string(row.key);
    }
    if (door_protection_ == DoorProtection::heaven_door) return "DOOR_HEAVEN";
    if (door_protection_ == DoorProtection::hell_gate) return "DOOR_HELL";
    // The number is the floor minus one: on floor 3 the text is DOOR_HORSEMEN_2.
    if (door_type_ == RoomType::newspaper) return format("DOOR_HORSEMEN_%d", state.get_floor_number() - 1);
    if (door_type_ == RoomType::boss && state.get_floor_number() == 4 && state.beaten_horsemen.size() == 3) {
        return "DOOR_HORSEMEN_4";
    }
    const int index = std::clamp(static_cast<int>(door_type_), 0, ROOM_TYPE_COUNT - 1);
    return std::string(Rooms::DOOR_DESCRIPTIONS[static_cast<size_t>(index)]);
}

bool Door::is_label_to_be_visible() const {
    if (door_protection_ == DoorProtection::heaven_door) return heaven_opened_;
    if (door_protection_ == DoorProtection::hell_gate) return hell_opened_;
    return true;
}

bool Door::is_raven_shown() const { return raven_->is_visible(); }

void Door::update_look() {
    bool opened = false;
    if (door_protection_ == DoorProtection::rocks) opened = destroyable_->is_destroyed;
    if (door_protection_ == DoorProtection::heaven_door) opened = heaven_opened_;
    if (door_protection_ == DoorProtection::hell_gate) opened = hell_opened_;
    picture_name_ = picture_for(door_protection_, opened);
    picture_->set_texture(pictures().get(picture_name_));
    // A door that leads nowhere has no sign to draw.
    if (door_type_ != RoomType::none) sign_->set_texture(pictures().get(sign_picture_for(door_type_)));
    sign_->set_visible(door_type_ != RoomType::none);
    label_->set_text(label_text());
    // Shown from the end of the battle, for as long as the door's rule allows.
    label_->set_visible(interaction_allowed_ && is_label_to_be_visible());

    const GameState& state = game().state;
    const bool heaven = door_protection_ == DoorProtection::heaven_door;
    bool raven = false;
    // The raven marks the route to the chosen boss. With death chosen it sits on heaven doors and,
    // as long as the gods are not offended, on offering rooms too. A boss without a case here gets
    // no raven.
    switch (state.selected_boss) {
        case FinalBoss::angel: raven = heaven; break;
        case FinalBoss::archangel: raven = door_type_ == RoomType::newspaper || heaven; break;
        case FinalBoss::demon: raven = door_protection_ == DoorProtection::hell_gate; break;
        case FinalBoss::death: raven = (door_type_ == RoomType::offering && !state.gods_offended) || heaven; break;
        default: raven = false; break;
    }
    raven_->set_visible(raven);
    set_visible(door_type_ != RoomType::none);
}

void Door::allow_interaction() {
    if (door_type_ == RoomType::none) return;
    interaction_allowed_ = true;
    label_->set_visible(is_label_to_be_visible());
    set_shape_disabled_deferred(0, false);
    // Asks the sprite and not the rules, so it relies on the last update_look(). The constructor,
    // ready() and both setters run it.
    if (is_raven_shown()) start(raven_call_());
}

Task Door::raven_call_() {
    co_await wait(RAVEN_CALL_DELAY);
    sounds().play_raven();
}

void Door::show_description(int player_number) {
    if (is_label_to_be_visible()) glyph_player_ = player_number;
}

void Door::hide_description() { glyph_player_ = 0; }

void Door::open() {
    // Consumed before the event goes out, so a listener that calls interact() again meets the
    // consumed check and cannot open the door twice.
    set_consumed(true);
    event_bus().anim_open_door.emit(this);
}

void Door::interact(Player& player) {
    GameState& state = game().state;
    if (state.game_mode == GameMode::boss_rush) {
        int available = 0;
        // Counts the loader indices missing from the defeated list, so a duplicate in that list
        // changes nothing. With 12 loaders and 10 different defeated indices, 2 remain and the
        // final-battle branch runs; with 9 defeated, 3 remain and the player still chooses.
        for (int index = 0; index < static_cast<int>(Enemies::BOSS_RUSH_LOADERS.size()); ++index) {
            const auto& defeated = state.boss_rush_defeated_boss_indices;
            if (std::find(defeated.begin(), defeated.end(), index) == defeated.end()) ++available;
        }
        if (available <= 2) {
            // Done for doors of any type: using a shop door with two bosses left already clears
            // the earlier selection and its items.
            state.boss_rush_selected_boss_index = -2;
            state.boss_rush_selected_boss_item_ids.clear();
            if (door_type_ == RoomType::boss) {
                if (is_consumed()) return;
                sounds().play_interaction();
                std::vector<std::string> keys = RoomUtils::get_all_message_keys(FINAL_BATTLE_MSG);
                if (keys.empty()) {
                    // A missing text never keeps the last fight shut.
                    _on_final_battle_messages_read();
                    return;
                }
                // The signal goes out whether or not a box can be opened. Only a box that exists
                // gets the connection, and the door opens when its messages have been read, not in
                // this call.
                conversation_requested.emit(keys, CONVERSATION_SPEAKER, player.get_player_number());
                if (DialogueBox* box = DialogueBox::open(*this, keys, CONVERSATION_SPEAKER, player.get_player_number())) {
                    box->all_messages_read.connect(this, &Door::_on_final_battle_messages_read);
                }
                return;
            }
        } else if (door_type_ == RoomType::boss) {
            sounds().play_door_open();
            // Neither opens nor consumes the door. The choice is left to the listeners of this
            // event, and the player can ask for the dialog again.
            event_bus().show_choose_boss_dialog.emit(player);
            return;
        }
    }
    if (is_consumed()) return;
    // Checked before the protection, so that nobody pays with a key or a hit at a door that would
    // then refuse.
    if (std::find(state.read_messages.begin(), state.read_messages.end(), READ_SIGN_KEY) == state.read_messages.end()) {
        float_text_over(player, "READ_SIGN_WARNING", READ_SIGN_WARNING_SECONDS);
        return;
    }
    switch (door_protection_) {
        case DoorProtection::none: sounds().play_door_open(); break;
        case DoorProtection::key:
            if (!RoomUtils::use_key(player)) return;
            sounds().play_door_open();
            break;
        case DoorProtection::spikes:
            // The price is the hit: the door opens whether or not it lands.
            player.hurt(1, {.display_hurt_message = true});
            break;
        case DoorProtection::rocks:
            if (!destroyable_->is_destroyed) {
                float_text_over(player, "BLOCKED_DOOR");
                return;
            }
            break;
        case DoorProtection::heaven_door:
            if (!granted("CHALLENGE_4")) {
                float_text_over(player, "BLOCKED_DOOR");
                return;
            }
            sounds().play_door_open();
            break;
        case DoorProtection::hell_gate:
            if (!granted("CHALLENGE_13")) {
                float_text_over(player, "BLOCKED_DOOR");
                return;
            }
            // Written before open(), so whoever handles anim_open_door already finds the new
            // level.
            state.level = HELL_GATE_LEVEL;
            sounds().play_door_open();
            break;
        case DoorProtection::chained: float_text_over(player, "BLOCKED_DOOR"); return;
    }
    open();
}

void Door::_on_final_battle_messages_read() {
    if (is_consumed()) return;
    open();
}

void Door::_on_destroyable_destroyed(Player* /*player*/) {
    // Layer 0 takes the rocks out of the way for walking and for bombs. update_look() then reads
    // is_destroyed to change "rocks_door" into "no_door".
    destroyable_->set_collision_layer(0);
    update_look();
}

}  // namespace qv
