#pragma once

#include <cstddef>

namespace qv {

struct PlayerState;

// A player's saved record, found by its place in the current run's list whenever it is used:
// it survives the list growing, being replaced or being read again from the file, which a
// pointer into the list would not. Empty when the run holds no record at that place.
class PlayerStateHandle {
public:
    PlayerStateHandle() = default;
    // Player numbers start at 1.
    static PlayerStateHandle for_player_number(int player_number);

    PlayerState* get() const;
    // Only on a handle known to hold a record.
    PlayerState* operator->() const;
    PlayerState& operator*() const;
    explicit operator bool() const { return get() != nullptr; }

    // 0 for a handle made empty.
    int get_player_number() const { return index_ + 1; }

private:
    explicit PlayerStateHandle(int index) : index_(index) {}

    int index_ = -1;
};

}  // namespace qv
