#pragma once

#include <vector>

#include "content/sounds/synth_layer.hpp"

namespace qv {

// How a part of a song sounds. Pitched instruments read their layers' frequencies as multiples
// of the note's (1 is the note itself) and hold for the note's length plus their release;
// unpitched ones (drums) play their layers as written on every hit.
struct Instrument {
    std::vector<SynthLayer> layers;
    bool pitched = true;
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left, 1 right
};

}  // namespace qv
