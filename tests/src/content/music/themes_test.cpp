/*
 * Holds every theme in ALL_MUSIC_TRACKS to the same rules: whole bars, a sensible level, a seam
 * that cannot be heard as a jump, and a sound unlike the other themes. Both tests draw on one bank
 * shared by the suite, so a theme rendered for the first is reused by the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/music/music_bank.hpp"
#include "content/music/music_track.hpp"
#include "content/music/song.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {
namespace {

constexpr double BEATS_PER_BAR = 4.0;

class ThemesTest : public ::testing::Test {
protected:
    // The bank is made when the suite starts and deleted when it ends, so the tests must not keep
    // or delete it themselves.
    static void SetUpTestSuite() { bank = new MusicBank(); }
    static void TearDownTestSuite() {
        delete bank;
        bank = nullptr;
    }
    static MusicBank* bank;
};

MusicBank* ThemesTest::bank = nullptr;

TEST_F(ThemesTest, EveryThemeIsWholeBarsAndLoopsWithoutASeam) {
    for (MusicTrack track : ALL_MUSIC_TRACKS) {
        SCOPED_TRACE(static_cast<int>(track));
        Song song = MusicBank::song(track);
        // A remainder of exactly 0 means that the loop ends on a bar line; 34 beats would leave 2
        // and fail.
        EXPECT_EQ(std::fmod(song.beats, BEATS_PER_BAR), 0.0);
        EXPECT_GE(song.beats, 8 * BEATS_PER_BAR);
        auto stream = bank->get(track);
        ASSERT_TRUE(stream);
        EXPECT_TRUE(stream->is_looping());
        ASSERT_EQ(stream->channels(), 2);
        const double seconds = song.beats * 60.0 / song.bpm;
        // The length may be off by at most one frame, since a song's exact length need not be a
        // whole number of frames.
        EXPECT_NEAR(stream->get_length(), seconds, 1.0 / stream->sample_rate());

        const auto& samples = stream->samples();
        const size_t frames = stream->frame_count();
        float largest_inside = 0.0f;
        float peak = 0.0f;
        for (size_t i = 2; i < samples.size(); ++i) {
            // Samples are interleaved, so the step within one channel spans two indices.
            largest_inside = std::max(largest_inside, std::abs(samples[i] - samples[i - 2]));
            peak = std::max(peak, std::abs(samples[i]));
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
        for (int channel = 0; channel < 2; ++channel) {
            // This is the step from the channel's last frame back to its first. It has a fixed
            // limit as well as the track's own largest step, so a track with harsh jumps inside
            // cannot excuse a harsh seam.
            float seam = std::abs(samples[channel] - samples[2 * (frames - 1) + channel]);
            EXPECT_LE(seam, 0.15f);
            EXPECT_LE(seam, largest_inside);
        }
    }
}

TEST_F(ThemesTest, ThemesAreDistinctAndRenderedOnce) {
    for (MusicTrack a : ALL_MUSIC_TRACKS) {
        EXPECT_EQ(bank->get(a), bank->get(a));
        for (MusicTrack b : ALL_MUSIC_TRACKS) {
            // Skipping a >= b compares each pair once and no theme with itself.
            if (a >= b) continue;
            SCOPED_TRACE(::testing::Message() << static_cast<int>(a) << " and " << static_cast<int>(b));
            const auto& first = bank->get(a)->samples();
            const auto& second = bank->get(b)->samples();
            // Themes differ in length, so only the stretch that both have is compared.
            size_t common = std::min(first.size(), second.size());
            double difference = 0.0;
            for (size_t i = 0; i < common; ++i) difference += std::abs(first[i] - second[i]);
            // The average difference per sample must exceed 0.01, so two themes that differ in
            // just a few notes would not pass.
            EXPECT_GT(difference / static_cast<double>(common), 0.01);
        }
    }
}

}  // namespace
}  // namespace qv
