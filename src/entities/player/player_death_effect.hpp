#pragma once

#include "engine/render/particles.hpp"

namespace qv {

// Where a player falls: a burst of pale sparks that rise and fade, then the effect frees itself.
class PlayerDeathEffect : public Particles {
public:
    PlayerDeathEffect();

protected:
    void ready() override;
};

}  // namespace qv
