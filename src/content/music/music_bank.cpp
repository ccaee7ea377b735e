/*
 * Turns tracks into finished audio streams and keeps them as long as the bank lives. A queued
 * track gets a ThemeRender in renders_, which render_ahead() advances by a budget; finish() then
 * stores the stream and drops the track from renders_ and queue_. get() takes the short way and
 * completes the track at once, picking up any work already done.
 */
#include "content/music/music_bank.hpp"

#include <algorithm>

#include "content/music/dungeon_theme.hpp"
#include "content/music/song.hpp"
#include "content/music/theme_render.hpp"
#include "content/music/themes.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {

MusicBank::MusicBank() = default;
MusicBank::~MusicBank() = default;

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

// The map entry starts out null and is filled on first use; later calls return the same half-done
// render.
ThemeRender& MusicBank::render_of(MusicTrack track) {
    auto& render = renders_[track];
    if (!render) render = std::make_unique<ThemeRender>(song(track));
    return *render;
}

void MusicBank::finish(MusicTrack track) {
    ThemeRender& render = render_of(track);
    const int rate = render.sample_rate();
    streams_[track] = std::make_shared<const AudioStream>(render.take_samples(), 2, rate, true);
    // Only after take_samples(), because this destroys the object that render refers to.
    renders_.erase(track);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), track), queue_.end());
}

std::shared_ptr<const AudioStream> MusicBank::get(MusicTrack track) {
    if (!is_ready(track)) finish(track);
    return streams_[track];
}

void MusicBank::render_first(MusicTrack track) {
    if (is_ready(track)) return;
    // Removed before it goes in front, so a track is never queued twice. A track it overtakes
    // keeps its progress in renders_.
    queue_.erase(std::remove(queue_.begin(), queue_.end(), track), queue_.end());
    queue_.insert(queue_.begin(), track);
}

void MusicBank::render_later(MusicTrack track) {
    if (is_ready(track) || std::find(queue_.begin(), queue_.end(), track) != queue_.end()) return;
    queue_.push_back(track);
}

bool MusicBank::render_ahead(size_t budget) {
    while (budget > 0 && !queue_.empty()) {
        const MusicTrack track = queue_.front();
        ThemeRender& render = render_of(track);
        // A track finished in mid-slice hands the rest of the slice on to the next.
        budget -= std::min(budget, render.advance(budget));
        // A song with nothing to render is done with 0 units spent; finish() still takes it off
        // the queue, so the loop ends.
        if (render.is_done()) finish(track);
    }
    return !queue_.empty();
}

}  // namespace qv
