#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "services/game_state.hpp"

namespace qv {

// The text of the save file, written from the record's table (game_state_fields.hpp): every
// field by its name in record order, enums by member number, maps as key-value pairs, player
// records nested.
std::string game_state_to_json(const GameState& state);

// A real record is a few kilobytes and nests four levels deep (record, players, player,
// item states); a text beyond either limit is no record.
inline constexpr size_t MAX_SAVE_FILE_BYTES = 1 << 20;
inline constexpr int MAX_NESTING_DEPTH = 16;

// Reads a save file's text through the same table. Nothing when it is not a record at all;
// otherwise a field that is missing or of the wrong type keeps its default, and outside data is
// cleaned: numbers out of their field's bounds and unknown item ids are dropped from lists and
// keep the default elsewhere (counts take their nearest bound), enum numbers out of range take
// the default, the four selection
// slots are exactly four, an unsupported language code becomes "".
std::optional<GameState> game_state_from_json(std::string_view text);

}  // namespace qv
