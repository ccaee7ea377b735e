/*
 * Declares the poison patch: the base class finds the bodies and chooses the side, and the
 * overrides add the poison hit, a random turn and two tints.
 */
#pragma once

#include "effects/ground_patch_effect.hpp"

namespace qv {

// A small pool of poison.
class PoisonPuddle final : public GroundPatchEffect {
public:
    static constexpr const char* PATH = "effects/PoisonPuddle";
    static constexpr float HIT_RADIUS = 10.0f;
    static constexpr Color HOSTILE_TINT{0.4235f, 0.749f, 0.1176f};

    PoisonPuddle();

protected:
    void ready() override;
    void _hurt_enemy(Enemy& target) override;
    void _apply_hostile_look() override;
    void _apply_friendly_look() override;
};

}  // namespace qv
