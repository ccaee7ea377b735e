#include "content/music/music_bank.hpp"

#include <gtest/gtest.h>

#include "content/music/sequencer.hpp"
#include "content/music/song.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {
namespace {

TEST(MusicBank, QueuedTracksRenderAheadFirstInLineFirstAndAskingFinishesOneAtOnce) {
    MusicBank bank;
    bank.render_later(MusicTrack::dungeon_2);
    bank.render_later(MusicTrack::boss_1);
    bank.render_first(MusicTrack::boss_2);
    bank.render_later(MusicTrack::boss_2);  // already queued: stays first
    EXPECT_TRUE(bank.render_ahead(0));  // no time this frame: still queued
    EXPECT_FALSE(bank.is_ready(MusicTrack::boss_2));

    int frames = 0;
    while (!bank.is_ready(MusicTrack::boss_2)) {
        ASSERT_TRUE(bank.render_ahead(MusicBank::AHEAD_UNITS_PER_FRAME));
        ASSERT_LT(++frames, 10000);
    }
    EXPECT_GT(frames, 20);
    EXPECT_FALSE(bank.is_ready(MusicTrack::dungeon_2));

    // Asked for while half made: finished on the spot, the same as made in one go.
    for (int i = 0; i < 10; ++i) bank.render_ahead(MusicBank::AHEAD_UNITS_PER_FRAME);
    EXPECT_FALSE(bank.is_ready(MusicTrack::dungeon_2));
    auto stream = bank.get(MusicTrack::dungeon_2);
    EXPECT_EQ(stream->samples(), Sequencer::render_samples(MusicBank::song(MusicTrack::dungeon_2)));
    EXPECT_TRUE(stream->is_looping());

    // A made track is queued no more; the last one empties the queue.
    bank.render_first(MusicTrack::dungeon_2);
    EXPECT_EQ(bank.get(MusicTrack::boss_1), bank.get(MusicTrack::boss_1));
    EXPECT_FALSE(bank.has_queued());
    EXPECT_FALSE(bank.render_ahead(MusicBank::AHEAD_UNITS_PER_FRAME));
}

}  // namespace
}  // namespace qv
