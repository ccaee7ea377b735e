/*
 * Sets up an area that others can detect but that detects nothing itself, and takes it off its
 * layer once consumed.
 */
#include "battlefield/interactable.hpp"

#include "utils/collision_layers.hpp"

namespace qv {

Interactable::Interactable() {
    set_name("Interactable");
    set_collision_layer(layer_bit(CollisionLayers::ENEMIES));
    set_collision_mask(0);
    set_monitoring(false);
}

void Interactable::set_consumed(bool consumed) {
    is_consumed_ = consumed;
    set_collision_layer_value_deferred(CollisionLayers::ENEMIES, !consumed);
}

}  // namespace qv
