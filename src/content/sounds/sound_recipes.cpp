#include "content/sounds/sound_recipes.hpp"

namespace qv {
namespace {

// A held level with no fade, for loops.
constexpr Envelope STEADY{0.0, 1.0, 1.0, 0.0};

SynthLayer layer(Waveform waveform, double from, double to, double duration, Envelope envelope, double gain) {
    SynthLayer result;
    result.waveform = waveform;
    result.start_frequency = from;
    result.end_frequency = to;
    result.duration = duration;
    result.envelope = envelope;
    result.gain = gain;
    return result;
}

SynthLayer filtered(SynthLayer base, FilterType filter, double from, double to, double resonance = 0.7) {
    base.filter = filter;
    base.filter_start = from;
    base.filter_end = to;
    base.resonance = resonance;
    return base;
}

SynthLayer starting_at(SynthLayer base, double start) {
    base.start = start;
    return base;
}

SynthLayer with_tremolo(SynthLayer base, double depth, double rate) {
    base.tremolo_depth = depth;
    base.tremolo_rate = rate;
    return base;
}

// A bright falling zap with a click on top.
SoundRecipe shot() {
    SynthLayer zap = filtered(layer(Waveform::square, 1400.0, 320.0, 0.14, {0.001, 0.05, 0.0, 0.02}, 1.0),
                              FilterType::lowpass, 7000.0, 1800.0, 1.0);
    zap.duty = 0.3;
    zap.sweep_curve = 0.6;
    SynthLayer body = layer(Waveform::sine, 700.0, 160.0, 0.12, {0.001, 0.05, 0.0, 0.02}, 0.6);
    body.sweep_curve = 0.6;
    SynthLayer click = filtered(layer(Waveform::noise, 9000.0, 9000.0, 0.03, {0.0005, 0.01, 0.0, 0.005}, 0.4),
                                FilterType::highpass, 3000.0, 3000.0);
    return {{zap, body, click}};
}

// Coarse noise that darkens as it falls, a deep thump and a long rumble.
SoundRecipe explosion() {
    SynthLayer blast = filtered(layer(Waveform::noise, 2500.0, 180.0, 0.9, {0.002, 0.28, 0.0, 0.1}, 1.0),
                                FilterType::lowpass, 4000.0, 250.0, 0.8);
    blast.sweep_curve = 0.7;
    blast.seed = 7;
    SynthLayer thump = layer(Waveform::sine, 130.0, 38.0, 0.5, {0.002, 0.15, 0.0, 0.05}, 0.9);
    thump.sweep_curve = 0.5;
    SynthLayer crackle = filtered(layer(Waveform::noise, 7000.0, 5000.0, 0.25, {0.001, 0.06, 0.0, 0.05}, 0.35),
                                  FilterType::highpass, 1500.0, 1500.0);
    crackle.seed = 11;
    SynthLayer rumble = starting_at(filtered(layer(Waveform::noise, 300.0, 90.0, 1.0, {0.05, 0.4, 0.0, 0.3}, 0.5),
                                             FilterType::lowpass, 500.0, 150.0),
                                    0.08);
    rumble.seed = 13;
    return {{blast, thump, crackle, rumble}};
}

// Two quick rising notes a fifth apart, with a glint.
SoundRecipe coin() {
    SynthLayer first = layer(Waveform::square, 1318.5, 1318.5, 0.07, {0.001, 1.0, 1.0, 0.005}, 0.7);
    first.duty = 0.25;
    SynthLayer second = starting_at(layer(Waveform::square, 1975.5, 1975.5, 0.3, {0.001, 0.09, 0.0, 0.05}, 0.7), 0.065);
    second.duty = 0.25;
    SynthLayer glint = starting_at(layer(Waveform::sine, 3951.0, 3951.0, 0.2, {0.001, 0.05, 0.0, 0.05}, 0.2), 0.065);
    return {{filtered(first, FilterType::lowpass, 8000.0, 8000.0), filtered(second, FilterType::lowpass, 8000.0, 8000.0),
             glint}};
}

// A one-second loop: two saws a hertz apart beat against each other over a sub tone, with a
// fizz that flutters. Every frequency fits whole periods into the second.
SoundRecipe laser_hum() {
    SynthLayer low = with_tremolo(filtered(layer(Waveform::saw, 110.0, 110.0, 1.0, STEADY, 0.6), FilterType::lowpass,
                                           1200.0, 1200.0, 1.5),
                                  0.2, 6.0);
    SynthLayer beat = filtered(layer(Waveform::saw, 111.0, 111.0, 1.0, STEADY, 0.5), FilterType::lowpass, 900.0, 900.0);
    SynthLayer edge = with_tremolo(filtered(layer(Waveform::square, 220.0, 220.0, 1.0, STEADY, 0.25),
                                            FilterType::lowpass, 1600.0, 1600.0),
                                   0.5, 12.0);
    edge.duty = 0.2;
    SynthLayer fizz = with_tremolo(filtered(layer(Waveform::noise, 6000.0, 6000.0, 1.0, STEADY, 0.12),
                                            FilterType::bandpass, 3000.0, 3000.0),
                                   0.6, 15.0);
    fizz.seed = 5;
    SynthLayer sub = layer(Waveform::sine, 55.0, 55.0, 1.0, STEADY, 0.5);
    SoundRecipe recipe{{low, beat, edge, fizz, sub}};
    recipe.loop = true;
    recipe.loop_length = 1.0;
    recipe.peak = 0.8;
    return recipe;
}

}  // namespace

SoundRecipe sound_recipe(SoundRole role) {
    switch (role) {
        case SoundRole::shot: return shot();
        case SoundRole::explosion: return explosion();
        case SoundRole::coin: return coin();
        case SoundRole::laser_hum: return laser_hum();
    }
    return {};
}

}  // namespace qv
