#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

// A saved record is described by one table of `RecordField`s (a tuple, in record order): the
// table writes the record, reads it back with the checks below and resets the run's fields, so
// a field cannot be forgotten in one of them.

// Lasting progress and settings outlive a run; run fields take their fresh value at each start.
enum class RecordScope { lasting, run };

// Whether a list read from a file keeps the length of its default (slots indexed directly: a
// bad entry keeps its default) or takes whatever valid entries the file holds (bad ones dropped).
enum class ListLength { free, fixed };

// The number of members of a saved enum: numbers from 0 to count - 1 are members.
template <typename E>
struct EnumCount;

template <typename E>
inline constexpr int enum_count_v = EnumCount<E>::value;

// Stands for "no numbers to bound" in `Bounds`.
struct NotANumber {};

// What a number outside its bounds becomes: the field's default (a list drops the entry, a map
// the pair), or the nearest bound (counts, where the nearest usable value keeps the most).
enum class OutOfBounds { keep_default, nearest_bound };

// The numbers a field takes from a file, inclusive. Enums are bounded by their member count.
template <typename N>
struct Bounds {
    N min = std::numeric_limits<N>::lowest();
    N max = std::numeric_limits<N>::max();
    // Where 0 stands for "none" beside a bounded range (an empty item slot).
    bool zero_allowed = false;
    OutOfBounds outside = OutOfBounds::keep_default;

    constexpr bool contains(N value) const { return (value >= min && value <= max) || (zero_allowed && value == N{}); }
    constexpr bool bounds_min() const { return min != std::numeric_limits<N>::lowest(); }
    constexpr bool bounds_max() const { return max != std::numeric_limits<N>::max(); }
    // False when the value is refused; otherwise `value` is within the bounds.
    constexpr bool bring_within(N& value) const {
        if (contains(value)) return true;
        if (outside == OutOfBounds::keep_default) return false;
        value = value < min ? min : max;
        return true;
    }
};

// A count read from a file that takes the nearest bound when outside.
template <typename N>
constexpr Bounds<N> clamped(N min, N max) {
    return Bounds<N>{min, max, false, OutOfBounds::nearest_bound};
}

template <>
struct Bounds<NotANumber> {
    template <typename T>
    constexpr bool contains(const T&) const {
        return true;
    }
    template <typename T>
    constexpr bool bring_within(T&) const {
        return true;
    }
    constexpr bool bounds_min() const { return false; }
    constexpr bool bounds_max() const { return false; }
};

// The most entries a free list takes from a file, far above what play can gather; further
// entries are dropped.
inline constexpr size_t MAX_LIST_LENGTH = 4096;

// `total + amount` held within [min, max], whatever the operands: for sums that grow without end.
constexpr int64_t saturating_add(int64_t total, int64_t amount, int64_t min = std::numeric_limits<int64_t>::lowest(),
                                 int64_t max = std::numeric_limits<int64_t>::max()) {
    int64_t sum = 0;
    if (__builtin_add_overflow(total, amount, &sum)) sum = amount > 0 ? std::numeric_limits<int64_t>::max()
                                                                      : std::numeric_limits<int64_t>::lowest();
    return sum < min ? min : sum > max ? max : sum;
}

// The number type a field's bounds apply to: the field itself, its list entries or its map keys.
template <typename T>
struct BoundedNumber {
    using type = NotANumber;
};
template <>
struct BoundedNumber<int64_t> {
    using type = int64_t;
};
template <>
struct BoundedNumber<double> {
    using type = double;
};
template <typename T>
struct BoundedNumber<std::vector<T>> {
    using type = typename BoundedNumber<T>::type;
};
template <typename K, typename V>
struct BoundedNumber<std::map<K, V>> {
    using type = typename BoundedNumber<K>::type;
};
template <typename T>
using bounded_number_t = typename BoundedNumber<T>::type;

// One field of `Record` holding a `T`: a public member, or a getter and setter pair where the
// record guards the field (a cache to mark dirty).
template <typename Record, typename T>
struct RecordField {
    using record_type = Record;
    using value_type = T;

    std::string_view name;
    RecordScope scope = RecordScope::run;
    T Record::*member = nullptr;
    const T& (*getter)(const Record&) = nullptr;
    void (*setter)(Record&, T) = nullptr;
    Bounds<bounded_number_t<T>> bounds{};
    ListLength length = ListLength::free;
    // A free list's most entries.
    size_t max_length = MAX_LIST_LENGTH;
    // A text field's extra check; a refused text keeps the default.
    bool (*accepts_text)(std::string_view) = nullptr;

    const T& get(const Record& record) const {
        if (member) return record.*member;
        return getter(record);
    }
    void set(Record& record, T value) const {
        if (member) {
            record.*member = std::move(value);
        } else {
            setter(record, std::move(value));
        }
    }
};

template <typename Record, typename T>
constexpr RecordField<Record, T> record_field(std::string_view name, RecordScope scope, T Record::*member,
                                              Bounds<bounded_number_t<T>> bounds = {},
                                              ListLength length = ListLength::free,
                                              size_t max_length = MAX_LIST_LENGTH) {
    RecordField<Record, T> field;
    field.name = name;
    field.scope = scope;
    field.member = member;
    field.bounds = bounds;
    field.length = length;
    field.max_length = max_length;
    return field;
}

template <typename Record, typename T>
constexpr RecordField<Record, T> record_property(std::string_view name, RecordScope scope,
                                                 const T& (*getter)(const Record&), void (*setter)(Record&, T),
                                                 Bounds<bounded_number_t<T>> bounds = {}) {
    RecordField<Record, T> field;
    field.name = name;
    field.scope = scope;
    field.getter = getter;
    field.setter = setter;
    field.bounds = bounds;
    return field;
}

template <typename Table, typename Visit>
void for_each_field(const Table& table, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, table);
}

// Every run field of `record` takes its value in a fresh record of the same type.
template <typename Record, typename Table>
void reset_run_fields(Record& record, const Table& table) {
    const Record fresh{};
    for_each_field(table, [&](const auto& field) {
        if (field.scope == RecordScope::run) field.set(record, field.get(fresh));
    });
}

}  // namespace qv
