#include "services/sounds.hpp"

#include "engine/audio/audio_player.hpp"
#include "engine/core/rng.hpp"

namespace qv {

void Sounds::play_on(AudioPlayer& player, SoundRole role, double volume_db, double pitch) {
    if (!player.is_inside_tree()) return;
    auto sound = bank_.get(role);
    if (!sound) return;
    if (player.get_stream() != sound) player.set_stream(sound);
    player.set_bus("Sounds");
    player.set_volume_db(volume_db);
    player.set_pitch_scale(pitch);
    player.play();
}

void Sounds::play_basic_projectile(AudioPlayer& player, double volume_offset_db, double pitch) {
    if (pitch == RANDOM_PITCH) pitch = 0.4 + global_rng().randf();
    play_on(player, SoundRole::shot, -30.0 + volume_offset_db, pitch);
}

Sounds& sounds() {
    static Sounds instance;
    return instance;
}

}  // namespace qv
