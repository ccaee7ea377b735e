#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "content/music/music_track.hpp"

namespace qv {

class AudioStream;
class ThemeRender;
struct Song;

// Makes each track once and keeps it. A track can be asked for at once (made on the spot if it
// is not ready) or queued and rendered ahead, a slice a frame, so no frame pays for a whole one.
class MusicBank {
public:
    // Work a frame (units of a theme's render) while nothing waits, and while a track is waited
    // for: about 1.1 ms and 2.6 ms on a desktop core.
    static constexpr size_t AHEAD_UNITS_PER_FRAME = 560000;
    static constexpr size_t URGENT_UNITS_PER_FRAME = 1300000;

    MusicBank();
    ~MusicBank();
    MusicBank(const MusicBank&) = delete;
    MusicBank& operator=(const MusicBank&) = delete;

    std::shared_ptr<const AudioStream> get(MusicTrack track);
    bool is_ready(MusicTrack track) const { return streams_.count(track) != 0; }

    // Queues a track to render ahead: first in line, or after those already queued.
    void render_first(MusicTrack track);
    void render_later(MusicTrack track);
    // Renders about `budget` units of the queue, first in line first; false once it is empty.
    bool render_ahead(size_t budget);
    bool has_queued() const { return !queue_.empty(); }

    static Song song(MusicTrack track);

private:
    ThemeRender& render_of(MusicTrack track);
    void finish(MusicTrack track);

    std::map<MusicTrack, std::shared_ptr<const AudioStream>> streams_;
    std::map<MusicTrack, std::unique_ptr<ThemeRender>> renders_;  // begun, not finished
    std::vector<MusicTrack> queue_;                               // first in line first
};

}  // namespace qv
