/*
 * Checks a loaded record against its field table and returns a text for the first breach, or an
 * empty string. broken_record_promise() walks the fields and hands each value to broken_promise(),
 * which picks the check by type at compile time and calls itself for list and map entries, or goes
 * back to the walk for nested records. The path grows on the way down, giving messages such as
 * "list[1].field = 12 is out of bounds". The GameState overload starts the walk and adds rules
 * that span several fields.
 */
#pragma once

#include <cmath>
#include <string>
#include <type_traits>

#include "services/game_state_fields.hpp"
#include "services/record_json.hpp"

namespace qv::test {

// What the loader promises of every record it gives, whatever the file held: numbers within
// their field's bounds, enum members, known item ids, list lengths, accepted texts. Header only,
// so that the fuzz target checks the same promises without the test framework. The first
// broken promise is described; empty when all hold.
template <typename T, typename Field>
std::string broken_promise(const T& value, const Field& field, const std::string& where);

template <typename Record, typename Table>
std::string broken_record_promise(const Record& record, const Table& table, const std::string& where) {
    std::string broken;
    for_each_field(table, [&](const auto& field) {
        // Once a breach is found the remaining fields are not checked, so the first message is the
        // one returned.
        if (broken.empty()) broken = broken_promise(field.get(record), field, where + std::string(field.name));
    });
    return broken;
}

// The same field is passed down to the entries of a list or map, so its bounds apply to the
// numbers inside. A type that matches no branch, such as bool, passes unchecked.
template <typename T, typename Field>
std::string broken_promise(const T& value, const Field& field, const std::string& where) {
    if constexpr (std::is_same_v<T, int64_t>) {
        if (!field.bounds.contains(value)) return where + " = " + std::to_string(value) + " is out of bounds";
    } else if constexpr (std::is_same_v<T, double>) {
        // NaN and infinity are refused before the bounds are asked.
        if (!std::isfinite(value) || !field.bounds.contains(value)) return where + " is out of bounds";
    } else if constexpr (std::is_enum_v<T>) {
        if (!record_json::is_member_number<T>(static_cast<int64_t>(value))) return where + " is no member";
    } else if constexpr (std::is_same_v<T, std::string>) {
        // "" is the default: nothing chosen yet.
        if (!value.empty() && field.accepts_text && !field.accepts_text(value)) return where + " = \"" + value + "\" is refused";
    } else if constexpr (record_json::NestedRecord<T>) {
        return broken_record_promise(value, record_fields_of(std::type_identity<T>{}), where + ".");
    } else if constexpr (record_json::IsVector<T>::value) {
        // A fixed list must be as long as in a default-constructed record: if the default has 4
        // entries, 3 or 5 are a breach. Other lists only have an upper limit and may be empty.
        if (field.length == ListLength::fixed) {
            using Record = typename Field::record_type;
            if (value.size() != field.get(Record{}).size()) {
                return where + " has " + std::to_string(value.size()) + " entries";
            }
        } else if (value.size() > field.max_length) {
            return where + " has " + std::to_string(value.size()) + " entries";
        }
        for (size_t i = 0; i < value.size(); ++i) {
            std::string broken = broken_promise(value[i], field, where + "[" + std::to_string(i) + "]");
            if (!broken.empty()) return broken;
        }
    } else if constexpr (record_json::IsMap<T>::value) {
        for (const auto& [key, entry] : value) {
            std::string at = where + "[" + std::to_string(static_cast<int64_t>(key)) + "]";
            // Enum keys must be members; integer keys share the field's bounds with the integer
            // values of the map.
            if constexpr (std::is_enum_v<typename T::key_type>) {
                if (!record_json::is_member_number<typename T::key_type>(static_cast<int64_t>(key))) {
                    return at + " is no member";
                }
            } else if (!field.bounds.contains(key)) {
                return at + " is out of bounds";
            }
            std::string broken = broken_promise(entry, field, at);
            if (!broken.empty()) return broken;
        }
    }
    return {};
}

inline std::string broken_promise(const GameState& state) {
    std::string broken = broken_record_promise(state, game_state_fields(), "");
    if (!broken.empty()) return broken;
    // The walk sees one field at a time, so 7 hit points with a maximum of 5 could pass it; the
    // comparison is made here for both player lists.
    for (const auto* players : {&state.players, &state.initial_players}) {
        for (const PlayerState& player : *players) {
            if (player.hit_points > player.max_hit_points) return "more hit points than containers";
        }
    }
    // Each offer has its alternative; both are items.
    const auto& offered = state.boss_rush_selected_boss_item_ids;
    const auto& secondary = state.boss_rush_selected_boss_secondary_item_ids;
    // Only a shortage counts: two offers with one alternative is a breach, one offer with two
    // alternatives is not.
    if (offered.size() > secondary.size()) return "a boss-rush offer without its alternative";
    for (const auto* list : {&offered, &secondary}) {
        for (int64_t id : *list) {
            if (!ITEM_ID_BOUNDS.contains(id)) return "boss-rush offer " + std::to_string(id) + " is no item";
        }
    }
    return {};
}

}  // namespace qv::test
