/*
 * Turns calls on a scene node into calls on the current AudioServer and keeps the ids of the
 * voices it started, oldest first. The server is looked up on each call and may be absent:
 * settings are then still kept for later voices, and queries answer false or 0. Entering the tree
 * registers the player, so that the per-frame sync_voices can pass on pause changes and emit
 * finished. Leaving the tree stops its voices and unregisters it.
 */
#include "engine/audio/audio_player.hpp"

#include <algorithm>

#include "engine/audio/audio_player_registry.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/audio_stream.hpp"
#include "engine/scene/scene_tree.hpp"

namespace qv {

void AudioPlayer::set_stream(std::shared_ptr<const AudioStream> stream) {
    // Compares pointers, not samples: setting the same object again leaves its voices sounding.
    if (stream == stream_) return;
    stop();
    stream_ = std::move(stream);
}

void AudioPlayer::set_volume_db(double db) {
    volume_db_ = db;
    if (AudioServer* server = AudioServer::current()) {
        for (AudioVoiceId voice : voices_) server->set_voice_volume_db(voice, db);
    }
}

void AudioPlayer::set_pitch_scale(double pitch_scale) {
    pitch_scale_ = std::clamp(pitch_scale, MIN_PITCH_SCALE, MAX_PITCH_SCALE);
    if (AudioServer* server = AudioServer::current()) {
        for (AudioVoiceId voice : voices_) server->set_voice_pitch_scale(voice, pitch_scale_);
    }
}

void AudioPlayer::set_max_polyphony(int voices) {
    // At least 1, because the loop in play would otherwise call front() on an empty list.
    max_polyphony_ = std::max(1, voices);
    AudioServer* server = AudioServer::current();
    while (static_cast<int>(voices_.size()) > max_polyphony_) {
        if (server) server->stop(voices_.front());
        voices_.erase(voices_.begin());
    }
}

void AudioPlayer::play(double from_seconds) {
    AudioServer* server = AudioServer::current();
    if (!server || !stream_ || !is_inside_tree()) return;
    // Voices that already ended must not count towards the limit, or a sounding one would be cut
    // for nothing.
    drop_ended_voices();
    // Leaves room for the new voice: with a limit of 2 and two voices sounding, one is cut before
    // the push.
    while (static_cast<int>(voices_.size()) >= max_polyphony_) {
        server->stop(voices_.front());
        voices_.erase(voices_.begin());
    }
    held_ = !can_process();
    // The name is resolved on each play, so set_bus affects only voices started afterwards.
    int bus = server->get_bus_index(bus_);
    AudioVoiceId voice = server->play(stream_, bus < 0 ? AudioServer::MASTER_BUS : bus, volume_db_, pitch_scale_,
                                      from_seconds, held_);
    if (voice.is_valid()) voices_.push_back(voice);
}

void AudioPlayer::stop() {
    if (AudioServer* server = AudioServer::current()) {
        for (AudioVoiceId voice : voices_) server->stop(voice);
    }
    voices_.clear();
}

bool AudioPlayer::is_playing() const {
    AudioServer* server = AudioServer::current();
    if (!server) return false;
    return std::any_of(voices_.begin(), voices_.end(),
                       [server](AudioVoiceId voice) { return server->is_voice_playing(voice); });
}

double AudioPlayer::get_playback_position() const {
    AudioServer* server = AudioServer::current();
    if (!server) return 0.0;
    // Newest first, skipping voices that ended since the last cleanup.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it) {
        if (server->is_voice_playing(*it)) return server->get_voice_position(*it);
    }
    return 0.0;
}

int AudioPlayer::get_voice_count() const {
    AudioServer* server = AudioServer::current();
    if (!server) return 0;
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [server](AudioVoiceId voice) { return server->is_voice_playing(voice); }));
}

void AudioPlayer::sync_voices() {
    AudioServer* server = AudioServer::current();
    if (!server) return;
    bool hold = !can_process();
    if (hold != held_) {
        held_ = hold;
        for (AudioVoiceId voice : voices_) server->set_voice_paused(voice, hold);
    }
    bool had_voices = !voices_.empty();
    drop_ended_voices();
    // Emitted last, so a handler that calls play works on the cleaned list. stop empties the list
    // itself, so had_voices is false afterwards and nothing is emitted.
    if (had_voices && voices_.empty()) finished.emit();
}

void AudioPlayer::enter_tree() {
    Node::enter_tree();
    get_tree()->system<AudioPlayerRegistry>().add(this);
}

void AudioPlayer::exit_tree() {
    stop();
    get_tree()->system<AudioPlayerRegistry>().remove(this);
    Node::exit_tree();
}

void AudioPlayer::drop_ended_voices() {
    AudioServer* server = AudioServer::current();
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [server](AudioVoiceId voice) { return !server || !server->is_voice_playing(voice); }),
                  voices_.end());
}

}  // namespace qv
