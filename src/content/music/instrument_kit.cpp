/*
 * Builds the instruments that songs are played with, each a short stack of synth layers plus a
 * pitched flag, a gain and a pan. music_voice() makes a plain layer of steady frequency,
 * with_lowpass() returns a filtered copy of a layer, and the instrument functions set further
 * fields where they need them. Frequencies are multiples of the note's for pitched instruments and
 * plain Hz for drums. Each call builds a fresh value, so changing one result does not touch
 * another.
 */
#include "content/music/instrument_kit.hpp"

namespace qv {

// Start and end get the same value, so the pitch does not sweep unless the caller changes
// end_frequency afterwards, as kick_drum() does.
SynthLayer music_voice(Waveform waveform, double ratio, double gain, Envelope envelope) {
    SynthLayer layer;
    layer.waveform = waveform;
    layer.start_frequency = ratio;
    layer.end_frequency = ratio;
    layer.gain = gain;
    layer.envelope = envelope;
    return layer;
}

SynthLayer with_lowpass(SynthLayer layer, double from, double to, double resonance) {
    layer.filter = FilterType::lowpass;
    layer.filter_start = from;
    layer.filter_end = to;
    layer.resonance = resonance;
    return layer;
}

Instrument saw_bass() {
    SynthLayer saw = with_lowpass(music_voice(Waveform::saw, 1.0, 1.0, {0.004, 0.25, 0.4, 0.04}), 700.0, 300.0, 1.2);
    // Half the note's frequency is an octave down: under a D2 of about 73.4 Hz this layer sounds
    // at 36.7 Hz.
    SynthLayer sub = with_lowpass(music_voice(Waveform::square, 0.5, 0.3, {0.004, 0.25, 0.5, 0.04}), 300.0, 300.0);
    return {{saw, sub}, true, 0.5f, 0.0f};
}

Instrument sine_bass() {
    SynthLayer body = music_voice(Waveform::sine, 1.0, 1.0, {0.01, 0.6, 0.7, 0.15});
    SynthLayer warmth = with_lowpass(music_voice(Waveform::triangle, 2.0, 0.2, {0.01, 0.4, 0.5, 0.15}), 600.0, 600.0);
    return {{body, warmth}, true, 0.55f, 0.0f};
}

Instrument saw_pad() {
    Envelope swell{0.35, 1.0, 0.7, 0.6};
    // The second saw is 0.6 percent sharp, so the two drift in and out of phase: at A3, 220
    // against 221.3 Hz, about 1.3 beats a second.
    return {{with_lowpass(music_voice(Waveform::saw, 1.0, 0.5, swell), 1400.0, 1000.0, 0.6),
             with_lowpass(music_voice(Waveform::saw, 1.006, 0.5, swell), 1400.0, 1000.0, 0.6)},
            true, 0.22f, -0.1f};
}

Instrument glass_pad() {
    Envelope slow{0.8, 2.0, 0.8, 1.2};
    return {{music_voice(Waveform::sine, 1.0, 0.6, slow), music_voice(Waveform::triangle, 2.003, 0.25, slow),
             with_lowpass(music_voice(Waveform::saw, 0.997, 0.2, slow), 900.0, 700.0)},
            true, 0.2f, 0.1f};
}

Instrument square_arpeggio() {
    SynthLayer pluck = with_lowpass(music_voice(Waveform::square, 1.0, 1.0, {0.002, 0.08, 0.0, 0.03}), 3000.0, 1500.0);
    pluck.duty = 0.25;
    return {{pluck}, true, 0.16f, 0.35f};
}

Instrument triangle_lead() {
    SynthLayer body = music_voice(Waveform::triangle, 1.0, 1.0, {0.01, 0.3, 0.6, 0.08});
    body.vibrato_semitones = 0.15;
    body.vibrato_rate = 5.5;
    // Only the body has vibrato; this quiet layer holds its pitch.
    SynthLayer edge = with_lowpass(music_voice(Waveform::square, 1.0, 0.15, {0.01, 0.3, 0.6, 0.08}), 2500.0, 2500.0);
    return {{body, edge}, true, 0.35f, -0.15f};
}

Instrument saw_lead() {
    SynthLayer a = with_lowpass(music_voice(Waveform::saw, 1.0, 0.6, {0.005, 0.2, 0.7, 0.06}), 3200.0, 1800.0, 1.0);
    a.vibrato_semitones = 0.2;
    a.vibrato_rate = 6.0;
    SynthLayer b = with_lowpass(music_voice(Waveform::saw, 1.008, 0.5, {0.005, 0.2, 0.7, 0.06}), 3200.0, 1800.0, 1.0);
    return {{a, b}, true, 0.26f, 0.15f};
}

Instrument bell() {
    // The upper partials are not whole multiples of the note, which gives the metallic ring: for
    // A4 they are 440, about 1214 and 2376 Hz.
    Envelope ring{0.002, 0.5, 0.0, 0.6};
    return {{music_voice(Waveform::sine, 1.0, 1.0, ring), music_voice(Waveform::sine, 2.76, 0.35, {0.002, 0.2, 0.0, 0.3}),
             music_voice(Waveform::sine, 5.4, 0.12, {0.001, 0.08, 0.0, 0.1})},
            true, 0.3f, -0.2f};
}

Instrument kick_drum() {
    // The instrument is unpitched, so the fall from 150 to 42 Hz is the same whatever note is
    // written. duration has to be set as well, since a drum does not take its length from the
    // note.
    SynthLayer thump = music_voice(Waveform::sine, 150.0, 1.0, {0.001, 0.09, 0.0, 0.03});
    thump.end_frequency = 42.0;
    thump.sweep_curve = 0.4;
    thump.duration = 0.3;
    SynthLayer click = music_voice(Waveform::noise, 12000.0, 0.3, {0.0005, 0.004, 0.0, 0.002});
    click.duration = 0.01;
    return {{thump, click}, false, 0.8f, 0.0f};
}

Instrument snare_drum() {
    SynthLayer rattle = music_voice(Waveform::noise, 9000.0, 0.8, {0.001, 0.05, 0.0, 0.03});
    rattle.filter = FilterType::highpass;
    // Equal start and end keep the cutoff still.
    rattle.filter_start = rattle.filter_end = 1000.0;
    rattle.duration = 0.18;
    rattle.seed = 3;
    SynthLayer tone = music_voice(Waveform::triangle, 190.0, 0.5, {0.001, 0.04, 0.0, 0.02});
    tone.end_frequency = 160.0;
    tone.duration = 0.1;
    return {{rattle, tone}, false, 0.45f, 0.05f};
}

Instrument hi_hat() {
    SynthLayer tick = music_voice(Waveform::noise, 24000.0, 1.0, {0.0005, 0.015, 0.0, 0.01});
    tick.filter = FilterType::highpass;
    tick.filter_start = tick.filter_end = 7000.0;
    tick.duration = 0.05;
    tick.seed = 9;
    return {{tick}, false, 0.15f, 0.2f};
}

Instrument low_tom() {
    SynthLayer body = music_voice(Waveform::sine, 110.0, 1.0, {0.001, 0.15, 0.0, 0.05});
    // A falling sine like the kick's, but from 110 to 70 Hz and longer, 0.4 s against 0.3.
    body.end_frequency = 70.0;
    body.sweep_curve = 0.6;
    body.duration = 0.4;
    SynthLayer skin = music_voice(Waveform::noise, 3000.0, 0.15, {0.001, 0.02, 0.0, 0.01});
    skin.filter = FilterType::lowpass;
    skin.filter_start = skin.filter_end = 2500.0;
    skin.duration = 0.05;
    skin.seed = 5;
    return {{body, skin}, false, 0.5f, -0.25f};
}

}  // namespace qv
