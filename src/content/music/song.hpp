#pragma once

#include <vector>

#include "content/music/instrument.hpp"

namespace qv {

struct SongNote {
    double beat = 0.0;
    double beats = 1.0;
    int note = 69;  // MIDI numbering: 69 is A4 (440 Hz)
    float velocity = 1.0f;
};

struct SongPart {
    Instrument instrument;
    std::vector<SongNote> notes;
};

// A looping theme: parts over a fixed number of beats; what rings past the end sounds at the start.
struct Song {
    double bpm = 120.0;
    double beats = 16.0;
    std::vector<SongPart> parts;
    double peak = 0.8;
};

}  // namespace qv
