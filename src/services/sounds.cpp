/*
 * Plays sound effects by turning a role into a stream and starting it on an audio player with a
 * volume and a pitch. The named methods choose those values and end in play_on, either with the
 * caller's player or, through play_own, with one kept in the current scene tree. The tree's root
 * owns that player and this object holds it weakly, so it is looked up or made again when the tree
 * changes. Random pitches come from the global generator.
 */
#include "services/sounds.hpp"

#include "engine/audio/audio_player.hpp"
#include "engine/core/rng.hpp"
#include "engine/scene/process_mode.hpp"
#include "engine/scene/scene_tree.hpp"
#include "services/musics.hpp"

namespace qv {
namespace {

constexpr const char* NAME = "Sounds";

// Each call advances the global generator, so adding or dropping a random pitch shifts what its
// other users draw next.
double draw() { return global_rng().randf(); }

}  // namespace

void Sounds::attach(SceneTree& tree, double sounds_volume) {
    // The returned player is not needed here; the call makes sure it exists before the first
    // sound.
    player_in(tree);
    Musics::apply_bus_volume("Sounds", sounds_volume);
}

// The shared end of all play methods. Bus, volume and pitch are set on every call because a player
// keeps the values of its last sound, which may have had another role.
void Sounds::play_on(AudioPlayer& player, SoundRole role, double volume_db, double pitch) {
    if (!player.is_inside_tree()) return;
    auto sound = bank_.get(role);
    if (!sound) return;
    // Repeating a role leaves the stream in place and only starts it again.
    if (player.get_stream() != sound) player.set_stream(sound);
    player.set_bus("Sounds");
    player.set_volume_db(volume_db);
    player.set_pitch_scale(pitch);
    player.play();
}

AudioPlayer* Sounds::own_player() {
    SceneTree* tree = SceneTree::current();
    return tree ? player_in(*tree) : nullptr;
}

// Tries the remembered player, then one already under this root, then makes a new one. The tree
// check matters because the remembered player may still be alive in another tree.
AudioPlayer* Sounds::player_in(SceneTree& tree) {
    if (AudioPlayer* player = own_player_.get(); player && player->get_tree() == &tree) return player;
    // Back in a tree that has its player already (tests nest trees): take it up again.
    if (auto* placed = dynamic_cast<AudioPlayer*>(tree.root().find_child(NAME, false))) {
        own_player_ = placed;
        return placed;
    }
    auto player = make_node<AudioPlayer>(NAME);
    player->set_bus("Sounds");
    player->set_max_polyphony(OWN_POLYPHONY);
    player->set_process_mode(ProcessMode::always);
    // The root takes ownership; the weak reference turns empty when the tree frees the player.
    own_player_ = tree.root().add_child(std::move(player));
    return own_player_.get();
}

void Sounds::play_own(SoundRole role, double volume_db, double pitch) {
    if (AudioPlayer* player = own_player()) play_on(*player, role, volume_db, pitch);
}

// The exact comparison works because RANDOM_PITCH is passed on unchanged, never computed. With
// base 0.4 and spread 1.0, a draw of 0.5 gives 0.9; a given pitch is returned as it is, without a
// draw.
double Sounds::pitch_or(double pitch, double base, double spread) {
    return pitch == RANDOM_PITCH ? base + draw() * spread : pitch;
}

void Sounds::play_basic_projectile(AudioPlayer& player, double volume_offset_db, double pitch) {
    // The offset is in decibels: an offset of 6 plays at -24. The pitch is worked out before
    // play_on looks at the player, so a draw is used up even if nothing plays.
    play_on(player, SoundRole::shot, -30.0 + volume_offset_db, pitch_or(pitch, 0.4, 1.0));
}

void Sounds::play_arrow_projectile(AudioPlayer& player, double volume_offset_db, double pitch) {
    play_on(player, SoundRole::arrow_shot, -24.0 + volume_offset_db, pitch_or(pitch, 0.4, 1.0));
}

void Sounds::play_wave_projectile(AudioPlayer& player, double volume_offset_db, double pitch) {
    play_on(player, SoundRole::shot, -30.0 + volume_offset_db, pitch_or(pitch, 0.4, 1.0));
}

void Sounds::play_bubble(AudioPlayer& player, double volume_offset_db, double pitch) {
    play_on(player, SoundRole::bubble, -5.0 + volume_offset_db, pitch_or(pitch, 0.7, 0.5));
}

void Sounds::play_electricity(AudioPlayer& player, double volume_offset_db, double pitch) {
    play_on(player, SoundRole::electricity, -10.0 + volume_offset_db, pitch_or(pitch, 0.7, 0.5));
}

void Sounds::play_rubber_duck(AudioPlayer& player, double volume_offset_db, double pitch) {
    play_on(player, SoundRole::rubber_duck, -30.0 + volume_offset_db, pitch_or(pitch, 0.8, 1.0 / 3.0));
}

void Sounds::play_coin(AudioPlayer& player, double volume_offset_db, double pitch) {
    play_on(player, SoundRole::coin, -20.0 + volume_offset_db, pitch_or(pitch, 0.9, 1.0 / 3.0));
}

void Sounds::play_explosion(AudioPlayer& player, double volume_offset_db, double pitch) {
    play_on(player, SoundRole::explosion, -22.0 + volume_offset_db, pitch_or(pitch, 0.4, 1.0));
}

void Sounds::play_duck(AudioPlayer& player) { play_on(player, SoundRole::duck, -28.0, 0.7 + draw() / 7.0); }

void Sounds::play_explosion() {
    // Passes a zero offset and no pitch, so it plays at -22 dB with a random pitch.
    if (AudioPlayer* player = own_player()) play_explosion(*player, 0.0);
}

void Sounds::play_door_open() { play_own(SoundRole::door, -20.0, 1.0); }

void Sounds::play_raven() { play_own(SoundRole::raven, -18.0, 1.0); }

void Sounds::play_interaction() { play_own(SoundRole::interaction, -22.0, 1.0); }

void Sounds::play_error() { play_own(SoundRole::error, -22.0, 0.7); }

void Sounds::play_drop() { play_own(SoundRole::drop, -22.0, 1.0); }

void Sounds::play_death() { play_own(SoundRole::death, -25.0, 1.0); }

void Sounds::play_hurt() { play_own(SoundRole::hurt, -22.0, 1.0); }

void Sounds::play_revive() { play_own(SoundRole::revive, -15.0, 1.0); }

void Sounds::play_dash() { play_own(SoundRole::dash, -8.0, 1.0 + draw() / 3.3); }

void Sounds::play_spin() { play_own(SoundRole::spin, -13.0, 1.0 + draw() / 2.0); }

void Sounds::play_jar_break() { play_own(SoundRole::jar_break, -18.0, 0.4 + draw() / 3.0); }

void Sounds::play_crate_break() { play_own(SoundRole::crate_break, -23.0, 0.7 + draw() / 2.0); }

void Sounds::play_chicken() { play_own(SoundRole::chicken, -15.0, 1.0 + draw() / 6.0); }

void Sounds::play_paper() { play_own(SoundRole::paper, -8.0, 1.0); }

void Sounds::play_divine() { play_own(SoundRole::divine, -12.0, 1.0); }

void Sounds::play_slash() { play_own(SoundRole::slash, -23.0, 0.8 + draw() / 3.0); }

Sounds& sounds() {
    // Made on the first call and kept until the program ends, so the sound bank is shared by all
    // callers.
    static Sounds instance;
    return instance;
}

}  // namespace qv
