/*
 * Builds the room that starts a floor and fits it to the run. The constructor makes the tips, the
 * pedestals and the sign without looking at the game state; `ready` then reads the mode, floor and
 * difficulty to fill the pedestals, show the raven and add a chest. `_update_tips` picks the
 * control drawings once at that point and again whenever the input helper reports a change of
 * pads. The review question runs beside all this as a delayed task.
 */
#include "battlefield/rooms/start_room/start_room.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "battlefield/dialogue/dialogue_box.hpp"
#include "battlefield/objects/chest.hpp"
#include "battlefield/objects/item_pedestal.hpp"
#include "battlefield/rooms/room_utils.hpp"
#include "battlefield/rooms/start_room/sign.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/render/label.hpp"
#include "engine/render/sprite.hpp"
#include "entities/items/item_ids.hpp"
#include "services/challenges.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

constexpr int SHIELD = item_id_v<ShieldItem>;
constexpr int HEART = item_id_v<HeartReceptacleItem>;
constexpr int REROLL = item_id_v<SingleUseRerollItem>;
constexpr int REROLL_DOORS = item_id_v<SingleUseRerollDoorsItem>;

// One row per floor; an entry of price 0 waits for its challenge.
constexpr std::array<std::array<Unlockable, 6>, 6> UNLOCKABLES = {{
    {{{SHIELD, 200}, {HEART, 500}, {item_id_v<DamagePotionItem>, 900}, {REROLL, 1500},
      {item_id_v<SpectralDuplicationItem>, 0}, {item_id_v<ChickenAssistItem>, 0}}},
    {{{SHIELD, 500}, {HEART, 800}, {item_id_v<FireRatePotionItem>, 1500}, {REROLL_DOORS, 2000},
      {item_id_v<DarkKeyItem>, 0}, {item_id_v<HealItem>, 0}}},
    {{{SHIELD, 800}, {HEART, 1500}, {item_id_v<DoTPotionItem>, 2000}, {REROLL, 2500}, {item_id_v<ReviveItem>, 0},
      {item_id_v<AllStatsUpItem>, 0}}},
    {{{SHIELD, 1000}, {HEART, 2000}, {item_id_v<RangePotionItem>, 3000}, {item_id_v<BiggerBombItem>, 0},
      {item_id_v<SlowMotionItem>, 0}, {item_id_v<HeavyArmorItem>, 0}}},
    {{{SHIELD, 1500}, {HEART, 3000}, {item_id_v<CriticalChancePotionItem>, 4000}, {REROLL, 5000},
      {REROLL_DOORS, 5000}, {item_id_v<TeleportItem>, 0}}},
    {{{SHIELD, 3000}, {HEART, 5000}, {item_id_v<CriticalChancePotionItem>, 6000}, {REROLL, 8000},
      {REROLL_DOORS, 8000}, {item_id_v<GhostItem>, 0}}},
}};

constexpr float PEDESTAL_SPACING = 150.0f;

// One drawing of a control with its node name, picture, text key and place. The rows of `TIPS`
// must follow the order of `StartRoom::Tip`, since `_update_tips` and `is_tip_shown` use the
// enum's value as the index.
struct TipRow {
    const char* name;
    const char* picture;
    const char* text;
    Vec2 position;
};

// Keyboard and pad drawings of one control share a place on the floor.
constexpr TipRow TIPS[StartRoom::TIP_COUNT] = {
    {"PadMovement", "tip_pad_stick", "TIP_MOVE", {-400.0f, -260.0f}},
    {"WasdKeys", "tip_wasd", "TIP_MOVE_WASD", {-400.0f, -260.0f}},
    {"ZqsdKeys", "tip_zqsd", "TIP_MOVE_ZQSD", {-400.0f, -260.0f}},
    {"PadDash", "tip_pad_dash", "TIP_DASH", {-140.0f, -240.0f}},
    {"SpaceBar", "tip_space_bar", "TIP_DASH_SPACE", {-140.0f, -240.0f}},
    {"PadAttack", "tip_pad_stick", "TIP_AIM", {140.0f, -240.0f}},
    {"ArrowKeys", "tip_arrow_keys", "TIP_AIM_ARROWS", {140.0f, -240.0f}},
    {"PadBomb", "tip_pad_bomb", "TIP_BOMB", {400.0f, -260.0f}},
    {"BKey", "tip_b_key", "TIP_BOMB_B", {400.0f, -260.0f}},
};

bool holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

StartRoom::StartRoom() {
    set_name("StartRoom");
    auto tips = make_node<Node2D>("Tips");
    tips_ = add_child(std::move(tips));
    for (const TipRow& row : TIPS) {
        auto tip = make_node<Node2D>(row.name);
        tip->set_position(row.position);
        tip->add_child(make_node<Sprite>(pictures().get(row.picture)));
        auto text = make_node<Label>(row.text);
        text->set_position({-110.0f, 46.0f});
        text->set_size({220.0f, 0.0f});
        text->set_font_size(18);
        text->set_horizontal_alignment(HorizontalAlignment::center);
        text->set_font_color(Color(0.92f, 0.92f, 0.88f, 0.75f));
        tip->add_child(std::move(text));
        // Hidden until `ready` calls `_update_tips`, which decides by input device, level and
        // language.
        tip->set_visible(false);
        tip_nodes_.push_back(tips_->add_child(std::move(tip)));
    }
    auto pedestals = make_node<Node2D>("Pedestals");
    Node2D* group = add_child(std::move(pedestals));
    for (int index = 0; index < PEDESTAL_COUNT; ++index) {
        auto pedestal = make_node<ItemPedestal>();
        pedestal->set_name("ItemPedestal" + std::to_string(index + 1));
        // Centres the row on x = 0: 2.5 is half of the 5 gaps, so index 0 stands at -375 and index
        // 5 at 375. Another `PEDESTAL_COUNT` needs another middle value here.
        pedestal->set_position({(static_cast<float>(index) - 2.5f) * PEDESTAL_SPACING, 0.0f});
        pedestals_.push_back(group->add_child(std::move(pedestal)));
    }
    auto sign = make_node<Sign>();
    sign->set_position({-600.0f, -230.0f});
    sign_ = add_child(std::move(sign));
}

std::span<const Unlockable> StartRoom::unlockables_by_floor(int64_t floor) {
    // Floor 1 gives row 0, and so does anything below it; floor 9 gives row 5, the last. The span
    // points into the constant table, so it stays valid after the return.
    const int64_t row = std::clamp<int64_t>(floor, 1, static_cast<int64_t>(UNLOCKABLES.size())) - 1;
    return UNLOCKABLES[static_cast<size_t>(row)];
}

void StartRoom::ready() {
    Node2D::ready();
    GameState& state = game().state;
    const bool normal = state.game_mode == GameMode::normal;
    // The sign hides its raven when built, so it stays hidden outside the first floor of normal
    // mode.
    if (normal && state.get_floor_number() == 1) sign_->set_raven_shown(game().has_beaten_base_boss(FinalBoss::angel));
    place_pedestals();

    // On the other difficulties `chest_` stays empty and `get_chest` returns null.
    if (state.difficulty_level == DifficultyLevel::easier || state.difficulty_level == DifficultyLevel::simple) {
        auto chest = make_node<Chest>();
        chest->is_first_room_chest = true;
        chest->set_position(CHEST_POSITION);
        chest_ = add_child(std::move(chest));
    }

    // The strict comparison asks for at least 11 unlocked challenges. Once its key is in
    // `read_messages`, the question does not start again.
    if (state.get_floor_number() == 1 && !holds(state.read_messages, ASK_REVIEW_MSG) &&
        static_cast<int>(state.unlocked_challenge_keys.size()) > REVIEW_CHALLENGE_COUNT && InputHelper::is_mobile()) {
        start(ask_review_());
    }
    _update_tips();
    // The signal's arguments are dropped, as `_update_tips` reads the input helper afresh.
    input_helper().inputed_joypads_changed.connect(this, [this](bool, int) { _update_tips(); });
}

void StartRoom::place_pedestals() {
    const GameState& state = game().state;
    std::span<const Unlockable> row;
    // In boss rush the row stays empty, so every pedestal ends in the hidden branch below.
    if (state.game_mode != GameMode::boss_rush) row = unlockables_by_floor(state.get_floor_number());
    const auto& locked = challenges().LOCKED_ITEMS;
    for (size_t index = 0; index < pedestals_.size(); ++index) {
        ItemPedestal& pedestal = *pedestals_[index];
        if (index >= row.size()) {
            pedestal.set_visible(false);
            continue;
        }
        const Unlockable& offer = row[index];
        // A price above 0 decides first, and only a price of 0 leads to the lookup of a challenge.
        // On floor 1 the shield is locked at 200 souls, while the spectral duplication item,
        // priced 0, gets its challenge if `LOCKED_ITEMS` lists it. An item with neither keeps the
        // lock setting the pedestal was built with.
        if (offer.souls_price > 0) {
            pedestal.is_locked = true;
            pedestal.unlock_souls_price = offer.souls_price;
        } else if (auto found = locked.find(offer.item_id); found != locked.end()) {
            pedestal.is_locked = true;
            pedestal.unlock_challenge = std::string(found->second);
        }
        // The pool has to be replaced before `generate_items`; with a single entry, this floor's
        // item is the only candidate.
        pedestal.item_pool = {offer.item_id};
        pedestal.generate_items(0);
    }
}

Task StartRoom::ask_review_() {
    co_await wait(REVIEW_DELAY);
    // Recorded after the wait but before the box opens, so the question counts as asked even when
    // no box comes.
    game().state.read_messages.emplace_back(ASK_REVIEW_MSG);
    DialogueBox* box = DialogueBox::open(*this, RoomUtils::get_all_message_keys(ASK_REVIEW_MSG), "CREATOR", 1);
    if (!box) co_return;
    box->all_messages_read.connect(this, [] {
        if (InputHelper::is_mobile()) event_bus().show_ask_review_dialog.emit();
    });
}

void StartRoom::_update_tips() {
    const GameState& state = game().state;
    const bool touch = input_helper().is_in_touch_mode();
    const bool keyboard = input_helper().get_type_for(1) == JoypadType::KEYBOARD;
    const bool french = TranslationServer::instance().get_locale() == "fr";
    for (int index = 0; index < TIP_COUNT; ++index) {
        const Tip tip = static_cast<Tip>(index);
        // Touch mode and levels after the first hide every tip; the cases below can only narrow
        // this further. With player 1 on the keyboard and a French locale, the ZQSD, space bar,
        // arrow and B drawings show; on a pad, the four `pad_` ones do, through `default`.
        // Drawings that share a place therefore never show together.
        bool shown = !touch && state.level == 1;
        switch (tip) {
            case Tip::wasd_keys: shown = shown && keyboard && !french; break;
            case Tip::zqsd_keys: shown = shown && keyboard && french; break;
            case Tip::space_bar:
            case Tip::arrow_keys:
            case Tip::b_key: shown = shown && keyboard; break;
            default: shown = shown && !keyboard; break;
        }
        tip_nodes_[static_cast<size_t>(index)]->set_visible(shown);
    }
}

bool StartRoom::is_tip_shown(Tip tip) const { return tip_nodes_[static_cast<size_t>(tip)]->is_visible(); }

}  // namespace qv
