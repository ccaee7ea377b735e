#include "content/music/dungeon_theme.hpp"

#include <array>
#include <string_view>

#include "content/music/sequencer.hpp"

namespace qv {
namespace {

constexpr double BPM = 120.0;
constexpr int BARS = 12;
constexpr double BEATS_PER_BAR = 4.0;
constexpr double EIGHTH = 0.5;
constexpr double SIXTEENTH = 0.25;
constexpr int INTRO_BARS = 4;

// D minor: Dm Dm Bb C | Dm Dm Gm A | Bb C Dm A, in the pad's voicing.
constexpr std::array<std::array<std::string_view, 3>, BARS> CHORDS = {{
    {"D3", "F3", "A3"}, {"D3", "F3", "A3"}, {"Bb2", "D3", "F3"}, {"C3", "E3", "G3"},
    {"D3", "F3", "A3"}, {"D3", "F3", "A3"}, {"G2", "Bb2", "D3"}, {"A2", "C#3", "E3"},
    {"Bb2", "D3", "F3"}, {"C3", "E3", "G3"}, {"D3", "F3", "A3"}, {"A2", "C#3", "E3"},
}};

constexpr std::string_view BASS =
    "D2 D2 D3 D2 A2 D2 D3 C3 | D2 D2 D3 D2 A2 D2 F2 E2 | Bb1 Bb1 Bb2 Bb1 F2 Bb1 Bb2 A2 | C2 C2 C3 C2 G2 C2 C3 E2 | "
    "D2 D2 D3 D2 A2 D2 D3 C3 | D2 D2 D3 D2 A2 D2 F2 E2 | G1 G1 G2 G1 D2 G1 G2 F2 | A1 A1 A2 A1 E2 A1 C#2 E2 | "
    "Bb1 Bb1 Bb2 Bb1 F2 Bb1 Bb2 A2 | C2 C2 C3 C2 G2 C2 C3 E2 | D2 D2 D3 D2 A2 D2 D3 C3 | A1 A1 A2 A1 E2 A1 C#2 E2";

// Enters after the intro.
constexpr std::string_view MELODY =
    "D5 . . A4 F5 . E5 D5 | C5 . D5 . A4 . . - | Bb4 . D5 . G5 . F5 E5 | E5 . . C#5 A4 . . - | "
    "F5 . D5 . Bb4 . C5 D5 | E5 . C5 . G4 . E5 F5 | D5 . . . A4 . F5 E5 | C#5 . . . E5 . . -";

constexpr std::string_view KICK_INTRO = "x - - - x - - -";
constexpr std::string_view KICK = "x - - - x - x -";
constexpr std::string_view SNARE = "- - x - - - x -";
constexpr std::string_view HATS = "x x x x x x x x";
// Up and down the chord and its octave, sixteen steps a bar.
constexpr int ARPEGGIO[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 1};

SynthLayer voice(Waveform waveform, double ratio, double gain, Envelope envelope) {
    SynthLayer layer;
    layer.waveform = waveform;
    layer.start_frequency = ratio;
    layer.end_frequency = ratio;
    layer.gain = gain;
    layer.envelope = envelope;
    return layer;
}

SynthLayer lowpass(SynthLayer layer, double from, double to, double resonance = 0.7) {
    layer.filter = FilterType::lowpass;
    layer.filter_start = from;
    layer.filter_end = to;
    layer.resonance = resonance;
    return layer;
}

Instrument bass() {
    SynthLayer saw = lowpass(voice(Waveform::saw, 1.0, 1.0, {0.004, 0.25, 0.4, 0.04}), 700.0, 300.0, 1.2);
    SynthLayer sub = lowpass(voice(Waveform::square, 0.5, 0.3, {0.004, 0.25, 0.5, 0.04}), 300.0, 300.0);
    return {{saw, sub}, true, 0.5f, 0.0f};
}

Instrument pad() {
    Envelope swell{0.35, 1.0, 0.7, 0.6};
    return {{lowpass(voice(Waveform::saw, 1.0, 0.5, swell), 1400.0, 1000.0, 0.6),
             lowpass(voice(Waveform::saw, 1.006, 0.5, swell), 1400.0, 1000.0, 0.6)},
            true, 0.22f, -0.1f};
}

Instrument arpeggio() {
    SynthLayer pluck = lowpass(voice(Waveform::square, 1.0, 1.0, {0.002, 0.08, 0.0, 0.03}), 3000.0, 1500.0);
    pluck.duty = 0.25;
    return {{pluck}, true, 0.16f, 0.35f};
}

Instrument lead() {
    SynthLayer body = voice(Waveform::triangle, 1.0, 1.0, {0.01, 0.3, 0.6, 0.08});
    body.vibrato_semitones = 0.15;
    body.vibrato_rate = 5.5;
    SynthLayer edge = lowpass(voice(Waveform::square, 1.0, 0.15, {0.01, 0.3, 0.6, 0.08}), 2500.0, 2500.0);
    return {{body, edge}, true, 0.35f, -0.15f};
}

Instrument kick() {
    SynthLayer thump = voice(Waveform::sine, 150.0, 1.0, {0.001, 0.09, 0.0, 0.03});
    thump.end_frequency = 42.0;
    thump.sweep_curve = 0.4;
    thump.duration = 0.3;
    SynthLayer click = voice(Waveform::noise, 12000.0, 0.3, {0.0005, 0.004, 0.0, 0.002});
    click.duration = 0.01;
    return {{thump, click}, false, 0.8f, 0.0f};
}

Instrument snare() {
    SynthLayer rattle = voice(Waveform::noise, 9000.0, 0.8, {0.001, 0.05, 0.0, 0.03});
    rattle.filter = FilterType::highpass;
    rattle.filter_start = rattle.filter_end = 1000.0;
    rattle.duration = 0.18;
    rattle.seed = 3;
    SynthLayer tone = voice(Waveform::triangle, 190.0, 0.5, {0.001, 0.04, 0.0, 0.02});
    tone.end_frequency = 160.0;
    tone.duration = 0.1;
    return {{rattle, tone}, false, 0.45f, 0.05f};
}

Instrument hats() {
    SynthLayer tick = voice(Waveform::noise, 24000.0, 1.0, {0.0005, 0.015, 0.0, 0.01});
    tick.filter = FilterType::highpass;
    tick.filter_start = tick.filter_end = 7000.0;
    tick.duration = 0.05;
    tick.seed = 9;
    return {{tick}, false, 0.15f, 0.2f};
}

}  // namespace

Song dungeon_theme() {
    Song song;
    song.bpm = BPM;
    song.beats = BARS * BEATS_PER_BAR;

    SongPart bass_part{bass(), {}};
    Sequencer::add_line(bass_part, BASS, 0.0, EIGHTH);

    SongPart pad_part{pad(), {}};
    SongPart arpeggio_part{arpeggio(), {}};
    for (int bar = 0; bar < BARS; ++bar) {
        const auto& chord = CHORDS[bar];
        double start = bar * BEATS_PER_BAR;
        Sequencer::add_chord(pad_part, start, BEATS_PER_BAR, {chord[0], chord[1], chord[2]});
        if (bar < INTRO_BARS) continue;
        const int root = Sequencer::parse_note(chord[0]) + 24;
        const int tones[] = {root, Sequencer::parse_note(chord[1]) + 24, Sequencer::parse_note(chord[2]) + 24, root + 12};
        for (int step = 0; step < 16; ++step) {
            float accent = step % 4 == 0 ? 1.0f : 0.7f;
            arpeggio_part.notes.push_back(SongNote{start + step * SIXTEENTH, SIXTEENTH, tones[ARPEGGIO[step]], accent});
        }
    }

    SongPart lead_part{lead(), {}};
    Sequencer::add_line(lead_part, MELODY, INTRO_BARS * BEATS_PER_BAR, EIGHTH);

    SongPart kick_part{kick(), {}};
    SongPart snare_part{snare(), {}};
    SongPart hat_part{hats(), {}};
    for (int bar = 0; bar < BARS; ++bar) {
        double start = bar * BEATS_PER_BAR;
        bool intro = bar < INTRO_BARS;
        Sequencer::add_line(kick_part, intro ? KICK_INTRO : KICK, start, EIGHTH);
        if (!intro) Sequencer::add_line(snare_part, SNARE, start, EIGHTH);
        Sequencer::add_line(hat_part, HATS, start, EIGHTH, intro ? 0.6f : 1.0f);
    }

    song.parts = {bass_part, pad_part, arpeggio_part, lead_part, kick_part, snare_part, hat_part};
    return song;
}

}  // namespace qv
