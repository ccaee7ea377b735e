#include "content/sounds/synth.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"

namespace qv {
namespace {

constexpr size_t CONTROL_FRAMES = 16;

double glide(double from, double to, double progress) {
    if (from > 0.0 && to > 0.0) return from * std::pow(to / from, progress);
    return from + (to - from) * progress;
}

float oscillator(Waveform waveform, double phase, double duty, float held_noise) {
    switch (waveform) {
        case Waveform::sine: return static_cast<float>(std::sin(TAU * phase));
        case Waveform::square: return phase < duty ? 1.0f : -1.0f;
        case Waveform::saw: return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::triangle: return static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5));
        case Waveform::noise: return held_noise;
    }
    return 0.0f;
}

}  // namespace

void Synth::render_layer(const SynthLayer& layer, double frequency_scale, double duration, size_t frames,
                         size_t period, std::vector<float>& out) const {
    out.assign(frames, 0.0f);
    const double rate = sample_rate_;
    // The state-variable filter stays stable below a sixth of the sample rate.
    const double max_cutoff = rate / 6.0;
    const double damping = 1.0 / std::max(layer.resonance, 0.1);
    const Envelope& envelope = layer.envelope;
    const double decay_step = std::exp(-1.0 / (std::max(envelope.decay, 1e-4) * rate));
    Rng noise(layer.seed);
    float held = 0.0f;
    double phase = 0.0;
    double low = 0.0, band = 0.0;
    double increment = 0.0, filter_coefficient = 0.0, tremolo = 1.0;
    double decay_level = 1.0;
    size_t local = 0;

    for (size_t i = 0; i < frames; ++i, ++local) {
        if (period && local == period) local = 0;
        if (period && local == 0 && i > 0) {
            // Loops repeat exactly: the same noise and envelope every period.
            noise.set_state(layer.seed);
            decay_level = 1.0;
        }
        const double t = local / rate;
        // Glides, vibrato, tremolo and filter sweeps move at a control rate; they are slow.
        if (i % CONTROL_FRAMES == 0) {
            const double progress = duration > 0.0 ? std::min(t / duration, 1.0) : 0.0;
            double frequency = layer.start_frequency;
            if (layer.end_frequency != layer.start_frequency) {
                frequency = glide(layer.start_frequency, layer.end_frequency, std::pow(progress, layer.sweep_curve));
            }
            frequency *= frequency_scale;
            if (layer.vibrato_semitones != 0.0) {
                frequency *= std::pow(2.0, layer.vibrato_semitones / 12.0 * std::sin(TAU * layer.vibrato_rate * t));
            }
            increment = frequency / rate;
            if (layer.filter != FilterType::none) {
                double cutoff = std::clamp(glide(layer.filter_start, layer.filter_end, progress), 20.0, max_cutoff);
                filter_coefficient = 2.0 * std::sin(PI * cutoff / rate);
            }
            if (layer.tremolo_depth > 0.0) {
                tremolo = 1.0 - layer.tremolo_depth * 0.5 * (1.0 - std::cos(TAU * layer.tremolo_rate * t));
            }
        }
        phase += increment;
        if (phase >= 1.0 || local == 0) {
            phase -= std::floor(phase);
            held = static_cast<float>(noise.randf() * 2.0 - 1.0);
        }
        double level;
        if (t >= duration) {
            level = 0.0;
        } else if (t < envelope.attack) {
            level = t / envelope.attack;
        } else {
            level = envelope.sustain + (1.0 - envelope.sustain) * decay_level;
            decay_level *= decay_step;
        }
        if (envelope.release > 0.0 && t > duration - envelope.release) {
            level *= std::max(0.0, duration - t) / envelope.release;
        }
        double value = oscillator(layer.waveform, phase, layer.duty, held) * level * tremolo;
        if (layer.filter != FilterType::none) {
            low += filter_coefficient * band;
            double high = value - low - damping * band;
            band += filter_coefficient * high;
            value = layer.filter == FilterType::lowpass ? low : layer.filter == FilterType::highpass ? high : band;
        }
        out[i] = static_cast<float>(value * layer.gain);
    }
}

void Synth::add_layer(const SynthLayer& layer, std::vector<float>& out, size_t offset, float gain,
                      double frequency_scale, double duration, bool wrap) const {
    if (out.empty()) return;
    double seconds = duration < 0.0 ? layer.duration : duration;
    size_t frames = static_cast<size_t>(std::max(0.0, seconds) * sample_rate_);
    std::vector<float> voice;
    render_layer(layer, frequency_scale, seconds, frames, 0, voice);
    size_t start = offset + static_cast<size_t>(std::max(0.0, layer.start) * sample_rate_);
    for (size_t i = 0; i < voice.size(); ++i) {
        size_t at = start + i;
        if (at >= out.size()) {
            if (!wrap) break;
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
            render_layer(layer, 1.0, recipe.loop_length, 2 * period, period, voice);
            for (size_t i = 0; i < period; ++i) out[i] += voice[period + i];
        }
    } else {
        double length = 0.0;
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
    if (loudest <= 0.0f) return;
    float scale = static_cast<float>(peak / loudest);
    for (float& sample : samples) sample *= scale;
}

}  // namespace qv
