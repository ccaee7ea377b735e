/*
 * Names the purposes a sound can serve, together with an array of the same values that lets code
 * loop over them.
 */
#pragma once

namespace qv {

// What a sound is for; each role has one synthesised recipe.
enum class SoundRole {
    shot,
    explosion,
    coin,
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
    arrow_shot,
    bubble,
    electricity,
    rubber_duck,
    duck,
    drop,
    spin,
    chicken,
    paper,
    divine,
    slash,
};

// C++ offers no way to walk an enum's values, so a role added above has to be added here too, or
// loops over this array pass it by.
inline constexpr SoundRole ALL_SOUND_ROLES[] = {
    SoundRole::shot,        SoundRole::explosion, SoundRole::coin,        SoundRole::laser_hum,
    SoundRole::hurt,        SoundRole::death,     SoundRole::revive,      SoundRole::interaction,
    SoundRole::error,       SoundRole::dash,      SoundRole::jar_break,   SoundRole::crate_break,
    SoundRole::door,        SoundRole::raven,     SoundRole::arrow_shot,  SoundRole::bubble,
    SoundRole::electricity, SoundRole::rubber_duck, SoundRole::duck,      SoundRole::drop,
    SoundRole::spin,        SoundRole::chicken,   SoundRole::paper,       SoundRole::divine,
    SoundRole::slash,
};

}  // namespace qv
