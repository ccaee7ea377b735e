/*
 * Keeps weak references to the placed players, syncs each once a frame and then updates the
 * server, so pause changes made in this frame are sent before the server mixes any time itself.
 */
#include "engine/audio/audio_player_registry.hpp"

#include <algorithm>

#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_server.hpp"

namespace qv {

void AudioPlayerRegistry::add(AudioPlayer* player) {
    for (const auto& ref : players_) {
        if (ref.refers_to(player)) return;
    }
    players_.emplace_back(player);
}

void AudioPlayerRegistry::remove(AudioPlayer* player) {
    for (auto& ref : players_) {
        // Only emptied, not erased: a finished handler can get here during the loop in
        // after_process, whose indices must stay put. That method erases the empty entries after
        // its loop.
        if (ref.refers_to(player)) ref.reset();
    }
}

void AudioPlayerRegistry::after_process(double delta) {
    // By index: a finished handler may place or remove players.
    for (size_t i = 0; i < players_.size(); ++i) {
        if (AudioPlayer* player = players_[i].get()) player->sync_voices();
    }
    players_.erase(std::remove_if(players_.begin(), players_.end(), [](const WeakRef<AudioPlayer>& ref) { return !ref; }),
                   players_.end());
    if (AudioServer* server = AudioServer::current()) server->update(delta);
}

}  // namespace qv
