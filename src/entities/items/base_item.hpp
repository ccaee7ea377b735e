#pragma once

namespace qv {

struct PlayerState;

// The base of every item: hooks that do nothing, so an item overrides only what it changes.
// Items are plain objects, cheap to build and without side effects when built: records create
// them just to ask a question.
class BaseItem {
public:
    BaseItem() = default;
    BaseItem(const BaseItem&) = default;
    BaseItem& operator=(const BaseItem&) = default;
    virtual ~BaseItem() = default;

    // Once, when a player takes the item for good (never at the per-room rebuild).
    virtual void on_obtain(PlayerState& /*player*/) {}
    // Whether the main weapon may never fire while the item is held.
    virtual bool prevents_firing(const PlayerState& /*player*/) const { return false; }
};

}  // namespace qv
