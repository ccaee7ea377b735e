/*
 * Checks the sequencer from the bottom up: note names become numbers, text lines become timed
 * notes, and a panned part becomes interleaved stereo samples. The later tests examine one
 * finished track for its length, its loudness and a loop without a click. They share a stream that
 * the fixture takes from its own bank before the first of them runs, so the track is rendered once
 * and they only read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/music/dungeon_theme.hpp"
#include "content/music/music_bank.hpp"
#include "content/music/sequencer.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {
namespace {

TEST(Sequencer, ReadsNoteNames) {
    struct Case {
        const char* name;
        int note;
    };
    // A valid name is a letter from A to G, an optional # or b, and one octave digit, with C4 at
    // 60. Bb1 is 12 * (1 + 1) + 10 = 34. Anything else gives -1, including two octave digits and
    // the empty name.
    const Case cases[] = {{"A4", 69}, {"C4", 60}, {"C#3", 49}, {"Bb1", 34}, {"G9", 127},
                          {"H2", -1}, {"A", -1}, {"C#", -1}, {"A10", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(Sequencer::parse_note(c.name), c.note) << c.name;
    EXPECT_DOUBLE_EQ(Sequencer::note_frequency(69), 440.0);
    EXPECT_NEAR(Sequencer::note_frequency(60), 261.626, 1e-3);
}

TEST(Sequencer, LinesHoldRestAndHit) {
    SongPart part;
    // Each token but the bar line takes one step of 0.5 beats, starting at beat 2. A4 and its two
    // dots last 1.5 beats, the dash rests until 4.0, C5 takes one step, and x with its dot lasts
    // 1.0. Seven steps make 3.5 beats, so the line ends at 5.5.
    double end = Sequencer::add_line(part, "A4 . . | - C5 x .", 2.0, 0.5, 0.8f);
    EXPECT_DOUBLE_EQ(end, 5.5);
    ASSERT_EQ(part.notes.size(), 3u);
    struct Expect {
        double beat, beats;
        int note;
    };
    // The x hit names no pitch and is stored as note 60.
    const Expect expected[] = {{2.0, 1.5, 69}, {4.0, 0.5, 72}, {4.5, 1.0, 60}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(part.notes[i].beat, expected[i].beat);
        EXPECT_DOUBLE_EQ(part.notes[i].beats, expected[i].beats);
        EXPECT_EQ(part.notes[i].note, expected[i].note);
        EXPECT_FLOAT_EQ(part.notes[i].velocity, 0.8f);
    }
}

TEST(Sequencer, PanningPlacesAPart) {
    Song song;
    song.beats = 1.0;
    SongPart part;
    part.instrument.layers.push_back(SynthLayer{});
    part.instrument.pan = 1.0f;
    Sequencer::add_chord(part, 0.0, 0.5, {"A4"});
    song.parts.push_back(part);
    auto stereo = Sequencer::render_samples(song);
    float left = 0.0f, right = 0.0f;
    // Left samples sit at even indices and right ones at odd indices.
    for (size_t i = 0; i < stereo.size(); i += 2) {
        left = std::max(left, std::fabs(stereo[i]));
        right = std::max(right, std::fabs(stereo[i + 1]));
    }
    EXPECT_LT(left, 1e-6f);
    // The render is scaled so that its loudest sample reaches song.peak, even with a single part
    // panned hard to one side.
    EXPECT_NEAR(right, song.peak, 1e-4);
}

// The theme is rendered once for the checks below.
class DungeonTheme : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the bank and the stream have to be
    // static to outlive one test.
    static void SetUpTestSuite() { stream = bank.get(MusicTrack::dungeon_1); }
    static void TearDownTestSuite() { stream.reset(); }
    static MusicBank bank;
    static std::shared_ptr<const AudioStream> stream;
};
MusicBank DungeonTheme::bank;
std::shared_ptr<const AudioStream> DungeonTheme::stream;

TEST_F(DungeonTheme, IsAStereoLoopOfTwentyToThirtySeconds) {
    // Equal pointers show that the bank hands out the track it already made instead of rendering
    // it again.
    EXPECT_EQ(bank.get(MusicTrack::dungeon_1), stream);
    EXPECT_EQ(stream->channels(), 2);
    EXPECT_TRUE(stream->is_looping());
    EXPECT_GE(stream->get_length(), 20.0);
    EXPECT_LE(stream->get_length(), 30.0);
    Song song = dungeon_theme();
    EXPECT_NEAR(stream->get_length(), song.beats * 60.0 / song.bpm, 1e-3);
}

TEST_F(DungeonTheme, NeverClipsAndEveryBarSounds) {
    const auto& samples = stream->samples();
    float peak = 0.0f;
    for (float sample : samples) {
        ASSERT_TRUE(std::isfinite(sample));
        peak = std::max(peak, std::fabs(sample));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f);
    // One bar is 2 s * 48000 frames * 2 channels = 192000 samples. The loop below looks at whole
    // bars, so a remainder shorter than that is not measured.
    const size_t bar = static_cast<size_t>(2.0 * 48000) * 2;  // 4 beats at 120 bpm, stereo
    for (size_t start = 0; start + bar <= samples.size(); start += bar) {
        double sum = 0.0;
        for (size_t i = start; i < start + bar; ++i) sum += samples[i] * samples[i];
        EXPECT_GT(std::sqrt(sum / bar), 0.03) << "bar " << start / bar + 1;
    }
}

TEST_F(DungeonTheme, LoopsWithoutAJumpAtTheSeam) {
    const auto& samples = stream->samples();
    float largest = 0.0f;
    // Two samples back is the previous frame of the same channel; one back would compare left with
    // right.
    for (size_t i = 2; i < samples.size(); ++i) largest = std::max(largest, std::fabs(samples[i] - samples[i - 2]));
    size_t last = samples.size() - 2;
    // When the track loops, its last frame is followed by its first. That step may be no larger
    // than the largest one inside the track.
    EXPECT_LE(std::fabs(samples[0] - samples[last]), largest);
    EXPECT_LE(std::fabs(samples[1] - samples[last + 1]), largest);
}

}  // namespace
}  // namespace qv
