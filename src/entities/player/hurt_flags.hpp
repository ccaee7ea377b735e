#pragma once

namespace qv {

// What a hit on a player may go through; callers name the ones they set:
// `player.hurt(2, {.bypass_shields = true, .display_hurt_message = true})`.
struct HurtFlags {
    bool bypass_shields = false;
    bool bypass_invulnerability = false;
    bool bypass_evasion = false;
    bool display_hurt_message = false;
    bool ignore_summoner = false;
};

}  // namespace qv
