#pragma once

#include "engine/render/particles.hpp"
#include "engine/scene/task.hpp"

namespace qv {

// A one-shot burst of particles that frees itself once its particles are gone. Its wait follows
// the effect's own pause mode, so a burst set to run while paused goes on.
class BaseParticlesEffect : public Particles {
public:
    BaseParticlesEffect();

protected:
    void ready() override;

private:
    Task free_when_done_();
};

}  // namespace qv
