/*
 * Builds songs from short text scores. A theme function fills a Score with chords, figures and
 * patterns, and compose turns it into a Song with a separate SongPart for each voice. The number
 * of chords sets the length, since a chord lasts one bar of four beats, and the bass, melody and
 * drum texts must fill exactly that time. Asserts check this where they are compiled in, so a text
 * that is one token short stops there instead of slipping against the other parts.
 */
#include "content/music/themes.hpp"

#include <array>
#include <cassert>
#include <string_view>
#include <vector>

#include "content/music/instrument_kit.hpp"
#include "content/music/sequencer.hpp"

namespace qv {
namespace {

// Times are counted in beats of a quarter note, so a bar holds 4 quarters, 8 eighths or 16
// sixteenths. All these steps are exact in binary, which lets the asserts below compare sums with
// ==.
constexpr double BEATS_PER_BAR = 4.0;
constexpr double EIGHTH = 0.5;
constexpr double QUARTER = 1.0;
constexpr double SIXTEENTH = 0.25;

using Chord = std::array<std::string_view, 3>;

// A theme as a chord a bar, a bass figure on the chord's root, a melody and a drum bar. The bass
// figure has a token per eighth: "r" the root, "o" its octave, "f" its fifth, "." held, "-" rest.
struct Score {
    double bpm = 120.0;
    std::vector<Chord> chords;
    Instrument pad;
    Instrument bass;
    // The texts are views, not copies, so they must outlive the Score. The string literals used
    // below do.
    std::string_view bass_figure;
    Instrument lead;
    std::string_view melody;
    // The length of one melody token in beats: EIGHTH needs eight tokens a bar, QUARTER four.
    double melody_step = EIGHTH;
    // Bars are counted from zero. A later start needs a melody shorter by as many bars, because it
    // must still end with the song.
    int melody_from_bar = 0;
    bool arpeggio = false;
    int arpeggio_from_bar = 0;
    std::string_view kick;  // eighths, one bar
    std::string_view snare;
    std::string_view hats;  // sixteenths, one bar
    std::string_view toms;  // eighths, one bar
    // Becomes an unsigned bar index, so it must not be negative. A value at or past the number of
    // chords leaves the song without drums.
    int drums_from_bar = 0;
    double peak = 0.8;
};

void add_bass(SongPart& part, const Score& score) {
    for (size_t bar = 0; bar < score.chords.size(); ++bar) {
        // The first note of a chord is taken as its root, so the order within a chord matters. The
        // bass plays it an octave lower: A3 becomes A2.
        const int root = Sequencer::parse_note(score.chords[bar][0]) - 12;
        double beat = bar * BEATS_PER_BAR;
        // Index of the note that "." lengthens. An index stays valid when the vector grows, where
        // a pointer might not. It starts unset in each bar, so a note can't be held across the bar
        // line and a leading "." is silent.
        size_t sounding = SIZE_MAX;
        for (char token : score.bass_figure) {
            if (token == ' ') continue;
            if (token == '.') {
                // In "r . . . f . . ." the root starts at beat 0 and grows from 0.5 to 2 beats,
                // then the fifth does the same from beat 2.
                if (sounding != SIZE_MAX) part.notes[sounding].beats += EIGHTH;
            } else if (token == '-') {
                // Forgetting the note keeps any "." after a rest silent too.
                sounding = SIZE_MAX;
            } else {
                // Any character not handled above plays the root and takes an eighth, even a "|".
                // A bass figure may therefore hold just its tokens and spaces.
                int note = token == 'o' ? root + 12 : token == 'f' ? root + 7 : root;
                part.notes.push_back(SongNote{beat, EIGHTH, note, token == 'r' ? 1.0f : 0.8f});
                sounding = part.notes.size() - 1;
            }
            beat += EIGHTH;
        }
        assert(beat == (bar + 1) * BEATS_PER_BAR && "a bass figure fills one bar");
    }
}

void add_drum_bars(SongPart& part, std::string_view pattern, double step, const Score& score) {
    // An empty pattern means the drum is not used. The part stays without notes and compose leaves
    // it out.
    if (pattern.empty()) return;
    for (size_t bar = score.drums_from_bar; bar < score.chords.size(); ++bar) {
        // The pattern is laid down afresh at each bar's start. The end is read by the assert
        // alone, hence maybe_unused for builds that drop asserts.
        [[maybe_unused]] double end = Sequencer::add_line(part, pattern, bar * BEATS_PER_BAR, step);
        assert(end == (bar + 1) * BEATS_PER_BAR && "a drum pattern fills one bar");
    }
}

Song compose(const Score& score) {
    Song song;
    song.bpm = score.bpm;
    // Eight chords make 32 beats, about 22.9 seconds at 84 bpm.
    song.beats = static_cast<double>(score.chords.size()) * BEATS_PER_BAR;
    song.peak = score.peak;

    SongPart pad{score.pad, {}};
    SongPart arpeggio{square_arpeggio(), {}};
    // Indices into the four tones below, one per sixteenth of the bar. The six-step wave 0 1 2 3 2
    // 1 does not divide sixteen, so after two rounds the last four steps are 0 1 2 1, which leads
    // back to the 0 of the next bar.
    static constexpr int ARPEGGIO[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 1};
    for (size_t bar = 0; bar < score.chords.size(); ++bar) {
        const Chord& chord = score.chords[bar];
        const double start = bar * BEATS_PER_BAR;
        Sequencer::add_chord(pad, start, BEATS_PER_BAR, {chord[0], chord[1], chord[2]});
        // Skips the arpeggio alone: the pad's chord must be added before this line, or bars
        // without an arpeggio would lose it.
        if (!score.arpeggio || static_cast<int>(bar) < score.arpeggio_from_bar) continue;
        // The arpeggio plays two octaves above the pad, and its fourth tone is the root once more
        // an octave higher: E3 G3 B3 becomes E5 G5 B5 E6.
        const int root = Sequencer::parse_note(chord[0]) + 24;
        const int tones[] = {root, Sequencer::parse_note(chord[1]) + 24, Sequencer::parse_note(chord[2]) + 24,
                             root + 12};
        for (int step = 0; step < 16; ++step) {
            arpeggio.notes.push_back(
                SongNote{start + step * SIXTEENTH, SIXTEENTH, tones[ARPEGGIO[step]], step % 4 == 0 ? 1.0f : 0.7f});
        }
    }
    // push_back copies the part, so all its notes must be in by now. Notes added to the local part
    // later would not reach the song.
    song.parts.push_back(pad);
    if (!arpeggio.notes.empty()) song.parts.push_back(arpeggio);

    SongPart bass{score.bass, {}};
    add_bass(bass, score);
    song.parts.push_back(bass);

    SongPart lead{score.lead, {}};
    // Unlike the bass and drums, the melody is one line through the whole song. At eighths, eight
    // bars take 64 tokens counting holds and rests.
    [[maybe_unused]] double melody_end =
        Sequencer::add_line(lead, score.melody, score.melody_from_bar * BEATS_PER_BAR, score.melody_step);
    assert(melody_end == song.beats && "a melody ends with the song");
    song.parts.push_back(lead);

    SongPart kick{kick_drum(), {}};
    SongPart snare{snare_drum(), {}};
    SongPart hats{hi_hat(), {}};
    SongPart toms{low_tom(), {}};
    add_drum_bars(kick, score.kick, EIGHTH, score);
    add_drum_bars(snare, score.snare, EIGHTH, score);
    add_drum_bars(hats, score.hats, SIXTEENTH, score);
    add_drum_bars(toms, score.toms, EIGHTH, score);
    // Pointers avoid copying the parts into the list. Drums without notes are dropped here, while
    // pad, bass and lead are added regardless.
    for (SongPart* part : {&kick, &snare, &hats, &toms}) {
        if (!part->notes.empty()) song.parts.push_back(*part);
    }
    return song;
}

}  // namespace

// A slow hall in A minor: glass pad, bells and a round bass, no drums.
Song title_theme() {
    Score score;
    score.bpm = 84.0;
    score.chords = {{"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"C3", "E3", "G3"}, {"G3", "B3", "D4"},
                    {"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"D3", "F3", "A3"}, {"E3", "G#3", "B3"}};
    score.pad = glass_pad();
    score.bass = sine_bass();
    score.bass_figure = "r . . . f . . .";
    score.lead = bell();
    score.melody =
        "E5 . C5 . | A4 . B4 C5 | G4 . . E4 | D4 . G4 . | "
        "E5 . A5 . | G5 F5 E5 C5 | D5 . F5 A4 | B4 . . -";
    // The melody has four tokens a bar, so 32 tokens fill the 32 beats. With the default eighths
    // it would end at beat 16 and trip the assert in compose.
    score.melody_step = QUARTER;
    score.peak = 0.7;
    return compose(score);
}

// A brisk E minor march: square arpeggio, saw lead, snare on two and four.
Song dungeon_theme_2() {
    Score score;
    score.bpm = 132.0;
    score.chords = {{"E3", "G3", "B3"}, {"C3", "E3", "G3"}, {"A2", "C3", "E3"}, {"B2", "D#3", "F#3"},
                    {"E3", "G3", "B3"}, {"C3", "E3", "G3"}, {"D3", "F#3", "A3"}, {"B2", "D#3", "F#3"}};
    score.pad = saw_pad();
    score.bass = saw_bass();
    score.bass_figure = "r r o r r f o r";
    score.lead = saw_lead();
    score.melody =
        "E5 . B4 . E5 F#5 G5 . | E5 . . - C5 . E5 . | A4 . C5 . E5 . D5 C5 | B4 . . . D#5 . F#5 . | "
        "G5 . F#5 E5 B4 . E5 . | C5 . E5 . G5 . A5 . | F#5 . D5 . A4 . D5 . | D#5 . . . B4 . . -";
    score.arpeggio = true;
    score.kick = "x - - - x - - -";
    // Tokens 2 and 6, counted from zero, fall 1.0 and 3.0 beats into the bar, which are its second
    // and fourth beats.
    score.snare = "- - x - - - x -";
    score.hats = "x - x x x - x x x - x x x - x x";
    return compose(score);
}

// A heavy G minor stomp at half time: low toms, a long saw line over an octave bass.
Song dungeon_theme_3() {
    Score score;
    score.bpm = 108.0;
    score.chords = {{"G3", "Bb3", "D4"}, {"Eb3", "G3", "Bb3"}, {"Bb2", "D3", "F3"}, {"F3", "A3", "C4"},
                    {"G3", "Bb3", "D4"}, {"Eb3", "G3", "Bb3"}, {"C3", "Eb3", "G3"}, {"D3", "F#3", "A3"}};
    score.pad = saw_pad();
    score.bass = saw_bass();
    score.bass_figure = "r . o - r r o -";
    score.lead = triangle_lead();
    score.melody =
        "G4 . . . D5 . . . | Eb5 . D5 . Bb4 . G4 . | F4 . . . Bb4 . D5 . | C5 . . . A4 . . - | "
        "G4 . Bb4 . D5 . G5 . | F5 . Eb5 . D5 . Bb4 . | C5 . Eb5 . G5 . Eb5 . | F#5 . . . D5 . . -";
    score.kick = "x - - x - - x -";
    // The single hit at token 4, two beats into the bar, gives the half-time feel at an unchanged
    // bpm.
    score.snare = "- - - - x - - -";
    score.hats = "x - - - x - - - x - - - x - x -";
    score.toms = "- - x - - x - x";
    return compose(score);
}

// A fast C minor chase with a flat second: four on the floor, running sixteenths.
Song boss_theme_1() {
    Score score;
    score.bpm = 150.0;
    // A chord that lasts two bars is written twice, since one entry is one bar for the pad, bass
    // and arpeggio alike.
    score.chords = {{"C3", "Eb3", "G3"}, {"C3", "Eb3", "G3"}, {"Ab2", "C3", "Eb3"}, {"Bb2", "D3", "F3"},
                    {"C3", "Eb3", "G3"}, {"C3", "Eb3", "G3"}, {"Db3", "F3", "Ab3"}, {"G2", "B2", "D3"}};
    score.pad = saw_pad();
    score.bass = saw_bass();
    score.bass_figure = "r o r o r o f o";
    score.lead = saw_lead();
    score.melody =
        "C5 . Eb5 . G5 . Eb5 C5 | D5 . Eb5 . F5 . G5 . | Ab5 . G5 . Eb5 . C5 . | Bb4 . D5 . F5 . . - | "
        "C6 . . G5 Eb5 . C5 . | G5 . F5 Eb5 D5 . C5 . | Db5 . F5 . Ab5 . F5 . | D5 . B4 . G4 . . -";
    score.arpeggio = true;
    score.kick = "x - x - x - x -";
    score.snare = "- - x - - - x x";
    score.hats = "x x x x x x x x x x x x x x x x";
    score.peak = 0.85;
    return compose(score);
}

// F sharp minor with a rising bass and tom fills: the second boss fight.
Song boss_theme_2() {
    Score score;
    score.bpm = 140.0;
    score.chords = {{"F#3", "A3", "C#4"}, {"D3", "F#3", "A3"}, {"E3", "G#3", "B3"}, {"C#3", "E#3", "G#3"},
                    {"F#3", "A3", "C#4"}, {"B2", "D3", "F#3"}, {"D3", "F#3", "A3"}, {"C#3", "E#3", "G#3"}};
    score.pad = saw_pad();
    score.bass = saw_bass();
    score.bass_figure = "r r f r o r f o";
    score.lead = triangle_lead();
    score.melody =
        "F#5 . . C#5 A4 . C#5 . | D5 . F#5 . A5 . F#5 . | E5 . . B4 G#4 . B4 . | C#5 . . . E#5 . G#5 . | "
        "A5 . G#5 F#5 C#5 . F#5 . | D5 . F#5 . B5 . A5 . | F#5 . E5 D5 A4 . D5 . | E#5 . . . C#5 . . -";
    score.kick = "x - - x x - - -";
    score.snare = "- - x - - - x -";
    score.hats = "x - x - x - x - x - x - x x x x";
    // Fills at 2.5 and 3.5 beats, between the hats' sixteenths on the beat.
    score.toms = "- - - - - x - x";
    score.peak = 0.85;
    return compose(score);
}

// The last fight: B minor at full speed, every voice at once, an octave-jumping bass.
Song final_boss_theme() {
    Score score;
    score.bpm = 160.0;
    // Sixteen chords make 64 beats, 24 seconds at 160 bpm, and call for 128 melody tokens.
    score.chords = {{"B2", "D3", "F#3"}, {"B2", "D3", "F#3"}, {"G2", "B2", "D3"}, {"A2", "C#3", "E3"},
                    {"E3", "G3", "B3"}, {"F#3", "A#3", "C#4"}, {"G2", "B2", "D3"}, {"F#2", "A#2", "C#3"},
                    {"B2", "D3", "F#3"}, {"D3", "F#3", "A3"}, {"G2", "B2", "D3"}, {"A2", "C#3", "E3"},
                    {"E3", "G3", "B3"}, {"C3", "E3", "G3"}, {"C#3", "E3", "G3"}, {"F#2", "A#2", "C#3"}};
    score.pad = saw_pad();
    score.bass = saw_bass();
    score.bass_figure = "r o r o f o r o";
    score.lead = saw_lead();
    score.melody =
        "B4 . D5 . F#5 . B5 . | A5 . F#5 . D5 . F#5 . | G5 . . . D5 . B4 . | C#5 . E5 . A5 . . - | "
        "B5 . . . G5 . E5 . | C#6 . . . A#5 . F#5 . | G5 . F#5 . E5 . D5 . | C#5 . . . F#5 . . - | "
        "B5 . A5 . F#5 . D5 . | F#5 . A5 . D6 . A5 . | B5 . G5 . D5 . G5 . | A5 . . . C#6 . . - | "
        "B5 . G5 . E5 . B4 . | C5 . E5 . G5 . C6 . | A#5 . G5 . E5 . C#5 . | A#4 . C#5 . F#5 . . -";
    score.melody_from_bar = 0;
    score.arpeggio = true;
    // The arpeggio waits for the second half, from beat 32, and drops out again when the song
    // loops.
    score.arpeggio_from_bar = 8;
    score.kick = "x - x - x - x x";
    score.snare = "- - x - - - x -";
    score.hats = "x x x x x x x x x x x x x x x x";
    score.toms = "- - - - - - x x";
    score.peak = 0.85;
    return compose(score);
}

// A slow F minor farewell: glass pad and a lone triangle voice over a held bass.
Song ending_theme() {
    Score score;
    score.bpm = 70.0;
    score.chords = {{"F3", "Ab3", "C4"}, {"Db3", "F3", "Ab3"}, {"Ab3", "C4", "Eb4"}, {"Eb3", "G3", "Bb3"},
                    {"F3", "Ab3", "C4"}, {"Bb2", "Db3", "F3"}, {"Db3", "F3", "Ab3"}, {"C3", "E3", "G3"}};
    score.pad = glass_pad();
    score.bass = sine_bass();
    // One note of 0.5 beats lengthened seven times fills the bar's 4 beats. The next bar strikes
    // its own root.
    score.bass_figure = "r . . . . . . .";
    score.lead = triangle_lead();
    score.melody =
        "C5 . Ab4 . | F4 . . . | Eb5 . C5 Ab4 | G4 . . . | "
        "Ab4 . C5 . | F5 . Db5 . | C5 . Bb4 Ab4 | G4 . . -";
    // Quarter steps again. With no drum patterns or arpeggio set, the song ends up with three
    // parts: pad, bass and lead.
    score.melody_step = QUARTER;
    score.peak = 0.65;
    return compose(score);
}

}  // namespace qv
