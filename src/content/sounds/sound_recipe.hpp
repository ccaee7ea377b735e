#pragma once

#include <vector>

#include "content/sounds/synth_layer.hpp"

namespace qv {

// A sound as layers mixed together, brought to a common peak. A looping recipe repeats every
// `loop_length` seconds without a seam: its layers must fit whole periods into that length.
struct SoundRecipe {
    std::vector<SynthLayer> layers;
    double peak = 0.9;
    bool loop = false;
    double loop_length = 1.0;
};

}  // namespace qv
