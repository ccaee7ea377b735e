#pragma once

#include <span>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Chest;
class ItemPedestal;
class Player;
class Sign;

// One offer of a floor's start room: an item with its souls price, or 0 when a challenge
// unlocks it.
struct Unlockable {
    int item_id = 0;
    int souls_price = 0;
};

// The room that opens every floor: the floor's pedestals that lasting souls or challenges
// unlock, a free chest on the easy difficulties, the chalk drawings of the controls on the
// first level, and the sign.
class StartRoom : public Node2D {
public:
    static constexpr int PEDESTAL_COUNT = 6;
    static constexpr Vec2 CHEST_POSITION{0.0f, -130.0f};
    static constexpr double REVIEW_DELAY = 1.0;
    static constexpr int REVIEW_CHALLENGE_COUNT = 10;
    static constexpr const char* ASK_REVIEW_MSG = "ASK_REVIEW_MSG";

    // The chalk drawings, in layout order.
    enum class Tip { pad_movement, wasd_keys, zqsd_keys, pad_dash, space_bar, pad_attack, arrow_keys, pad_bomb, b_key };
    static constexpr int TIP_COUNT = 9;

    StartRoom();

    // Set by the battlefield before placement.
    std::vector<WeakRef<Player>> players;

    // The floor's offers, floor 6's beyond it.
    static std::span<const Unlockable> unlockables_by_floor(int64_t floor);

    const std::vector<ItemPedestal*>& pedestals() const { return pedestals_; }
    Sign& sign() const { return *sign_; }
    Chest* get_chest() const { return chest_.get(); }
    bool is_tip_shown(Tip tip) const;

    void _update_tips();

protected:
    void ready() override;

private:
    void place_pedestals();
    Task ask_review_();

    std::vector<ItemPedestal*> pedestals_;
    Sign* sign_ = nullptr;
    Node2D* tips_ = nullptr;
    std::vector<Node2D*> tip_nodes_;
    WeakRef<Chest> chest_;
};

}  // namespace qv
