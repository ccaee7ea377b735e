#pragma once

namespace qv {

// What a sound is for; each role has one synthesised recipe.
enum class SoundRole {
    shot,
    explosion,
    coin,  // the pickup sound
    laser_hum,
    hurt,
    death,
    revive,
    interaction,
    error,
    dash,
    jar_break,
    crate_break,
    door,
    raven,
};

}  // namespace qv
