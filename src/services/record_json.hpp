/*
 * Turns records into JSON and back by walking a table of their fields. Writing goes from
 * write_record to write_value, and reading from read_record to read_value; each pair calls the
 * other again for nested records, so depth follows the types. Reading starts from a fresh record
 * and copies in the values that pass their checks, so a damaged save loses single fields, entries
 * or items and not the whole record. Bounds and length limits come from the field and are handed
 * down unchanged to the entries of lists and maps.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/record_field.hpp"

namespace qv::record_json {

// Fields in record order, every one by its name; enums by member number; maps as key-value
// pairs with the key's number as text; nested records as objects with their own fields.
using Json = nlohmann::ordered_json;

// A record type nested in another has a table found by `record_fields_of(std::type_identity<R>)`.
template <typename T>
concept NestedRecord = requires { record_fields_of(std::type_identity<T>{}); };

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<std::map<K, V>> : std::true_type {};

// Declared ahead because write_value and read_value call these two for nested records, while these
// call back into them.
template <typename Record, typename Table>
Json write_record(const Record& record, const Table& table);
template <typename Record, typename Table>
Record read_record(const Json& object, const Table& table);

template <typename T>
Json write_value(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (NestedRecord<T>) {
        return write_record(value, record_fields_of(std::type_identity<T>{}));
    } else if constexpr (IsVector<T>::value) {
        // Made an array explicitly, so an empty vector is written as [] and not as null, which
        // read_value would refuse.
        Json list = Json::array();
        for (const auto& entry : value) list.push_back(write_value(entry));
        return list;
    } else if constexpr (IsMap<T>::value) {
        Json object = Json::object();
        // JSON object names must be text, so key 3 is written as "3"; parse_key turns it back.
        for (const auto& [key, entry] : value) object[std::to_string(static_cast<int64_t>(key))] = write_value(entry);
        return object;
    } else {
        return value;
    }
}

// Every read is checked: with exceptions off a wrong type must never reach nlohmann's getters.
inline bool to_integer(const Json& value, int64_t& out) {
    // Tested first because is_number_integer is also true for unsigned numbers:
    // 9223372036854775808 would otherwise reach the signed getter and wrap to a negative value. A
    // number with a fraction part, even 3.0, is stored as floating point and passes neither test.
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

// The whole text must be one number: "12a" stops at the a, so at differs from end, and a leading
// space or plus sign is an error. "-4" passes here and is left to the caller's range check.
inline bool parse_key(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// Must hold before a number is cast to E; with a count of 7, 0 to 6 pass and 7 is refused.
template <typename E>
bool is_member_number(int64_t number) {
    return number >= 0 && number < enum_count_v<E>;
}

// Reads one value into `out` under the checks of its field (bounds apply to the numbers of
// entries and keys too); false, with `out` unspecified, when the text does not fit.
template <typename T, typename Field>
bool read_value(const Json& json, T& out, const Field& field) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (!to_integer(json, out)) {
            // A whole number beyond the 64-bit range is still above every bound.
            if (!json.is_number_unsigned() || field.bounds.outside != OutOfBounds::nearest_bound) return false;
            // For example 9223372036854775808 becomes 9223372036854775807, which bring_within then
            // treats like any other large number.
            out = std::numeric_limits<int64_t>::max();
        }
        return field.bounds.bring_within(out);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!json.is_number()) return false;
        out = json.get<double>();
        // Finiteness is tested before the bounds because comparisons with NaN are false and tell
        // nothing about a range.
        return std::isfinite(out) && field.bounds.bring_within(out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        int64_t number = 0;
        if (!to_integer(json, number) || !is_member_number<T>(number)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (NestedRecord<T>) {
        if (!json.is_object()) return false;
        // The nested record also starts fresh, so a field missing inside it takes the nested
        // type's default and not what out held. Unfit fields inside do not make the object itself
        // unfit.
        out = read_record<T>(json, record_fields_of(std::type_identity<T>{}));
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return false;
        // A fixed list keeps its length and matches by position: reading [5, "x"] over {1, 2, 3}
        // gives {5, 2, 3}, and surplus items are ignored.
        if (field.length == ListLength::fixed) {
            for (size_t i = 0; i < out.size() && i < json.size(); ++i) {
                // Read into a copy, since a failed read may leave its target half changed and the
                // old entry must survive.
                typename T::value_type entry = out[i];
                if (read_value(json[i], entry, field)) out[i] = std::move(entry);
            }
        } else {
            out.clear();
            for (const Json& item : json) {
                // Counts accepted entries, so unfit items use up no room. They leave no gap
                // either: [1, "x", 2] becomes {1, 2}.
                if (out.size() >= field.max_length) break;
                typename T::value_type entry{};
                if (read_value(item, entry, field)) out.push_back(std::move(entry));
            }
        }
        return true;
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        if (!json.is_object()) return false;
        out.clear();
        for (const auto& [text, item] : json.items()) {
            int64_t number = 0;
            if (!parse_key(text, number)) continue;
            if constexpr (std::is_enum_v<Key>) {
                if (!is_member_number<Key>(number)) continue;
            } else {
                // A number key out of bounds drops its entry; moving it to the nearest bound could
                // overwrite the entry already there.
                if (!field.bounds.contains(number)) continue;
            }
            typename T::mapped_type entry{};
            if (read_value(item, entry, field)) out[static_cast<Key>(number)] = std::move(entry);
        }
        return true;
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type.
        static_assert(sizeof(T) == 0, "a saved field of a type the record table cannot read");
    }
}

template <typename Record, typename Table>
Json write_record(const Record& record, const Table& table) {
    Json object = Json::object();
    for_each_field(table, [&](const auto& field) { object[std::string(field.name)] = write_value(field.get(record)); });
    return object;
}

// A field missing or unfit keeps the fresh record's value; unknown names are ignored.
template <typename Record, typename Table>
Record read_record(const Json& object, const Table& table) {
    Record record{};
    for_each_field(table, [&](const auto& field) {
        auto found = object.find(std::string(field.name));
        if (found == object.end()) return;
        // A copy of the fresh value: it gives read_value the type and, for a fixed list, the
        // length and fallback entries. Until set is called, returning early leaves the record as
        // it was.
        auto value = field.get(record);
        if (!read_value(*found, value, field)) return;
        if constexpr (std::is_same_v<decltype(value), std::string>) {
            if (field.accepts_text && !field.accepts_text(value)) return;
        }
        field.set(record, std::move(value));
    });
    return record;
}

}  // namespace qv::record_json
