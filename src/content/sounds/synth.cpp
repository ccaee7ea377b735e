/*
 * Mixes a recipe's layers into one mono buffer, with a SynthVoice producing the samples of each
 * layer. A loop and a one-shot take different paths through render, but both end in normalize, so
 * layer gains matter only relative to each other.
 */
#include "content/sounds/synth.hpp"

#include <algorithm>
#include <cmath>

#include "content/sounds/synth_voice.hpp"
#include "engine/audio/audio_stream.hpp"

namespace qv {

void Synth::render_layer(const SynthLayer& layer, double frequency_scale, double duration, size_t frames,
                         size_t period, std::vector<float>& out) const {
    out.assign(frames, 0.0f);
    SynthVoice voice(layer, sample_rate_, frequency_scale, duration, frames, period);
    voice.render(out.data(), frames);
}

void Synth::add_layer(const SynthLayer& layer, std::vector<float>& out, size_t offset, float gain,
                      double frequency_scale, double duration, bool wrap) const {
    if (out.empty()) return;
    double seconds = duration < 0.0 ? layer.duration : duration;
    // A negative length becomes zero frames here, since casting a negative double to size_t is
    // undefined.
    size_t frames = static_cast<size_t>(std::max(0.0, seconds) * sample_rate_);
    std::vector<float> voice;
    render_layer(layer, frequency_scale, seconds, frames, 0, voice);
    size_t start = offset + static_cast<size_t>(std::max(0.0, layer.start) * sample_rate_);
    for (size_t i = 0; i < voice.size(); ++i) {
        size_t at = start + i;
        if (at >= out.size()) {
            if (!wrap) break;
            // The modulo copes with a voice that laps the buffer more than once: in 1000 frames,
            // position 1150 lands on 150, and so does 2150.
            at %= out.size();
        }
        out[at] += voice[i] * gain;
    }
}

std::vector<float> Synth::render(const SoundRecipe& recipe) const {
    std::vector<float> out;
    if (recipe.loop) {
        // Two periods, keeping the second: filters have settled into the repeating state by then.
        size_t period = static_cast<size_t>(recipe.loop_length * sample_rate_);
        out.assign(period, 0.0f);
        std::vector<float> voice;
        for (const SynthLayer& layer : recipe.layers) {
            // In a loop each layer fills the whole period: its own start and duration are not
            // read.
            render_layer(layer, 1.0, recipe.loop_length, 2 * period, period, voice);
            for (size_t i = 0; i < period; ++i) out[i] += voice[period + i];
        }
    } else {
        double length = 0.0;
        // The sound ends with the layer that finishes last: a start of 0.25 and a duration of 0.5
        // need 0.75 seconds, 36000 frames at 48000 Hz.
        for (const SynthLayer& layer : recipe.layers) length = std::max(length, layer.start + layer.duration);
        out.assign(static_cast<size_t>(length * sample_rate_), 0.0f);
        for (const SynthLayer& layer : recipe.layers) add_layer(layer, out, 0);
    }
    normalize(out, recipe.peak);
    return out;
}

std::shared_ptr<const AudioStream> Synth::make_stream(const SoundRecipe& recipe) const {
    return std::make_shared<const AudioStream>(render(recipe), 1, sample_rate_, recipe.loop);
}

void Synth::normalize(std::vector<float>& samples, double peak) {
    float loudest = 0.0f;
    for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    // Also covers an empty buffer, and keeps the division below away from zero.
    if (loudest <= 0.0f) return;
    float scale = static_cast<float>(peak / loudest);
    for (float& sample : samples) sample *= scale;
}

}  // namespace qv
