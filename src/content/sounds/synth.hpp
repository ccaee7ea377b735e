#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "content/sounds/sound_recipe.hpp"
#include "content/sounds/synth_layer.hpp"

namespace qv {

class AudioStream;

// Renders layers into mono sample buffers.
class Synth {
public:
    explicit Synth(int sample_rate = 48000) : sample_rate_(sample_rate) {}

    int sample_rate() const { return sample_rate_; }

    // Adds one layer at `frequency_scale` times its own pitch, `duration` seconds long (below 0:
    // the layer's own), from frame `offset`. With `wrap`, what runs past the end continues at the
    // start, so a loop's tails ring into its beginning.
    void add_layer(const SynthLayer& layer, std::vector<float>& out, size_t offset, float gain = 1.0f,
                   double frequency_scale = 1.0, double duration = -1.0, bool wrap = false) const;

    std::vector<float> render(const SoundRecipe& recipe) const;
    std::shared_ptr<const AudioStream> make_stream(const SoundRecipe& recipe) const;

    // Scales the buffer so its loudest sample is `peak` (silence stays silence).
    static void normalize(std::vector<float>& samples, double peak);

private:
    // Renders `frames` samples of the layer; periodic layers start again every `period` frames.
    void render_layer(const SynthLayer& layer, double frequency_scale, double duration, size_t frames,
                      size_t period, std::vector<float>& out) const;

    int sample_rate_;
};

}  // namespace qv
