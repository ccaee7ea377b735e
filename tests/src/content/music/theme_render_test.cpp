/*
 * Checks that rendering a song in bounded slices gives exactly what the sequencer renders in one
 * go. Each test makes a ThemeRender, calls advance until is_done, and takes the samples after
 * that. The last test asks the same of a single SynthVoice, one level down, by rendering it in
 * uneven pieces.
 */
#include "content/music/theme_render.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "content/music/instrument_kit.hpp"
#include "content/music/music_bank.hpp"
#include "content/music/sequencer.hpp"
#include "content/sounds/synth_voice.hpp"

namespace qv {
namespace {

// Two bars with what slicing could get wrong: notes ringing past the end into the start, drums,
// a part with no notes, a panned part, several layers per note.
Song small_song() {
    Song song;
    song.bpm = 150.0;
    song.beats = 8.0;
    SongPart bass{sine_bass(), {}};
    Sequencer::add_line(bass, "A2 . C3 - E2 . . G2", 0.0, 1.0);
    SongPart pad{glass_pad(), {}};
    pad.instrument.pan = -0.6f;
    // The chord starts at beat 6 and lasts 4 beats, so it runs to beat 10 of an 8-beat song and
    // its last two beats belong at the start of the loop.
    Sequencer::add_chord(pad, 6.0, 4.0, {"A4", "C5", "E5"});  // rings past the end
    SongPart drums{kick_drum(), {}};
    Sequencer::add_line(drums, "x - x x - x - x", 0.0, 1.0);
    SongPart silent{saw_lead(), {}};
    song.parts = {bass, pad, drums, silent};
    return song;
}

TEST(ThemeRender, AnySlicingGivesTheSamplesOfOneGoAndNoSliceOverrunsItsBudget) {
    const Song song = small_song();
    const std::vector<float> whole = Sequencer::render_samples(song);
    // Eight beats at 150 bpm last 3.2 s, which is 153600 frames or 307200 samples. Multiplying
    // before dividing keeps the integer arithmetic exact.
    ASSERT_EQ(whole.size(), 2u * 48000 * 8 * 60 / 150);
    for (size_t budget : {size_t{7}, size_t{1000}, size_t{37777}}) {
        SCOPED_TRACE(budget);
        ThemeRender render(song);
        size_t slices = 0, work = 0;
        while (!render.is_done()) {
            size_t done = render.advance(budget);
            // A slice without progress would keep this loop running forever, so it ends the test.
            ASSERT_GT(done, 0u);
            ASSERT_LE(done, budget);
            work += done;
            ++slices;
        }
        // Advancing a finished render is allowed and does no work.
        EXPECT_EQ(render.advance(budget), 0u);
        // No slice does more than the budget, so there must be at least work / budget of them.
        EXPECT_GE(slices, work / budget);
        // The samples are compared without a tolerance, so even a different rounding of the sums
        // would fail.
        EXPECT_EQ(render.take_samples(), whole);
    }
}

TEST(ThemeRender, AThemeInFrameSlicesIsTheThemeAndTakesManyFrames) {
    const Song song = MusicBank::song(MusicTrack::dungeon_2);
    ThemeRender render(song);
    int frames = 0;
    while (!render.is_done()) {
        render.advance(MusicBank::URGENT_UNITS_PER_FRAME);
        ++frames;
    }
    EXPECT_GT(frames, 20);  // no single frame pays for the theme
    EXPECT_EQ(render.take_samples(), Sequencer::render_samples(song));
}

TEST(ThemeRender, AnEmptySongIsDoneAndSilent) {
    Song empty;
    empty.beats = 4.0;
    ThemeRender render(empty);
    render.advance(10);
    EXPECT_TRUE(render.is_done());
    std::vector<float> samples = render.take_samples();
    // Four beats at the song's default tempo last 2 s, so a song without parts still gets its full
    // length, filled with zeros.
    EXPECT_EQ(samples.size(), 2u * 48000 * 2);
    for (float sample : samples) ASSERT_EQ(sample, 0.0f);

    Song nothing;
    nothing.beats = 0.0;
    // With no beats there is nothing to render, and the render is done before any call to advance.
    EXPECT_TRUE(ThemeRender(nothing).is_done());
}

TEST(SynthVoice, PiecesJoinIntoTheWholeVoiceLoopsIncluded) {
    SynthLayer layer;
    layer.waveform = Waveform::noise;
    layer.start_frequency = 3000.0;
    layer.end_frequency = 500.0;
    layer.filter = FilterType::bandpass;
    layer.filter_start = 2000.0;
    layer.filter_end = 800.0;
    layer.tremolo_depth = 0.5;
    layer.tremolo_rate = 7.0;
    layer.duration = 0.05;
    // The last argument is tried at 0 and at 1000, which is shorter than the 4000-sample voice.
    for (size_t period : {size_t{0}, size_t{1000}}) {
        SCOPED_TRACE(period);
        std::vector<float> whole(4000), pieces(4000);
        SynthVoice(layer, 48000, 1.0, 0.05, whole.size(), period).render(whole.data(), whole.size());
        SynthVoice voice(layer, 48000, 1.0, 0.05, pieces.size(), period);
        size_t at = 0;
        // The first five pieces add up to 2032 samples, leaving 1968. The request for 5000 must
        // therefore stop at the voice's end, because writing more would run past the buffer.
        for (size_t piece : {size_t{1}, size_t{15}, size_t{16}, size_t{999}, size_t{1001}, size_t{5000}}) {
            at += voice.render(pieces.data() + at, piece);
        }
        EXPECT_EQ(at, pieces.size());
        EXPECT_EQ(voice.remaining(), 0u);
        EXPECT_EQ(pieces, whole);
    }
}

}  // namespace
}  // namespace qv
