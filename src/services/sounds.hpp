#pragma once

#include <memory>

#include "content/sounds/sound_bank.hpp"
#include "content/sounds/sound_role.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AudioPlayer;
class AudioStream;

// Every short sound effect, by role. Sounds of weapons play on the caller's own player, at a
// base volume plus the weapon's adjustment, with a random pitch unless the caller gives one; the
// others play on the service's own player (three voices at once), which runs while the world is
// paused.
class Sounds {
public:
    static constexpr double RANDOM_PITCH = -1.0;
    static constexpr int OWN_POLYPHONY = 3;

    void play_basic_projectile(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_explosion(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);

    // On the service's own player, with no volume change.
    void play_explosion();
    void play_jar_break();
    void play_crate_break();
    void play_interaction();
    void play_error();
    void play_death();
    void play_hurt();
    void play_revive();
    void play_dash();
    void play_door_open();
    void play_raven();

    // The service's own player, placed in the current tree when first needed; nullptr without a tree.
    AudioPlayer* own_player();

private:
    void play_on(AudioPlayer& player, SoundRole role, double volume_db, double pitch);
    void play_own(SoundRole role, double volume_db, double pitch);

    SoundBank bank_;
    WeakRef<AudioPlayer> own_player_;

public:
    // Shots, bounces and bomb drops; each plays the nearest role the bank has so far.
    void play_arrow_projectile(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_bubble(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_rubber_duck(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_coin(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_drop();
};

Sounds& sounds();

}  // namespace qv
