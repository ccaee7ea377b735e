#pragma once

#include <map>
#include <memory>

#include "content/music/music_track.hpp"

namespace qv {

class AudioStream;
struct Song;

// Renders each track the first time it is asked for and keeps it.
class MusicBank {
public:
    std::shared_ptr<const AudioStream> get(MusicTrack track);
    static Song song(MusicTrack track);

private:
    std::map<MusicTrack, std::shared_ptr<const AudioStream>> streams_;
};

}  // namespace qv
