/*
 * Counts the beams that fire and turns that count into the state of one player: the first beam
 * starts it, later ones change its volume, and the last one stops it. Starting a beam finds or
 * makes the player through the current tree, so beams counted in another tree are forgotten.
 * Volume goes through one ramp at a time.
 */
#include "services/laser_sound.hpp"

#include <string>

#include "content/sounds/sound_role.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/scene/easing.hpp"
#include "engine/scene/process_mode.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/tween.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

constexpr const char* NAME = "LaserSound";

}  // namespace

void LaserSound::attach(SceneTree& tree) { player_in(tree); }

AudioPlayer* LaserSound::player() {
    SceneTree* tree = SceneTree::current();
    return tree ? player_in(*tree) : nullptr;
}

AudioPlayer* LaserSound::player_in(SceneTree& tree) {
    if (AudioPlayer* player = player_.get(); player && player->get_tree() == &tree) return player;
    // The remembered player is gone or sits in another tree, so the beams counted so far do not
    // belong to this one.
    count_ = 0;
    // Back in a tree that has its hum already (tests nest trees): take it up again.
    if (auto* placed = dynamic_cast<AudioPlayer*>(tree.root().find_child(NAME, false))) {
        player_ = placed;
        placed->stop();
        placed->set_volume_db(IDLE_DB);
        return placed;
    }
    auto player = make_node<AudioPlayer>(NAME);
    player->set_bus("Sounds");
    player->set_stream(sounds().stream(SoundRole::laser_hum));
    player->set_pitch_scale(PITCH);
    player->set_volume_db(IDLE_DB);
    player->set_process_mode(ProcessMode::pausable);
    player_ = tree.root().add_child(std::move(player));
    return player_.get();
}

int LaserSound::get_count() {
    // A hum that went with its tree took its beams with it.
    if (!player_) count_ = 0;
    return count_;
}

void LaserSound::play_laser() {
    AudioPlayer* hum = player();
    if (!hum) return;
    ++count_;
    apply_volume(*hum);
    if (!hum->is_playing()) hum->play();
}

void LaserSound::stop_laser() {
    AudioPlayer* hum = player_.get();
    // Nothing in the current tree is left to stop, and a hum placed in another tree is left alone.
    if (!hum || hum->get_tree() != SceneTree::current()) {
        count_ = 0;
        return;
    }
    --count_;
    // A stop too many must not leave -1 behind, or the next beam would bring the count to 0 and
    // get the idle volume.
    if (count_ <= 0) {
        count_ = 0;
        hum->stop();
    }
    apply_volume(*hum);
}

void LaserSound::apply_volume(AudioPlayer& player) {
    // Two live ramps would both write the same volume, so the running one is killed before another
    // is made.
    if (auto running = ramp_.lock()) running->kill();
    ramp_.reset();
    if (count_ <= 0) {
        player.set_volume_db(IDLE_DB);
        return;
    }
    const double target = count_ == 1 ? ONE_BEAM_DB : MANY_BEAMS_DB;
    auto tween = player.create_tween();
    AudioPlayer* hum = &player;
    tween->tween_property<double>(
             &player, [hum] { return hum->get_volume_db(); }, [hum](double db) { hum->set_volume_db(db); }, target,
             RAMP_SECONDS)
        .set_trans(Trans::quad)
        .set_ease(Ease::out);
    ramp_ = tween;
}

LaserSound& laser_sound() {
    static LaserSound instance;
    return instance;
}

}  // namespace qv
