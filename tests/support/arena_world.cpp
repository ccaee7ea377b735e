#include "support/arena_world.hpp"

#include "content/catalog.hpp"
#include "engine/resources/asset_registry.hpp"
#include "services/game.hpp"
#include "weapon/projectile.hpp"

namespace qv::test {

ArenaWorld::ArenaWorld() : services_(data_.path()), clock_(10'000) {
    register_catalog(assets());
    Projectile::reset_player_shot_registry();
    services_.attach(harness_.tree());
    // Players hold pointers to their records: the list never grows past its room.
    services_.game().state.players.reserve(4);
    arena_ = harness_.add(make_node<TestArena>());
}

ArenaWorld::~ArenaWorld() { Projectile::reset_player_shot_registry(); }

void ArenaWorld::frames(int count) {
    for (int i = 0; i < count; ++i) {
        clock_.advance_msec(16);
        harness_.tree().frame(1.0 / 60.0);
    }
}

void ArenaWorld::step(double seconds) {
    constexpr double FRAME = 1.0 / 60.0;
    while (seconds > 1e-9) {
        double delta = seconds < FRAME ? seconds : FRAME;
        clock_.advance_msec(static_cast<uint64_t>(delta * 1000.0 + 0.5));
        harness_.tree().frame(delta);
        seconds -= delta;
    }
}

}  // namespace qv::test
