/*
 * Translates the text notation of themes into SongNotes and hands songs to ThemeRender. add_line()
 * splits a line into tokens, turns names into note numbers with parse_note() and appends to the
 * part, keeping time in beats; add_chord() does the same for notes that start together.
 * note_frequency() is the later step from number to Hz. No state is kept between calls.
 */
#include "content/music/sequencer.hpp"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "content/music/theme_render.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {
namespace {

// Unpitched instruments ignore the number; on a pitched one an "x" would sound as C4.
constexpr int HIT_NOTE = 60;

std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (end > at) tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

}  // namespace

int Sequencer::parse_note(std::string_view name) {
    if (name.size() < 2) return -1;
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = SEMITONES[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // The length test comes first, so for "A#" the missing octave digit is never read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return -1;
    int octave = name[at] - '0';
    // A4 gives 5 * 12 + 9 = 69 and Bb2 gives 3 * 12 + 10 = 46. The lowest result is 11, for Cb0,
    // so -1 is free to mean failure.
    return (octave + 1) * 12 + semitone;
}

double Sequencer::note_frequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

double Sequencer::add_line(SongPart& part, std::string_view line, double start_beat, double step_beats,
                           float velocity) {
    double beat = start_beat;
    size_t sounding = SIZE_MAX;  // an index: the vector grows under us
    for (std::string_view token : split(line)) {
        if (token == "|") continue;
        if (token == ".") {
            // With half-beat steps from beat 16, "D5 . . A4" makes a D5 at 16 lasting 1.5 beats
            // and an A4 at 17.5. A dot after a rest or at the start of a line only passes time, as
            // nothing is sounding.
            if (sounding != SIZE_MAX) part.notes[sounding].beats += step_beats;
        } else if (token == "-") {
            sounding = SIZE_MAX;
        } else {
            int note = token == "x" ? HIT_NOTE : parse_note(token);
            assert(note >= 0 && "not a note");
            if (note >= 0) {
                part.notes.push_back(SongNote{beat, step_beats, note, velocity});
                sounding = part.notes.size() - 1;
            } else {
                sounding = SIZE_MAX;
            }
        }
        beat += step_beats;
    }
    return beat;
}

void Sequencer::add_chord(SongPart& part, double beat, double beats, std::initializer_list<std::string_view> notes,
                          float velocity) {
    for (std::string_view name : notes) {
        int note = parse_note(name);
        assert(note >= 0 && "not a note");
        if (note >= 0) part.notes.push_back(SongNote{beat, beats, note, velocity});
    }
}

std::vector<float> Sequencer::render_samples(const Song& song, int sample_rate) {
    return ThemeRender(song, sample_rate).take_samples();
}

std::shared_ptr<const AudioStream> Sequencer::render(const Song& song, int sample_rate) {
    return std::make_shared<const AudioStream>(render_samples(song, sample_rate), 2, sample_rate, true);
}

}  // namespace qv
