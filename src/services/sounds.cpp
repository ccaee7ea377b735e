#include "services/sounds.hpp"

#include "engine/audio/audio_player.hpp"
#include "engine/core/rng.hpp"

namespace qv {

std::shared_ptr<const AudioStream> Sounds::stream(const std::string& role) {
    auto it = streams_.find(role);
    return it == streams_.end() ? nullptr : it->second;
}

void Sounds::play_on(AudioPlayer& player, const std::string& role, double volume_db, double pitch) {
    if (!player.is_inside_tree()) return;
    auto sound = stream(role);
    if (!sound) return;
    if (player.get_stream() != sound) player.set_stream(sound);
    player.set_bus("Sounds");
    player.set_volume_db(volume_db);
    player.set_pitch_scale(pitch);
    player.play();
}

void Sounds::play_basic_projectile(AudioPlayer& player, double volume_offset_db, double pitch) {
    if (pitch == RANDOM_PITCH) pitch = 0.4 + global_rng().randf();
    play_on(player, "shot", -30.0 + volume_offset_db, pitch);
}

Sounds& sounds() {
    static Sounds instance;
    return instance;
}

}  // namespace qv
