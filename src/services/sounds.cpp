#include "services/sounds.hpp"

#include "engine/audio/audio_player.hpp"
#include "engine/core/rng.hpp"
#include "engine/scene/process_mode.hpp"
#include "engine/scene/scene_tree.hpp"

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

AudioPlayer* Sounds::own_player() {
    SceneTree* tree = SceneTree::current();
    if (!tree) return nullptr;
    if (AudioPlayer* player = own_player_.get(); player && player->get_tree() == tree) return player;
    auto player = make_node<AudioPlayer>("Sounds");
    player->set_max_polyphony(OWN_POLYPHONY);
    player->set_process_mode(ProcessMode::always);
    own_player_ = tree->root().add_child(std::move(player));
    return own_player_.get();
}

void Sounds::play_own(SoundRole role, double volume_db, double pitch) {
    if (AudioPlayer* player = own_player()) play_on(*player, role, volume_db, pitch);
}

void Sounds::play_basic_projectile(AudioPlayer& player, double volume_offset_db, double pitch) {
    if (pitch == RANDOM_PITCH) pitch = 0.4 + global_rng().randf();
    play_on(player, SoundRole::shot, -30.0 + volume_offset_db, pitch);
}

void Sounds::play_explosion(AudioPlayer& player, double volume_offset_db, double pitch) {
    if (pitch == RANDOM_PITCH) pitch = 0.4 + global_rng().randf();
    play_on(player, SoundRole::explosion, -22.0 + volume_offset_db, pitch);
}

void Sounds::play_explosion() { play_own(SoundRole::explosion, -22.0, 0.4 + global_rng().randf()); }

void Sounds::play_jar_break() { play_own(SoundRole::jar_break, -14.0, 0.9 + global_rng().randf() * 0.2); }

void Sounds::play_crate_break() { play_own(SoundRole::crate_break, -14.0, 0.9 + global_rng().randf() * 0.2); }

void Sounds::play_door_open() { play_own(SoundRole::door, -16.0, 1.0); }

void Sounds::play_raven() { play_own(SoundRole::raven, -18.0, 1.0); }

void Sounds::play_interaction() { play_own(SoundRole::interaction, -22.0, 1.0); }

void Sounds::play_error() { play_own(SoundRole::error, -22.0, 0.7); }

void Sounds::play_death() { play_own(SoundRole::death, -25.0, 1.0); }

void Sounds::play_hurt() { play_own(SoundRole::hurt, -22.0, 1.0); }

void Sounds::play_revive() { play_own(SoundRole::revive, -15.0, 1.0); }

void Sounds::play_dash() { play_own(SoundRole::dash, -8.0, 1.0 + global_rng().randf() / 3.3); }

void Sounds::play_arrow_projectile(AudioPlayer& player, double volume_offset_db, double pitch) {
    if (pitch == RANDOM_PITCH) pitch = 0.4 + global_rng().randf();
    play_on(player, SoundRole::shot, -24.0 + volume_offset_db, pitch);
}

void Sounds::play_bubble(AudioPlayer& player, double volume_offset_db, double pitch) {
    if (pitch == RANDOM_PITCH) pitch = 0.7 + global_rng().randf() / 2.0;
    play_on(player, SoundRole::shot, -5.0 + volume_offset_db, pitch);
}

void Sounds::play_rubber_duck(AudioPlayer& player, double volume_offset_db, double pitch) {
    if (pitch == RANDOM_PITCH) pitch = 0.8 + global_rng().randf() / 3.0;
    play_on(player, SoundRole::shot, -30.0 + volume_offset_db, pitch);
}

void Sounds::play_coin(AudioPlayer& player, double volume_offset_db, double pitch) {
    if (pitch == RANDOM_PITCH) pitch = 0.9 + global_rng().randf() / 3.0;
    play_on(player, SoundRole::coin, -20.0 + volume_offset_db, pitch);
}

void Sounds::play_drop() { play_own(SoundRole::interaction, -22.0, 1.0); }

Sounds& sounds() {
    static Sounds instance;
    return instance;
}

}  // namespace qv
