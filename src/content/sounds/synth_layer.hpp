#pragma once

#include <cstdint>

namespace qv {

enum class Waveform { sine, square, saw, triangle, noise };
enum class FilterType { none, lowpass, highpass, bandpass };

// Attack to full, fall toward the sustain level (a time constant), fade out over the release.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.02;
};

// One oscillator voice of a sound: a waveform whose pitch glides from start to end, shaped by an
// envelope and a filter whose cutoff glides too. Noise holds each random value for one period of
// its frequency, so a lower frequency sounds coarser.
struct SynthLayer {
    Waveform waveform = Waveform::sine;
    double start_frequency = 440.0;
    double end_frequency = 440.0;
    double sweep_curve = 1.0;  // below 1 the glide happens early, above 1 late
    double duty = 0.5;         // square waves
    double gain = 1.0;
    double start = 0.0;  // seconds into the sound
    double duration = 0.2;
    Envelope envelope;
    FilterType filter = FilterType::none;
    double filter_start = 2000.0;
    double filter_end = 2000.0;
    double resonance = 0.7;  // 0.5 flat, higher rings
    double vibrato_semitones = 0.0;
    double vibrato_rate = 0.0;
    double tremolo_depth = 0.0;  // 0 to 1
    double tremolo_rate = 0.0;
    uint64_t seed = 1;
};

}  // namespace qv
