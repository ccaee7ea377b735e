/*
 * Keeps emission off from construction until ready, which restarts the burst, switches emission on
 * and starts the task that frees the node.
 */
#include "effects/base_particles_effect.hpp"

namespace qv {

BaseParticlesEffect::BaseParticlesEffect() {
    set_one_shot(true);
    set_emitting(false);
}

void BaseParticlesEffect::ready() {
    Particles::ready();
    restart();
    set_emitting(true);
    start(free_when_done_());
}

Task BaseParticlesEffect::free_when_done_() {
    co_await wait(get_lifetime() * get_speed_scale() * 1.2);
    queue_free();
}

}  // namespace qv
