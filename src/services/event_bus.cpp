/*
 * Wraps an effect's owning pointer in a local Handoff, which stays alive throughout the
 * synchronous emission.
 */
#include "services/event_bus.hpp"

#include <utility>

namespace qv {

void EventBus::emit_create_effect(std::unique_ptr<Node2D> effect, Vec2 start_position, bool above, bool use_ysort) {
    Handoff<Node2D> offered(std::move(effect));
    create_effect.emit(offered, start_position, above, use_ysort);
}

}  // namespace qv
