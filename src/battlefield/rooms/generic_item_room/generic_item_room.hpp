#pragma once

#include <span>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/weak_ref.hpp"
#include "services/rooms.hpp"

namespace qv {

class ItemPedestal;
class Player;
class RerollMachine;
struct GameState;

// The default reward: one to five free pedestals (the pre-chosen pair after a boss-rush boss),
// and in item rooms a reroll machine. A boss reward bought with a bribe gives its free offers
// until priced offers exist.
class GenericItemRoom : public Node2D {
public:
    static constexpr int MAX_OFFERS = 5;
    static constexpr Vec2 REROLL_MACHINE_POSITION{330.0f, 10.0f};

    GenericItemRoom();

    // Set by the battlefield before placement.
    std::vector<WeakRef<Player>> players;

    // Offsets of the offers from the room's origin, in the order they are made.
    static std::vector<Vec2> offer_offsets(int count);
    // The classes a room of the type offers; empty: no offer.
    static std::span<const int> pool_for(const GameState& state);

    const std::vector<WeakRef<ItemPedestal>>& get_offers() const { return offers_; }
    RerollMachine* get_reroll_machine() const { return machine_.get(); }

protected:
    void ready() override;

private:
    int offer_count(const GameState& state) const;

    WeakRef<RerollMachine> machine_;
    std::vector<WeakRef<ItemPedestal>> offers_;
};

}  // namespace qv
