/*
 * Builds a twelve-bar loop as seven parts, each an instrument with a list of timed notes. Bass and
 * melody are long text lines placed by one add_line() call each, while pad, arpeggio and drums are
 * laid down bar by bar. The first four bars leave out arpeggio, lead and snare. Positions are
 * beats from the start of the song, so the text lines have to fill exactly the bars they are meant
 * for.
 */
#include "content/music/dungeon_theme.hpp"

#include <array>
#include <string_view>

#include "content/music/instrument_kit.hpp"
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

// Eight steps a bar at half a beat each, so twelve bars fill 48 beats. A missing step would pull
// every later note forward, because the bar signs take no time.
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
// Steps 2 and 6 fall on the second and fourth beat of the bar.
constexpr std::string_view SNARE = "- - x - - - x -";
constexpr std::string_view HATS = "x x x x x x x x";
// Up and down the chord and its octave, sixteen steps a bar.
constexpr int ARPEGGIO[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 1};

}  // namespace

Song dungeon_theme() {
    Song song;
    song.bpm = BPM;
    // 48 beats at 120 a minute make a loop of 24 seconds.
    song.beats = BARS * BEATS_PER_BAR;

    SongPart bass_part{saw_bass(), {}};
    Sequencer::add_line(bass_part, BASS, 0.0, EIGHTH);

    SongPart pad_part{saw_pad(), {}};
    SongPart arpeggio_part{square_arpeggio(), {}};
    for (int bar = 0; bar < BARS; ++bar) {
        const auto& chord = CHORDS[bar];
        double start = bar * BEATS_PER_BAR;
        Sequencer::add_chord(pad_part, start, BEATS_PER_BAR, {chord[0], chord[1], chord[2]});
        if (bar < INTRO_BARS) continue;
        // Two octaves above the pad: for D minor, D3 is 50, so the tones are 74, 77, 81 and the
        // upper root 86. The indices 0 to 3 in ARPEGGIO pick from these four.
        const int root = Sequencer::parse_note(chord[0]) + 24;
        const int tones[] = {root, Sequencer::parse_note(chord[1]) + 24, Sequencer::parse_note(chord[2]) + 24, root + 12};
        for (int step = 0; step < 16; ++step) {
            float accent = step % 4 == 0 ? 1.0f : 0.7f;
            arpeggio_part.notes.push_back(SongNote{start + step * SIXTEENTH, SIXTEENTH, tones[ARPEGGIO[step]], accent});
        }
    }

    SongPart lead_part{triangle_lead(), {}};
    // Starts at beat 16; its eight bars of text last 32 beats and so end with the loop at 48.
    Sequencer::add_line(lead_part, MELODY, INTRO_BARS * BEATS_PER_BAR, EIGHTH);

    SongPart kick_part{kick_drum(), {}};
    SongPart snare_part{snare_drum(), {}};
    SongPart hat_part{hi_hat(), {}};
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
