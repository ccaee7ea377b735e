#include "content/music/music_bank.hpp"

#include "content/music/dungeon_theme.hpp"
#include "content/music/sequencer.hpp"
#include "content/music/themes.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {

Song MusicBank::song(MusicTrack track) {
    switch (track) {
        case MusicTrack::title: return title_theme();
        case MusicTrack::dungeon_1: return dungeon_theme();
        case MusicTrack::dungeon_2: return dungeon_theme_2();
        case MusicTrack::dungeon_3: return dungeon_theme_3();
        case MusicTrack::boss_1: return boss_theme_1();
        case MusicTrack::boss_2: return boss_theme_2();
        case MusicTrack::final_boss: return final_boss_theme();
        case MusicTrack::ending: return ending_theme();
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
