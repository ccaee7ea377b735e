#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class BaseItem;
class Player;

// A status icon over a player: an item whose effect is on. A timed icon frees itself.
class AlterationIcon : public Sprite {
public:
    static constexpr double BLINK_DURATION = 1.6;
    static constexpr int BLINK_STEPS = 8;
    static constexpr double SIZE = 16.0;

    AlterationIcon(BaseItem& item, Player& player);

    WeakRef<BaseItem> item;
    // The item's class, which outlives the object it came from.
    int item_id = 0;
    bool will_auto_destroyed = false;

    // Shows for `duration` seconds, blinking over the last 1.6, then frees itself.
    void start_auto_destroy(double duration);

private:
    Task blink_then_free_(double duration);
};

}  // namespace qv
