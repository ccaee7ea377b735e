#pragma once

#include <memory>

#include "content/sounds/sound_bank.hpp"
#include "content/sounds/sound_role.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AudioPlayer;
class AudioStream;
class SceneTree;

// Every short sound effect, by role. Sounds of weapons, pickups and creatures play on the
// caller's own player (an emitter's, a shot's, or the service's), at a base volume plus the
// caller's adjustment, with a random pitch unless the caller gives one; the others play on the
// service's own player (three voices at once), which runs while the world is paused. A player
// that is not in a tree plays nothing.
class Sounds {
public:
    static constexpr double RANDOM_PITCH = -1.0;
    static constexpr int OWN_POLYPHONY = 3;

    // Places the service's player and sets the "Sounds" bus from the saved linear volume.
    void attach(SceneTree& tree, double sounds_volume);

    // On the caller's player: base volume + `volume_offset_db`, and `pitch` or a random one.
    void play_basic_projectile(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_arrow_projectile(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    // The same sound as the basic shot.
    void play_wave_projectile(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_bubble(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_electricity(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_rubber_duck(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_coin(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    void play_explosion(AudioPlayer& player, double volume_offset_db, double pitch = RANDOM_PITCH);
    // At its own volume, whatever the caller's adjustment.
    void play_duck(AudioPlayer& player);

    // The explosion on the service's own player, with no volume change.
    void play_explosion();

    // On the service's own player.
    void play_door_open();
    void play_raven();
    void play_interaction();
    void play_error();
    void play_drop();
    void play_death();
    void play_hurt();
    void play_revive();
    void play_dash();
    void play_spin();
    void play_jar_break();
    void play_crate_break();
    void play_chicken();
    void play_paper();
    void play_divine();
    void play_slash();

    // The service's own player, placed in the current tree when first needed; nullptr without a tree.
    AudioPlayer* own_player();
    // A role's sound, made the first time it is asked for.
    std::shared_ptr<const AudioStream> stream(SoundRole role) { return bank_.get(role); }

private:
    void play_on(AudioPlayer& player, SoundRole role, double volume_db, double pitch);
    void play_own(SoundRole role, double volume_db, double pitch);
    AudioPlayer* player_in(SceneTree& tree);
    // `pitch`, or `base` plus a fresh draw over `spread` when the caller left it to us.
    static double pitch_or(double pitch, double base, double spread);

    SoundBank bank_;
    WeakRef<AudioPlayer> own_player_;
};

Sounds& sounds();

}  // namespace qv
