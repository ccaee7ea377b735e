#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "content/music/song.hpp"

namespace qv {

class AudioStream;

// Renders songs into looping stereo streams, and reads the short note lines themes are written in.
class Sequencer {
public:
    static std::shared_ptr<const AudioStream> render(const Song& song, int sample_rate = 48000);
    // Interleaved stereo, exactly the song's length.
    static std::vector<float> render_samples(const Song& song, int sample_rate = 48000);

    // A line of space-separated steps, each `step_beats` long, from `start_beat`: a note ("A4",
    // "C#3", "Bb2"), "x" (a hit, for drums), "." (the previous note goes on), "-" (rest); "|" marks
    // bars for the reader only. Returns the beat after the line; a token that is none of these
    // fails in debug builds and is read as a rest.
    static double add_line(SongPart& part, std::string_view line, double start_beat, double step_beats,
                           float velocity = 1.0f);
    static void add_chord(SongPart& part, double beat, double beats, std::initializer_list<std::string_view> notes,
                          float velocity = 1.0f);

    // -1 for what is not a note name.
    static int parse_note(std::string_view name);
    static double note_frequency(int note);
};

}  // namespace qv
