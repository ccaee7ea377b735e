/*
 * Uses the field tables of the game and player records as the list of things to test, so a field
 * added to a table is covered by the walks without a new test. Fields are read and written through
 * their table entries, compared by a helper that follows nested records, and sent through JSON
 * text and back by load. The tests cover the round trip, the reset at a new run and the growth of
 * a table. The last part derives values at the edge of each field's bounds and checks what a load
 * makes of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/clock.hpp"
#include "services/game.hpp"
#include "services/game_state_fields.hpp"
#include "services/game_state_json.hpp"
#include "services/record_json.hpp"
#include "services/services.hpp"
#include "support/saved_records.hpp"
#include "support/tree_harness.hpp"

namespace qv {
namespace {

// Values compared field by field, nested records through their own tables.
template <typename T>
bool same(const T& a, const T& b);

// Calls the comparison declared above, which in turn calls this for nested records; hence the
// declaration ahead of both. The walk cannot stop early, but once a field differs the later ones
// are no longer compared.
template <typename Record, typename Table>
bool same_record(const Record& a, const Record& b, const Table& table) {
    bool equal = true;
    for_each_field(table, [&](const auto& field) { equal = equal && same(field.get(a), field.get(b)); });
    return equal;
}

template <typename T>
bool same(const T& a, const T& b) {
    if constexpr (record_json::NestedRecord<T>) {
        // The empty tag object picks the table by type alone, so no record has to be built to find
        // it.
        return same_record(a, b, record_fields_of(std::type_identity<T>{}));
    } else if constexpr (record_json::IsVector<T>::value) {
        // The sizes are compared first, so that indexing the second list below stays in range.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!same(a[i], b[i])) return false;
        }
        return true;
    } else {
        return a == b;
    }
}

GameState load(const GameState& state) {
    std::optional<GameState> back = game_state_from_json(game_state_to_json(state));
    EXPECT_TRUE(back.has_value());
    // A failed parse is already reported above; the fresh state lets the caller go on without
    // reading an empty optional.
    return back.value_or(GameState{});
}

TEST(RecordTable, EveryFieldOfTheFullRecordDiffersFromItsDefaultAndRoundTrips) {
    const GameState original = test::full_game_state();
    const GameState fresh;
    const GameState back = load(original);
    for_each_field(game_state_fields(), [&](const auto& field) {
        // A field that still had its default would pass the round trip even if it were never
        // written, so the full record must set each one to something else.
        EXPECT_FALSE(same(field.get(original), field.get(fresh))) << field.name << " is not set by the full record";
        EXPECT_TRUE(same(field.get(back), field.get(original))) << field.name;
    });
    // Ends the test here if there is no player, because the first one is read below.
    ASSERT_FALSE(original.players.empty());
    const PlayerState fresh_player;
    for_each_field(player_state_fields(), [&](const auto& field) {
        EXPECT_FALSE(same(field.get(original.players[0]), field.get(fresh_player)))
            << field.name << " is not set by the full player record";
        EXPECT_TRUE(same(field.get(back.players[0]), field.get(original.players[0]))) << field.name;
    });
}

TEST(RecordTable, TheResetGivesEveryRunFieldItsFreshValueAndKeepsTheLastingOnes) {
    const GameState original = test::full_game_state();
    const GameState fresh;
    GameState state = original;
    // Starts from a record in which each field differs from its default, so both a run field left
    // alone and a lasting field wiped would show.
    reset_run_fields(state, game_state_fields());
    int run_fields = 0;
    for_each_field(game_state_fields(), [&](const auto& field) {
        if (field.scope == RecordScope::run) {
            ++run_fields;
            EXPECT_TRUE(same(field.get(state), field.get(fresh))) << field.name;
        } else {
            EXPECT_TRUE(same(field.get(state), field.get(original))) << field.name;
        }
    });
    // From `game_mode` on.
    EXPECT_EQ(run_fields, 40);
}

// A record of a later version: one more run field and one more lasting field.
struct GrownState : GameState {
    // The default is neither 0 nor the lower bound, so falling back to the default can be told
    // from being cleared or limited.
    int64_t nb_portals_taken = 2;
    std::vector<int64_t> favourite_item_ids;
};

auto grown_state_fields() {
    // The new fields are appended, so they are written after the existing ones. The base table
    // works on the derived record too, because pointers to the base's members apply to it.
    return std::tuple_cat(
        game_state_fields(),
        std::make_tuple(record_field("nb_portals_taken", RecordScope::run, &GrownState::nb_portals_taken, Bounds<int64_t>{0, 9}),
                        record_field("favourite_item_ids", RecordScope::lasting, &GrownState::favourite_item_ids,
                                     ITEM_ID_BOUNDS)));
}

TEST(RecordTable, AFieldAddedToTheTableIsWrittenReadAndReset) {
    GrownState state;
    state.level = 12;
    state.nb_portals_taken = 9;
    // The middle id is one past the last item. Reading must drop it alone and keep its two
    // neighbours.
    state.favourite_item_ids = {item_id_v<SpeedItem>, ITEM_COUNT + 1, item_id_v<LaserItem>};

    record_json::Json json = record_json::write_record(state, grown_state_fields());
    std::vector<std::string> last_names;
    // Walks the names in the order they were written, which must follow the table.
    for (const auto& [name, value] : json.items()) last_names.push_back(name);
    // Ends the test on a shorter list, where taking 3 from the unsigned size would wrap around.
    ASSERT_GE(last_names.size(), 3u);
    EXPECT_EQ(last_names[last_names.size() - 3], "selected_boss");
    EXPECT_EQ(last_names[last_names.size() - 2], "nb_portals_taken");
    EXPECT_EQ(last_names.back(), "favourite_item_ids");
    EXPECT_EQ(json["nb_portals_taken"], 9);

    GrownState back = record_json::read_record<GrownState>(json, grown_state_fields());
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.nb_portals_taken, 9);
    // Its bounds and id checks hold like those of every other field.
    EXPECT_EQ(back.favourite_item_ids, (std::vector<int64_t>{item_id_v<SpeedItem>, item_id_v<LaserItem>}));
    // One above the maximum of 9. This field's bounds do not ask for the nearest bound, so the
    // value falls back to the default 2 and not to 9. A missing field, tried next, gives the same.
    json["nb_portals_taken"] = 10;
    EXPECT_EQ(record_json::read_record<GrownState>(json, grown_state_fields()).nb_portals_taken, 2);
    json.erase("nb_portals_taken");
    EXPECT_EQ(record_json::read_record<GrownState>(json, grown_state_fields()).nb_portals_taken, 2);

    // Tells the two scopes apart: level and the portal count return to their fresh values, while
    // the favourites stay.
    reset_run_fields(back, grown_state_fields());
    EXPECT_EQ(back.level, 0);
    EXPECT_EQ(back.nb_portals_taken, 2);
    EXPECT_EQ(back.favourite_item_ids, (std::vector<int64_t>{item_id_v<SpeedItem>, item_id_v<LaserItem>}));
}

TEST(RecordTable, ANewRunGivesEveryRunFieldItsFreshValueButWhatTheRunTakes) {
    test::DataDirScope data;
    // A fixed time, so that the value the new run takes from the clock can be checked exactly at
    // the end.
    ManualClock clock{1000};
    test::TreeHarness harness;
    Services services;
    GameState original = test::full_game_state();
    // Boss-rush gifts are another test's.
    original.default_game_mode = GameMode::endless;
    game().state = original;
    PlayerState player;
    player.set_item_ids({item_id_v<QuadShotItem>});
    game().start_new_run({player});

    // What the start takes from the defaults, the players, the clock and the generator; the
    // doors are drawn afresh.
    const std::set<std::string_view> taken = {"game_mode",
                                              "difficulty_level",
                                              "run_seed",
                                              "level",
                                              "left_door_type",
                                              "right_door_type",
                                              "left_door_protection",
                                              "right_door_protection",
                                              "initial_players",
                                              "players",
                                              "last_ticks_msec"};
    const GameState fresh;
    const GameState& state = game().state;
    for_each_field(game_state_fields(), [&](const auto& field) {
        if (field.scope == RecordScope::lasting) {
            EXPECT_TRUE(same(field.get(state), field.get(original))) << field.name;
        } else if (!taken.count(field.name)) {
            EXPECT_TRUE(same(field.get(state), field.get(fresh))) << field.name;
        }
    });
    EXPECT_EQ(state.game_mode, original.default_game_mode);
    EXPECT_EQ(state.level, 1);
    EXPECT_EQ(state.last_ticks_msec, 1000);
}

// Numbers around the edges of a field's bounds: whether a load keeps each, and what it becomes
// when refused (the default, or the nearest bound where the field says so).
template <typename N>
struct Edge {
    N value;
    bool kept;
    // Empty for a refused value means that the field's default is expected.
    std::optional<N> becomes;
};

template <typename N>
std::vector<Edge<N>> edge_numbers(const Bounds<N>& bounds) {
    std::vector<Edge<N>> edges;
    // Describes a value beyond a bound. For bounds that ask for the nearest one, a value of 17
    // over a maximum of 16 is expected back as 16; otherwise the default is left to the caller.
    auto outside = [&](N value, N bound) {
        bool nearest = bounds.outside == OutOfBounds::nearest_bound;
        return Edge<N>{value, false, nearest ? std::optional<N>(bound) : std::nullopt};
    };
    if constexpr (std::is_same_v<N, int64_t>) {
        if (bounds.bounds_max()) {
            // Tries the bound, the first number past it and the largest number of the type. Adding
            // 1 relies on a bounded maximum lying below that largest number.
            edges.insert(edges.end(), {{bounds.max, true, {}}, outside(bounds.max + 1, bounds.max),
                                       outside(std::numeric_limits<int64_t>::max(), bounds.max)});
        }
        if (bounds.bounds_min()) {
            int64_t below = bounds.min - 1;
            // Covers ids that start at 1 but may also be 0 for none. With a minimum of 1, 0 is
            // recorded as kept, and the decrement after use makes -1 the first refused value.
            if (bounds.zero_allowed && below == 0) edges.push_back({below--, true, {}});
            edges.insert(edges.end(), {{bounds.min, true, {}}, outside(below, bounds.min),
                                       outside(std::numeric_limits<int64_t>::min(), bounds.min)});
        }
    } else if constexpr (std::is_same_v<N, double>) {
        constexpr double inf = std::numeric_limits<double>::infinity();
        if (bounds.bounds_max()) {
            // The next double after the bound is the closest value that must be refused: for 1.0
            // that is 1.0000000000000002.
            edges.insert(edges.end(), {{bounds.max, true, {}}, outside(std::nextafter(bounds.max, inf), bounds.max),
                                       outside(std::numeric_limits<double>::max(), bounds.max)});
        }
        if (bounds.bounds_min()) {
            edges.insert(edges.end(), {{bounds.min, true, {}}, outside(std::nextafter(bounds.min, -inf), bounds.min),
                                       outside(std::numeric_limits<double>::lowest(), bounds.min)});
        }
    }
    return edges;
}

// Numbers and enums have edges; texts, yes/no values and nested records have none.
template <typename T>
concept HasEdges = std::is_enum_v<T> || std::is_same_v<T, int64_t> || std::is_same_v<T, double>;

// Names the type whose edges are tried: the element for a list, the key for a map, and the type
// itself for anything else.
template <typename T>
struct EntryOf {
    using type = T;
};
template <typename T>
struct EntryOf<std::vector<T>> {
    using type = T;
};
template <typename K, typename V>
struct EntryOf<std::map<K, V>> {
    using type = K;
};

template <HasEdges T, typename Field>
std::vector<Edge<T>> edge_values(const Field& field) {
    if constexpr (std::is_enum_v<T>) {
        // Valid values run from 0 to the count less one, so the count itself and -1 are the first
        // ones refused on either side. A refused enum has no nearest bound and takes the default.
        constexpr int count = enum_count_v<T>;
        return {{static_cast<T>(0), true, {}},
                {static_cast<T>(count - 1), true, {}},
                {static_cast<T>(count), false, {}},
                {static_cast<T>(-1), false, {}}};
    } else {
        return edge_numbers(field.bounds);
    }
}

template <typename N>
std::string text_of(N value) {
    if constexpr (std::is_same_v<N, double>) {
        char text[32];
        // 17 significant digits tell any two doubles apart. With fewer, the value just above 1.0
        // would carry the same label as 1.0.
        std::snprintf(text, sizeof text, "%.17g", value);
        return text;
    } else {
        return std::to_string(static_cast<int64_t>(value));
    }
}

struct EdgeCase {
    std::string label;
    bool kept;
};

// Stores each edge value in `base`'s field, loads, and checks what comes back.
template <typename Record, typename Field, typename Load>
void check_edges(const Field& field, Load load, std::vector<EdgeCase>& cases, const Record& base = Record{}) {
    using T = typename Field::value_type;
    const Record fresh{};
    // What a refused value turns into when there is no nearest bound. It is read from a fresh
    // record and not from the base, because the base may have this very field changed.
    const T fresh_value = field.get(fresh);
    auto check = [&](const T& stored, const T& expected, bool kept, const std::string& what) {
        Record record = base;
        field.set(record, stored);
        std::string label = std::string(field.name) + " " + what;
        EXPECT_TRUE(same(field.get(load(record)), expected)) << label << (kept ? " is lost" : " is not refused");
        // Recorded whether or not the check held, so that the test can later ask which edges were
        // really tried.
        cases.push_back({label, kept});
    };
    // Texts, yes/no values and nested records end here at compile time, so the branches below are
    // never built for types that have no edges.
    if constexpr (!HasEdges<typename EntryOf<T>::type>) {
        return;
    } else if constexpr (record_json::IsVector<T>::value) {
        for (const auto& [entry, kept, becomes] : edge_values<typename T::value_type>(field)) {
            T stored = fresh_value;
            // A list of fixed length must keep its length to be a valid record, so only its first
            // entry is replaced. Any other list is stored with the edge value as its single entry.
            if (field.length == ListLength::fixed) {
                stored.at(0) = entry;
            } else {
                stored = {entry};
            }
            T expected = stored;
            if (becomes) {
                expected.at(0) = *becomes;
            } else if (!kept) {
                // A refused entry leaves a fixed list at its default, while from a free list it is
                // dropped, which here leaves nothing.
                expected = field.length == ListLength::fixed ? fresh_value : T{};
            }
            check(stored, expected, kept, "entry " + text_of(entry));
        }
    } else if constexpr (record_json::IsMap<T>::value) {
        for (const auto& [key, kept, becomes] : edge_values<typename T::key_type>(field)) {
            T stored = {{key, typename T::mapped_type{}}};
            // A refused key takes its whole entry with it, so the map comes back empty.
            check(stored, kept ? stored : T{}, kept, "key " + text_of(key));
        }
    } else {
        for (const auto& [value, kept, becomes] : edge_values<T>(field)) {
            check(value, kept ? value : becomes.value_or(fresh_value), kept, text_of(value));
        }
    }
}

TEST(RecordTable, TheLargestValidValueOfEveryBoundedFieldSurvivesALoadAndTheFirstInvalidDoesNot) {
    std::vector<EdgeCase> cases;
    for_each_field(game_state_fields(), [&](const auto& field) { check_edges<GameState>(field, load, cases); });
    // Players are stored inside the game state, so a single one is wrapped in a state, loaded and
    // taken out again. The size is checked first so that a lost player fails the test instead of
    // being read.
    auto load_player = [](const PlayerState& player) {
        GameState state;
        state.players = {player};
        GameState back = load(state);
        EXPECT_EQ(back.players.size(), 1u);
        return back.players.empty() ? PlayerState{} : back.players[0];
    };
    // Room for every hit point: a load never leaves more hit points than containers.
    PlayerState roomy;
    roomy.max_hit_points = PlayerState::MAX_HIT_POINTS;
    for_each_field(player_state_fields(),
                   [&](const auto& field) { check_edges<PlayerState>(field, load_player, cases, roomy); });

    // The walk reaches the bounds that matter: colours, item ids and slots, enums, the luck.
    auto has_case = [&](const std::string& label, bool kept) {
        // Needs the exact label and outcome. The walk makes no cases for a field whose bounds are
        // missing, and that would pass unnoticed without these lookups.
        for (const EdgeCase& edge : cases) {
            if (edge.label == label && edge.kept == kept) return true;
        }
        return false;
    };
    EXPECT_TRUE(has_case("color_number 5", true));
    EXPECT_TRUE(has_case("color_number 6", false));
    EXPECT_TRUE(has_case("selected_color_numbers entry 5", true));
    EXPECT_TRUE(has_case("selected_color_numbers entry 6", false));
    EXPECT_TRUE(has_case("activable_item_id " + std::to_string(ITEM_COUNT), true));
    // 0 is kept here because this field allows it beside the ids from 1 on; as a key of
    // item_states, below, the same 0 is refused.
    EXPECT_TRUE(has_case("activable_item_id 0", true));
    EXPECT_TRUE(has_case("item_ids entry " + std::to_string(ITEM_COUNT + 1), false));
    EXPECT_TRUE(has_case("item_states key 0", false));
    EXPECT_TRUE(has_case("room_type " + std::to_string(ROOM_TYPE_COUNT), false));
    EXPECT_TRUE(has_case("beaten_bosses key " + std::to_string(CHARACTER_COUNT - 1), true));
    EXPECT_TRUE(has_case("luck_factor 0", false));
    // Counts of every group take their nearest bound, from either side.
    EXPECT_TRUE(has_case("hit_points 17", false));
    EXPECT_TRUE(has_case("hit_points -1", false));
    EXPECT_TRUE(has_case("nb_shields 9", false));
    // The first value below the lowest deposit, -30.
    EXPECT_TRUE(has_case("coin_deposit -31", false));
    EXPECT_TRUE(has_case("total_souls " + std::to_string(std::numeric_limits<int64_t>::max()), false));
    EXPECT_TRUE(has_case("time_msec " + std::to_string(std::numeric_limits<int64_t>::min()), false));
    EXPECT_TRUE(has_case("musics_volume 1.0000000000000002", false));
    EXPECT_TRUE(has_case("boss_rush_defeated_boss_indices entry 20", false));
}

// Every number of the record is bounded: a field a later change adds without bounds fails here.
TEST(RecordTable, EveryNumberOfTheRecordHasBounds) {
    // The generator's state takes any value; the boss-rush offers are checked as pairs after the read.
    const std::set<std::string_view> whole_range = {"run_seed", "boss_rush_selected_boss_item_ids",
                                                    "boss_rush_selected_boss_secondary_item_ids"};
    auto check = [&](const auto& field) {
        using N = bounded_number_t<typename std::decay_t<decltype(field)>::value_type>;
        // Decided at compile time, so a field holding no number passes without its bounds being
        // looked at.
        if constexpr (!std::is_same_v<N, NotANumber>) {
            if (whole_range.count(field.name)) return;
            // Both ends are needed: the edge walk tries no values on a side that has no bound, so
            // a half-bounded field would go partly untested.
            EXPECT_TRUE(field.bounds.bounds_min() && field.bounds.bounds_max()) << field.name;
        }
    };
    for_each_field(game_state_fields(), check);
    for_each_field(player_state_fields(), check);
}

}  // namespace
}  // namespace qv
