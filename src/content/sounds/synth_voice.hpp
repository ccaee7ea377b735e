#pragma once

#include <cstddef>
#include <cstdint>

#include "content/sounds/synth_layer.hpp"
#include "engine/core/rng.hpp"

namespace qv {

// One layer being rendered, a piece at a time: the oscillator, envelope and filter keep their
// state between pieces, so any split gives the same samples as one go.
class SynthVoice {
public:
    // `frames` samples of the layer at `frequency_scale` times its pitch, `duration` seconds long;
    // a periodic voice (`period` above 0) starts again every `period` frames.
    SynthVoice(const SynthLayer& layer, int sample_rate, double frequency_scale, double duration, size_t frames,
               size_t period = 0);

    size_t remaining() const { return frames_ - done_; }
    // Writes the next samples, at most `count`; returns how many.
    size_t render(float* out, size_t count);

private:
    SynthLayer layer_;
    double rate_;
    double frequency_scale_;
    double duration_;
    size_t frames_;
    size_t period_;
    double max_cutoff_;
    double damping_;
    double decay_step_;

    Rng noise_;
    float held_ = 0.0f;
    double phase_ = 0.0;
    double low_ = 0.0, band_ = 0.0;
    double increment_ = 0.0, filter_coefficient_ = 0.0, tremolo_ = 1.0;
    double decay_level_ = 1.0;
    size_t local_ = 0;
    size_t done_ = 0;
};

}  // namespace qv
