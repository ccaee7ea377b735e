#include "services/game_state_json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "entities/items/item_catalog.hpp"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 11> LANGUAGE_CODES = {"en", "fr", "es", "de", "it", "pt",
                                                             "ru", "ja", "zh", "ko", "hi"};

template <typename E>
int64_t number_of(E value) {
    return static_cast<int64_t>(value);
}

Json player_to_json(const PlayerState& player) {
    Json item_states = Json::object();
    for (const auto& [id, on] : player.item_states) item_states[std::to_string(id)] = on;
    Json json = Json::object();
    json["color_number"] = player.color_number;
    json["hit_points"] = player.hit_points;
    json["max_hit_points"] = player.max_hit_points;
    json["nb_shields"] = player.nb_shields;
    json["nb_fake_hearts"] = player.nb_fake_hearts;
    json["activable_item_id"] = player.activable_item_id;
    json["activable_item_charges"] = player.activable_item_charges;
    json["single_use_item_id"] = player.single_use_item_id;
    json["item_ids"] = player.item_ids();
    json["revive_used"] = player.revive_used;
    json["total_received_damages"] = player.total_received_damages;
    json["nb_skeleton_assists"] = player.nb_skeleton_assists;
    json["item_states"] = std::move(item_states);
    json["last_selected_oblivion_item_idx"] = player.last_selected_oblivion_item_idx;
    json["regen_hearts_remaining"] = player.regen_hearts_remaining;
    return json;
}

Json players_to_json(const std::vector<PlayerState>& players) {
    Json list = Json::array();
    for (const PlayerState& player : players) list.push_back(player_to_json(player));
    return list;
}

template <typename E>
Json enums_to_json(const std::vector<E>& values) {
    Json list = Json::array();
    for (E value : values) list.push_back(number_of(value));
    return list;
}

// Every read is checked: with exceptions off a wrong type must never reach nlohmann's getters.
class Reader {
public:
    explicit Reader(const Json& object) : object_(object) {}

    const Json* field(const char* name) const {
        auto found = object_.find(name);
        return found == object_.end() ? nullptr : &*found;
    }

    static bool to_integer(const Json& value, int64_t& out) {
        if (value.is_number_unsigned()) {
            auto unsigned_value = value.get<uint64_t>();
            if (unsigned_value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
            out = static_cast<int64_t>(unsigned_value);
            return true;
        }
        if (value.is_number_integer()) {
            out = value.get<int64_t>();
            return true;
        }
        return false;
    }

    void read(const char* name, int64_t& out) const {
        if (const Json* value = field(name)) to_integer(*value, out);
    }

    void read(const char* name, double& out) const {
        const Json* value = field(name);
        if (!value || !value->is_number()) return;
        double real = value->get<double>();
        if (std::isfinite(real)) out = real;
    }

    void read(const char* name, bool& out) const {
        const Json* value = field(name);
        if (value && value->is_boolean()) out = value->get<bool>();
    }

    void read(const char* name, std::string& out) const {
        const Json* value = field(name);
        if (value && value->is_string()) out = value->get<std::string>();
    }

    void read(const char* name, std::vector<std::string>& out) const {
        const Json* value = field(name);
        if (!value || !value->is_array()) return;
        out.clear();
        for (const Json& entry : *value) {
            if (entry.is_string()) out.push_back(entry.get<std::string>());
        }
    }

    void read(const char* name, std::vector<int64_t>& out) const {
        const Json* value = field(name);
        if (!value || !value->is_array()) return;
        out.clear();
        for (const Json& entry : *value) {
            int64_t number = 0;
            if (to_integer(entry, number)) out.push_back(number);
        }
    }

    // Only ids of item classes; 0 stays where it means "none".
    void read_item_id(const char* name, int64_t& out, bool zero_allowed) const {
        int64_t id = out;
        read(name, id);
        if (is_item_id(id) || (zero_allowed && id == 0)) out = id;
    }

    void read_item_ids(const char* name, std::vector<int64_t>& out) const {
        std::vector<int64_t> ids = out;
        read(name, ids);
        out.clear();
        for (int64_t id : ids) {
            if (is_item_id(id)) out.push_back(id);
        }
    }

    template <typename E>
    static bool to_enum(const Json& value, int count, E& out) {
        int64_t number = 0;
        if (!to_integer(value, number) || number < 0 || number >= count) return false;
        out = static_cast<E>(number);
        return true;
    }

    template <typename E>
    void read_enum(const char* name, int count, E& out) const {
        if (const Json* value = field(name)) to_enum(*value, count, out);
    }

    // Entries out of range are dropped.
    template <typename E>
    void read_enums(const char* name, int count, std::vector<E>& out) const {
        const Json* value = field(name);
        if (!value || !value->is_array()) return;
        out.clear();
        for (const Json& entry : *value) {
            E member{};
            if (to_enum(entry, count, member)) out.push_back(member);
        }
    }

private:
    const Json& object_;
};

bool parse_key(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

PlayerState player_from_json(const Json& json) {
    PlayerState player;
    Reader reader(json);
    reader.read("color_number", player.color_number);
    if (player.color_number < 1 || player.color_number > 5) player.color_number = PlayerState{}.color_number;
    reader.read("hit_points", player.hit_points);
    reader.read("max_hit_points", player.max_hit_points);
    reader.read("nb_shields", player.nb_shields);
    reader.read("nb_fake_hearts", player.nb_fake_hearts);
    reader.read_item_id("activable_item_id", player.activable_item_id, true);
    reader.read("activable_item_charges", player.activable_item_charges);
    reader.read_item_id("single_use_item_id", player.single_use_item_id, true);
    std::vector<int64_t> item_ids;
    reader.read_item_ids("item_ids", item_ids);
    player.set_item_ids(std::move(item_ids));
    reader.read("revive_used", player.revive_used);
    reader.read("total_received_damages", player.total_received_damages);
    reader.read("nb_skeleton_assists", player.nb_skeleton_assists);
    if (const Json* states = reader.field("item_states"); states && states->is_object()) {
        for (const auto& [key, value] : states->items()) {
            int64_t id = 0;
            if (parse_key(key, id) && is_item_id(id) && value.is_boolean()) player.item_states[id] = value.get<bool>();
        }
    }
    reader.read("last_selected_oblivion_item_idx", player.last_selected_oblivion_item_idx);
    reader.read("regen_hearts_remaining", player.regen_hearts_remaining);
    return player;
}

void read_players(const Reader& reader, const char* name, std::vector<PlayerState>& out) {
    const Json* list = reader.field(name);
    if (!list || !list->is_array()) return;
    out.clear();
    for (const Json& entry : *list) {
        if (entry.is_object()) out.push_back(player_from_json(entry));
    }
}

}  // namespace

bool is_supported_language_code(std::string_view code) {
    for (std::string_view supported : LANGUAGE_CODES) {
        if (supported == code) return true;
    }
    return false;
}

std::string game_state_to_json(const GameState& state) {
    Json beaten_bosses = Json::object();
    for (const auto& [character, bosses] : state.beaten_bosses) {
        beaten_bosses[std::to_string(number_of(character))] = enums_to_json(bosses);
    }

    Json json = Json::object();
    json["total_souls"] = state.total_souls;
    json["unlocked_item_keys"] = state.unlocked_item_keys;
    json["unlocked_challenge_keys"] = state.unlocked_challenge_keys;
    json["read_messages"] = state.read_messages;
    json["language_code"] = state.language_code;
    json["nb_machines_bombed"] = state.nb_machines_bombed;
    json["heart_deposit"] = state.heart_deposit;
    json["coin_deposit"] = state.coin_deposit;
    json["default_game_mode"] = number_of(state.default_game_mode);
    json["default_difficulty_level"] = number_of(state.default_difficulty_level);
    json["firing_assistance"] = number_of(state.firing_assistance);
    json["musics_volume"] = state.musics_volume;
    json["sounds_volume"] = state.sounds_volume;
    json["dynamic_virtual_joystick"] = state.dynamic_virtual_joystick;
    json["discovered_item_ids"] = state.discovered_item_ids;
    json["beaten_bosses"] = std::move(beaten_bosses);
    json["selected_characters"] = enums_to_json(state.selected_characters);
    json["selected_color_numbers"] = state.selected_color_numbers;
    json["buried_item_id"] = state.buried_item_id;
    json["game_mode"] = number_of(state.game_mode);
    json["difficulty_level"] = number_of(state.difficulty_level);
    json["run_seed"] = state.run_seed;
    json["run_souls"] = state.run_souls;
    json["level"] = state.level;
    json["room_type"] = number_of(state.room_type);
    json["left_door_type"] = number_of(state.left_door_type);
    json["right_door_type"] = number_of(state.right_door_type);
    json["left_door_protection"] = number_of(state.left_door_protection);
    json["right_door_protection"] = number_of(state.right_door_protection);
    json["coins"] = state.coins;
    json["luck_factor"] = state.luck_factor;
    json["nb_bombs"] = state.nb_bombs;
    json["nb_keys"] = state.nb_keys;
    json["used_bombs"] = state.used_bombs;
    json["used_keys"] = state.used_keys;
    json["used_activable_items"] = state.used_activable_items;
    json["used_single_use_items"] = state.used_single_use_items;
    json["heart_bank_machine_broken"] = state.heart_bank_machine_broken;
    json["coin_bank_machine_broken"] = state.coin_bank_machine_broken;
    json["gods_offended"] = state.gods_offended;
    json["gods_defeated"] = state.gods_defeated;
    json["demon_irritated"] = state.demon_irritated;
    json["initial_players"] = players_to_json(state.initial_players);
    json["players"] = players_to_json(state.players);
    json["previous_rooms"] = enums_to_json(state.previous_rooms);
    json["beaten_horsemen"] = state.beaten_horsemen;
    json["time_msec"] = state.time_msec;
    json["last_ticks_msec"] = state.last_ticks_msec;
    json["seen_item_ids"] = state.seen_item_ids;
    json["nb_machines_bombed_in_run"] = state.nb_machines_bombed_in_run;
    json["nb_player_damages_in_room"] = state.nb_player_damages_in_room;
    json["fake_credit_card_used_in_shop"] = state.fake_credit_card_used_in_shop;
    json["banker_angry"] = state.banker_angry;
    json["banker_defeated"] = state.banker_defeated;
    json["boss_rush_selected_boss_index"] = state.boss_rush_selected_boss_index;
    json["boss_rush_selected_boss_item_ids"] = state.boss_rush_selected_boss_item_ids;
    json["boss_rush_selected_boss_secondary_item_ids"] = state.boss_rush_selected_boss_secondary_item_ids;
    json["boss_rush_defeated_boss_indices"] = state.boss_rush_defeated_boss_indices;
    json["selected_boss"] = number_of(state.selected_boss);
    // Texts come from the game or from a file that parsed, but a bad byte must never abort a save.
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::optional<GameState> game_state_from_json(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;

    GameState state;
    Reader reader(json);
    reader.read("total_souls", state.total_souls);
    reader.read("unlocked_item_keys", state.unlocked_item_keys);
    reader.read("unlocked_challenge_keys", state.unlocked_challenge_keys);
    reader.read("read_messages", state.read_messages);
    reader.read("language_code", state.language_code);
    if (!is_supported_language_code(state.language_code)) state.language_code.clear();
    reader.read("nb_machines_bombed", state.nb_machines_bombed);
    reader.read("heart_deposit", state.heart_deposit);
    reader.read("coin_deposit", state.coin_deposit);
    reader.read_enum("default_game_mode", GAME_MODE_COUNT, state.default_game_mode);
    reader.read_enum("default_difficulty_level", DIFFICULTY_LEVEL_COUNT, state.default_difficulty_level);
    reader.read_enum("firing_assistance", FIRING_ASSISTANCE_COUNT, state.firing_assistance);
    reader.read("musics_volume", state.musics_volume);
    reader.read("sounds_volume", state.sounds_volume);
    reader.read("dynamic_virtual_joystick", state.dynamic_virtual_joystick);
    reader.read_item_ids("discovered_item_ids", state.discovered_item_ids);
    if (const Json* bosses = reader.field("beaten_bosses"); bosses && bosses->is_object()) {
        for (const auto& [key, list] : bosses->items()) {
            int64_t number = 0;
            if (!parse_key(key, number) || number < 0 || number >= CHARACTER_COUNT || !list.is_array()) continue;
            std::vector<FinalBoss>& beaten = state.beaten_bosses[static_cast<Character>(number)];
            for (const Json& entry : list) {
                FinalBoss boss{};
                if (Reader::to_enum(entry, FINAL_BOSS_COUNT, boss)) beaten.push_back(boss);
            }
        }
    }

    // The selection screens index these four slots directly.
    const GameState defaults;
    if (const Json* slots = reader.field("selected_characters"); slots && slots->is_array()) {
        for (size_t i = 0; i < state.selected_characters.size() && i < slots->size(); ++i) {
            Reader::to_enum((*slots)[i], CHARACTER_COUNT, state.selected_characters[i]);
        }
    }
    if (const Json* slots = reader.field("selected_color_numbers"); slots && slots->is_array()) {
        for (size_t i = 0; i < state.selected_color_numbers.size() && i < slots->size(); ++i) {
            int64_t color = 0;
            if (Reader::to_integer((*slots)[i], color) && color >= 1 && color <= 5) state.selected_color_numbers[i] = color;
        }
    }
    reader.read_item_id("buried_item_id", state.buried_item_id, true);

    reader.read_enum("game_mode", GAME_MODE_COUNT, state.game_mode);
    reader.read_enum("difficulty_level", DIFFICULTY_LEVEL_COUNT, state.difficulty_level);
    reader.read("run_seed", state.run_seed);
    reader.read("run_souls", state.run_souls);
    reader.read("level", state.level);
    reader.read_enum("room_type", ROOM_TYPE_COUNT, state.room_type);
    reader.read_enum("left_door_type", ROOM_TYPE_COUNT, state.left_door_type);
    reader.read_enum("right_door_type", ROOM_TYPE_COUNT, state.right_door_type);
    reader.read_enum("left_door_protection", DOOR_PROTECTION_COUNT, state.left_door_protection);
    reader.read_enum("right_door_protection", DOOR_PROTECTION_COUNT, state.right_door_protection);
    reader.read("coins", state.coins);
    reader.read("luck_factor", state.luck_factor);
    // The luck factor divides the roll's exponent.
    if (!(state.luck_factor > 0.0)) state.luck_factor = defaults.luck_factor;
    reader.read("nb_bombs", state.nb_bombs);
    reader.read("nb_keys", state.nb_keys);
    reader.read("used_bombs", state.used_bombs);
    reader.read("used_keys", state.used_keys);
    reader.read("used_activable_items", state.used_activable_items);
    reader.read("used_single_use_items", state.used_single_use_items);
    reader.read("heart_bank_machine_broken", state.heart_bank_machine_broken);
    reader.read("coin_bank_machine_broken", state.coin_bank_machine_broken);
    reader.read("gods_offended", state.gods_offended);
    reader.read("gods_defeated", state.gods_defeated);
    reader.read("demon_irritated", state.demon_irritated);
    read_players(reader, "initial_players", state.initial_players);
    read_players(reader, "players", state.players);
    reader.read_enums("previous_rooms", ROOM_TYPE_COUNT, state.previous_rooms);
    reader.read("beaten_horsemen", state.beaten_horsemen);
    reader.read("time_msec", state.time_msec);
    reader.read("last_ticks_msec", state.last_ticks_msec);
    reader.read_item_ids("seen_item_ids", state.seen_item_ids);
    reader.read("nb_machines_bombed_in_run", state.nb_machines_bombed_in_run);
    reader.read("nb_player_damages_in_room", state.nb_player_damages_in_room);
    reader.read("fake_credit_card_used_in_shop", state.fake_credit_card_used_in_shop);
    reader.read("banker_angry", state.banker_angry);
    reader.read("banker_defeated", state.banker_defeated);
    reader.read("boss_rush_selected_boss_index", state.boss_rush_selected_boss_index);

    // Each offer has its alternative at the same place: an offer without a valid pair is
    // dropped with its alternative. Alternatives may outlast the offers (the final fight
    // empties only the offers).
    std::vector<int64_t> offered;
    std::vector<int64_t> secondary;
    reader.read("boss_rush_selected_boss_item_ids", offered);
    reader.read("boss_rush_selected_boss_secondary_item_ids", secondary);
    for (size_t i = 0; i < std::max(offered.size(), secondary.size()); ++i) {
        bool has_offer = i < offered.size();
        bool has_secondary = i < secondary.size();
        if (has_offer && (!has_secondary || !is_item_id(offered[i]) || !is_item_id(secondary[i]))) continue;
        if (!is_item_id(secondary[i])) continue;
        if (has_offer) state.boss_rush_selected_boss_item_ids.push_back(offered[i]);
        state.boss_rush_selected_boss_secondary_item_ids.push_back(secondary[i]);
    }
    reader.read("boss_rush_defeated_boss_indices", state.boss_rush_defeated_boss_indices);
    reader.read_enum("selected_boss", FINAL_BOSS_COUNT, state.selected_boss);
    return state;
}

}  // namespace qv
