/*
 * Links the clock, the catalog and the services to the tree before the arena is added, so the
 * arena enters a prepared tree.
 */
#include "support/arena_world.hpp"

#include "content/catalog.hpp"
#include "engine/resources/asset_registry.hpp"
#include "services/game.hpp"

namespace qv::test {

ArenaWorld::ArenaWorld() : services_(data_.path()), clock_(10'000) {
    harness_.follow_with(clock_);
    register_catalog(assets());
    services_.attach(harness_.tree());
    arena_ = harness_.add(make_node<TestArena>());
}

ArenaWorld::~ArenaWorld() = default;

}  // namespace qv::test
