#include "services/game_state_json.hpp"

#include <algorithm>
#include <array>

#include "entities/items/item_catalog.hpp"
#include "services/game_state_fields.hpp"
#include "services/record_json.hpp"

namespace qv {
namespace {

using record_json::Json;

constexpr std::array<std::string_view, 11> LANGUAGE_CODES = {"en", "fr", "es", "de", "it", "pt",
                                                             "ru", "ja", "zh", "ko", "hi"};

// Each offer has its alternative at the same place: an offer without a valid pair is dropped
// with its alternative. Alternatives may outlast the offers (the final fight empties only the
// offers).
void pair_boss_rush_offers(GameState& state) {
    std::vector<int64_t> offered = std::move(state.boss_rush_selected_boss_item_ids);
    std::vector<int64_t> secondary = std::move(state.boss_rush_selected_boss_secondary_item_ids);
    state.boss_rush_selected_boss_item_ids.clear();
    state.boss_rush_selected_boss_secondary_item_ids.clear();
    for (size_t i = 0; i < std::max(offered.size(), secondary.size()); ++i) {
        bool has_offer = i < offered.size();
        bool has_secondary = i < secondary.size();
        if (has_offer && (!has_secondary || !is_item_id(offered[i]) || !is_item_id(secondary[i]))) continue;
        if (!is_item_id(secondary[i])) continue;
        if (has_offer) state.boss_rush_selected_boss_item_ids.push_back(offered[i]);
        state.boss_rush_selected_boss_secondary_item_ids.push_back(secondary[i]);
    }
}

// Hit points never exceed the containers: every fill and loss keeps it so.
void cap_hit_points(std::vector<PlayerState>& players) {
    for (PlayerState& player : players) player.hit_points = std::min(player.hit_points, player.max_hit_points);
}

// Counted before parsing, so that no parser ever builds a deep tree from outside bytes.
bool nests_deeper_than(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool is_supported_language_code(std::string_view code) {
    for (std::string_view supported : LANGUAGE_CODES) {
        if (supported == code) return true;
    }
    return false;
}

std::string game_state_to_json(const GameState& state) {
    Json json = record_json::write_record(state, game_state_fields());
    // Texts come from the game or from a file that parsed, but a bad byte must never abort a save.
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::optional<GameState> game_state_from_json(std::string_view text) {
    if (text.size() > MAX_SAVE_FILE_BYTES || nests_deeper_than(text, MAX_NESTING_DEPTH)) return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    GameState state = record_json::read_record<GameState>(json, game_state_fields());
    pair_boss_rush_offers(state);
    cap_hit_points(state.players);
    cap_hit_points(state.initial_players);
    return state;
}

}  // namespace qv
