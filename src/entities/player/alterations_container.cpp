/*
 * Spreads the icons evenly around the container's origin, skipping those about to be freed so the
 * row closes up at once.
 */
#include "entities/player/alterations_container.hpp"

namespace qv {

void AlterationsContainer::process(double /*delta*/) {
    size_t count = 0;
    for (const auto& child : get_children()) count += child->is_queued_for_deletion() ? 0 : 1;
    // Three icons start at -18 and land on -18, 0 and 18.
    float x = -SPACING * static_cast<float>(count > 0 ? count - 1 : 0) / 2.0f;
    for (const auto& child : get_children()) {
        Node2D* icon = child->as_node2d();
        if (!icon || child->is_queued_for_deletion()) continue;
        icon->set_position({x, 0.0f});
        x += SPACING;
    }
}

}  // namespace qv
