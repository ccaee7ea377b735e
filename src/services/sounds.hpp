#pragma once

#include <memory>

#include "content/sounds/sound_bank.hpp"
#include "content/sounds/sound_role.hpp"

namespace qv {

class AudioPlayer;
class AudioStream;

// Every short sound effect, by role. Sounds of weapons play on the caller's own player, at a
// base volume plus the weapon's adjustment, with a random pitch unless the caller gives one.
class Sounds {
public:
    static constexpr double RANDOM_PITCH = -1.0;

    void play_basic_projectile(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);

private:
    void play_on(AudioPlayer& player, SoundRole role, double volume_db, double pitch);

    SoundBank bank_;
};

Sounds& sounds();

}  // namespace qv
