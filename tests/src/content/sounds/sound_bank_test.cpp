/*
 * Checks the sounds made from recipes, both as finished streams from the bank and as raw layers
 * from the synthesiser. Streams are measured for length, peak and ending, then compared pair by
 * pair on samples, loudness and brightness. Sign changes stand in for pitch: a steady tone crosses
 * zero twice a cycle, so more changes mean a higher or brighter sound. The last tests mix small
 * hand-made layers whose frame and cycle counts can be worked out on paper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "content/sounds/sound_bank.hpp"
#include "content/sounds/sound_recipes.hpp"
#include "content/sounds/synth.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {
namespace {

// Counts how often neighbours in [from, to) lie on different sides of zero. Zero counts as
// positive, so silence gives 0, and n samples give at most n - 1. The end must not exceed the
// size, as nothing is clamped here.
int sign_changes(const std::vector<float>& samples, size_t from, size_t to) {
    int count = 0;
    for (size_t i = from + 1; i < to; ++i) count += (samples[i] >= 0.0f) != (samples[i - 1] >= 0.0f);
    return count;
}

// The biggest jump between neighbours, a yardstick for the loop seam: 0.1, 0.4, 0.3 gives 0.3.
// Fewer than two samples give 0.
float largest_step(const std::vector<float>& samples) {
    float step = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}

// Mean absolute difference of two sounds' loudness in 10 ms windows, over the longer one.
double envelope_distance(const std::vector<float>& a, const std::vector<float>& b) {
    constexpr size_t WINDOW = 480;
    // Rounds up so that a partial last window counts: 1000 samples make (1000 + 479) / 480 = 3
    // windows.
    size_t windows = (std::max(a.size(), b.size()) + WINDOW - 1) / WINDOW;
    auto level = [](const std::vector<float>& s, size_t w) {
        double sum = 0.0;
        for (size_t i = w * WINDOW; i < std::min(s.size(), (w + 1) * WINDOW); ++i) sum += std::fabs(s[i]);
        // Divides by the full window even where the sound has ended, so missing samples act as
        // silence and a difference in length adds to the distance.
        return sum / WINDOW;
    };
    double distance = 0.0;
    for (size_t w = 0; w < windows; ++w) distance += std::fabs(level(a, w) - level(b, w));
    return distance / static_cast<double>(windows);
}

// The same over the share of sign changes in each window (a rough pitch and brightness).
double brightness_distance(const std::vector<float>& a, const std::vector<float>& b) {
    constexpr size_t WINDOW = 480;
    size_t windows = (std::max(a.size(), b.size()) + WINDOW - 1) / WINDOW;
    auto crossings = [](const std::vector<float>& s, size_t w) {
        // Both ends are clamped, so a window past the end of the shorter sound is empty and counts
        // 0 instead of reading out of range.
        size_t from = std::min(s.size(), w * WINDOW), to = std::min(s.size(), (w + 1) * WINDOW);
        // A change needs two samples inside the window; one that falls between two windows is
        // counted in neither.
        return from + 1 < to ? sign_changes(s, from, to) / static_cast<double>(WINDOW) : 0.0;
    };
    double distance = 0.0;
    for (size_t w = 0; w < windows; ++w) distance += std::fabs(crossings(a, w) - crossings(b, w));
    return distance / static_cast<double>(windows);
}

TEST(SoundBank, EveryRoleIsAFinishedSound) {
    struct Case {
        SoundRole role;
        const char* name;
        double min_seconds, max_seconds;
        bool loops;
    };
    const Case cases[] = {
        {SoundRole::shot, "shot", 0.05, 0.3, false},
        {SoundRole::explosion, "explosion", 0.5, 1.5, false},
        {SoundRole::coin, "coin", 0.15, 0.6, false},
        {SoundRole::laser_hum, "laser hum", 0.5, 2.0, true},
        {SoundRole::hurt, "hurt", 0.1, 0.4, false},
        {SoundRole::death, "death", 0.6, 2.0, false},
        {SoundRole::revive, "revive", 0.4, 1.2, false},
        {SoundRole::interaction, "interaction", 0.03, 0.2, false},
        {SoundRole::error, "error", 0.15, 0.5, false},
        {SoundRole::dash, "dash", 0.1, 0.4, false},
        {SoundRole::jar_break, "jar break", 0.1, 0.5, false},
        {SoundRole::crate_break, "crate break", 0.1, 0.5, false},
        {SoundRole::door, "door", 0.4, 1.0, false},
        {SoundRole::raven, "raven", 0.4, 1.0, false},
        {SoundRole::arrow_shot, "arrow shot", 0.08, 0.3, false},
        {SoundRole::bubble, "bubble", 0.1, 0.4, false},
        {SoundRole::electricity, "electricity", 0.2, 0.6, false},
        {SoundRole::rubber_duck, "rubber duck", 0.1, 0.4, false},
        {SoundRole::duck, "duck", 0.25, 0.6, false},
        {SoundRole::drop, "drop", 0.15, 0.5, false},
        {SoundRole::spin, "spin", 0.2, 0.6, false},
        {SoundRole::chicken, "chicken", 0.3, 0.7, false},
        {SoundRole::paper, "paper", 0.2, 0.6, false},
        {SoundRole::divine, "divine", 0.8, 1.6, false},
        {SoundRole::slash, "slash", 0.1, 0.4, false},
    };
    // A role added to ALL_SOUND_ROLES without a row here fails before any sound is made. Only the
    // number of rows is compared, not which roles they hold.
    ASSERT_EQ(std::size(cases), std::size(ALL_SOUND_ROLES));
    SoundBank bank;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = bank.get(c.role);
        ASSERT_TRUE(stream);
        EXPECT_EQ(bank.get(c.role), stream);  // made once
        EXPECT_EQ(stream->channels(), 1);
        EXPECT_EQ(stream->sample_rate(), 48000);
        EXPECT_EQ(stream->is_looping(), c.loops);
        EXPECT_GE(stream->get_length(), c.min_seconds);
        EXPECT_LE(stream->get_length(), c.max_seconds);
        float peak = 0.0f;
        for (float sample : stream->samples()) {
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::fabs(sample));
        }
        // The stream must reach the level its recipe names, neither louder nor quieter, however
        // many layers were summed.
        EXPECT_NEAR(peak, sound_recipe(c.role).peak, 1e-4);
        if (!c.loops) {
            // One-shots fade out instead of stopping on a click.
            EXPECT_LT(std::fabs(stream->samples().back()), 0.02f);
        }
    }
}

// Every pair of roles must be told apart: not one sound reused under two names.
TEST(SoundBank, EveryRoleSoundsAndNoTwoRolesSoundAlike) {
    SoundBank bank;
    for (SoundRole a : ALL_SOUND_ROLES) {
        const auto& first = bank.get(a)->samples();
        double loudness = 0.0;
        for (float sample : first) loudness += std::fabs(sample);
        EXPECT_GT(loudness / static_cast<double>(first.size()), 0.01) << static_cast<int>(a);
        for (SoundRole b : ALL_SOUND_ROLES) {
            // Takes each pair once and skips a role against itself, using the numeric order of the
            // roles.
            if (a >= b) continue;
            SCOPED_TRACE(::testing::Message() << static_cast<int>(a) << " and " << static_cast<int>(b));
            const auto& second = bank.get(b)->samples();
            // Sample by sample only the overlap can be compared; a longer tail enters through the
            // two distances below.
            size_t common = std::min(first.size(), second.size());
            double difference = 0.0;
            for (size_t i = 0; i < common; ++i) difference += std::fabs(first[i] - second[i]);
            EXPECT_GT(difference / static_cast<double>(common), 0.02);
            // Waves that merely shift in phase are not another sound: their loudness over time
            // or their brightness over time must differ.
            double shape = envelope_distance(first, second);
            double colour = brightness_distance(first, second);
            // One measure is enough: two sounds may swell and fade alike and still differ in
            // brightness.
            EXPECT_TRUE(shape > 0.01 || colour > 0.01) << shape << " " << colour;
        }
    }
}

TEST(SoundBank, TheBeamHumLoopsWithoutASeam) {
    // Rendered straight from the recipe, without the bank. When looping, the last sample is
    // followed by the first, so that jump may be no larger than the largest one within the sound.
    auto samples = Synth().render(sound_recipe(SoundRole::laser_hum));
    float seam = std::fabs(samples.front() - samples.back());
    EXPECT_LE(seam, largest_step(samples));
}

TEST(SoundBank, TheShotFallsInPitch) {
    auto samples = Synth().render(sound_recipe(SoundRole::shot));
    // The last part takes the remainder: 1000 samples give a first part of 333 and a last part of
    // 334.
    size_t third = samples.size() / 3;
    EXPECT_GT(sign_changes(samples, 0, third), 2 * sign_changes(samples, 2 * third, samples.size()));
}

TEST(Synth, OscillatorPitchGlideAndFilter) {
    Synth synth;
    SynthLayer tone;
    tone.waveform = Waveform::square;
    tone.start_frequency = tone.end_frequency = 1000.0;
    // 0.1 s at 48000 frames a second fills the 4800 samples exactly. At 1000 Hz that is 100
    // cycles, hence about 200 sign changes.
    tone.duration = 0.1;
    tone.envelope = {0.0, 1.0, 1.0, 0.0};
    std::vector<float> plain(4800);
    synth.add_layer(tone, plain, 0);
    EXPECT_NEAR(sign_changes(plain, 0, plain.size()), 200, 2);

    // An octave up through the frequency scale.
    std::vector<float> octave(4800);
    synth.add_layer(tone, octave, 0, 1.0f, 2.0);
    EXPECT_NEAR(sign_changes(octave, 0, octave.size()), 400, 2);

    // A low-pass well under the tone leaves a fraction of its energy.
    SynthLayer dark = tone;
    dark.filter = FilterType::lowpass;
    dark.filter_start = dark.filter_end = 200.0;
    std::vector<float> filtered(4800);
    synth.add_layer(dark, filtered, 0);
    // Energy grows with the square of the amplitude, so less than a tenth of it means the level
    // fell to under about a third.
    auto energy = [](const std::vector<float>& s) {
        double sum = 0.0;
        for (float x : s) sum += x * x;
        return sum;
    };
    EXPECT_LT(energy(filtered), 0.1 * energy(plain));
}

TEST(Synth, WrappedTailsRingIntoTheStart) {
    Synth synth;
    SynthLayer tone;
    tone.duration = 0.02;  // 960 frames from frame 600 of 1200: the last 360 wrap
    tone.envelope = {0.0, 1.0, 1.0, 0.0};
    std::vector<float> cut(1200), wrapped(1200);
    synth.add_layer(tone, cut, 600);
    synth.add_layer(tone, wrapped, 600, 1.0f, 1.0, -1.0, true);
    // Frame 100 is among the first 360, which only a wrapped tail can reach.
    EXPECT_EQ(cut[100], 0.0f);
    EXPECT_NE(wrapped[100], 0.0f);
    // Frame 900 is in the part both renders share, which wrapping must leave alone.
    EXPECT_EQ(cut[900], wrapped[900]);
}

}  // namespace
}  // namespace qv
