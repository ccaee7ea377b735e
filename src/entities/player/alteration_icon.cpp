/*
 * Draws an item's icon at a fixed width and, once a duration is given, runs a coroutine that
 * waits, blinks and frees the node.
 */
#include "entities/player/alteration_icon.hpp"

#include <algorithm>

#include "engine/core/color.hpp"
#include "engine/render/texture.hpp"
#include "entities/items/base_item.hpp"

namespace qv {

AlterationIcon::AlterationIcon(BaseItem& source, Player& player)
    : Sprite(source.get_icon(player)), item(&source), item_id(source.get_id()) {
    set_name("AlterationIcon");
    // Guards the division when there is no texture or it has no width. A 32-pixel icon is scaled
    // by 0.5 on both axes.
    if (const auto& texture = get_texture(); texture && texture->get_width() > 0) {
        float scale = static_cast<float>(SIZE) / static_cast<float>(texture->get_width());
        set_scale({scale, scale});
    }
}

void AlterationIcon::start_auto_destroy(double duration) {
    will_auto_destroyed = true;
    start(blink_then_free_(duration));
}

Task AlterationIcon::blink_then_free_(double duration) {
    // For 5 seconds it waits 3.4, then blinks in 8 steps of 0.2. A duration under 1.6 still blinks
    // for the full 1.6.
    co_await wait(std::max(duration - BLINK_DURATION, 0.0));
    const double step = BLINK_DURATION / BLINK_STEPS;
    for (int i = 0; i < BLINK_STEPS; ++i) {
        set_modulate(Color(1.0f, 1.0f, 1.0f, i % 2 == 0 ? 0.2f : 1.0f));
        co_await wait(step);
    }
    queue_free();
}

}  // namespace qv
