#include "content/music/music_bank.hpp"

#include "content/music/dungeon_theme.hpp"
#include "content/music/sequencer.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {

Song MusicBank::song(MusicTrack track) {
    switch (track) {
        case MusicTrack::dungeon_1: return dungeon_theme();
    }
    return {};
}

std::shared_ptr<const AudioStream> MusicBank::get(MusicTrack track) {
    auto found = streams_.find(track);
    if (found != streams_.end()) return found->second;
    auto stream = Sequencer::render(song(track));
    streams_.emplace(track, stream);
    return stream;
}

}  // namespace qv
