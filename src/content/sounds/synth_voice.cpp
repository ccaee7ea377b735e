/*
 * Renders a layer sample by sample: a running phase feeds the oscillator, whose value is
 * multiplied by envelope and tremolo, then filtered and scaled by the gain. Two counters run side
 * by side: one counts frames since the voice began, while local_ falls back to 0 at each period
 * and supplies the time that envelope and glides see.
 */
#include "content/sounds/synth_voice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace qv {
namespace {

// At 48000 Hz this gives 3000 updates a second. They fall on multiples of the voice's absolute
// frame number, so splitting the rendering differently does not move them.
constexpr size_t CONTROL_FRAMES = 16;

// Between positive ends the glide has a constant ratio, which the ear hears as even: 100 to 400
// passes 200 halfway, not 250. The power needs a positive ratio, so other ends use a straight
// line.
double glide(double from, double to, double progress) {
    if (from > 0.0 && to > 0.0) return from * std::pow(to / from, progress);
    return from + (to - from) * progress;
}

float oscillator(Waveform waveform, double phase, double duty, float held_noise) {
    switch (waveform) {
        case Waveform::sine: return static_cast<float>(std::sin(TAU * phase));
        case Waveform::square: return phase < duty ? 1.0f : -1.0f;
        case Waveform::saw: return static_cast<float>(2.0 * phase - 1.0);
        // Rises from -1 at phase 0 to 1 at phase 0.5 and falls back.
        case Waveform::triangle: return static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5));
        case Waveform::noise: return held_noise;
    }
    return 0.0f;
}

}  // namespace

SynthVoice::SynthVoice(const SynthLayer& layer, int sample_rate, double frequency_scale, double duration,
                       size_t frames, size_t period)
    : layer_(layer),
      rate_(sample_rate),
      frequency_scale_(frequency_scale),
      duration_(duration),
      frames_(frames),
      period_(period),
      // The state-variable filter stays stable below a sixth of the sample rate.
      max_cutoff_(rate_ / 6.0),
      damping_(1.0 / std::max(layer.resonance, 0.1)),
      decay_step_(std::exp(-1.0 / (std::max(layer.envelope.decay, 1e-4) * rate_))),
      noise_(layer.seed) {}

size_t SynthVoice::render(float* out, size_t count) {
    const size_t end = std::min(frames_, done_ + count);
    const size_t written = end - done_;
    const SynthLayer& layer = layer_;
    const Envelope& envelope = layer.envelope;
    for (size_t i = done_; i < end; ++i, ++local_) {
        if (period_ && local_ == period_) local_ = 0;
        // The first period uses the constructor's state. low_ and band_ are not reset, so the
        // filter's memory carries over the seam; Synth::render depends on that when it keeps the
        // second period.
        if (period_ && local_ == 0 && i > 0) {
            // Loops repeat exactly: the same noise and envelope every period.
            noise_.set_state(layer.seed);
            decay_level_ = 1.0;
        }
        const double t = local_ / rate_;
        // Glides, vibrato, tremolo and filter sweeps move at a control rate; they are slow.
        if (i % CONTROL_FRAMES == 0) {
            const double progress = duration_ > 0.0 ? std::min(t / duration_, 1.0) : 0.0;
            double frequency = layer.start_frequency;
            if (layer.end_frequency != layer.start_frequency) {
                frequency = glide(layer.start_frequency, layer.end_frequency, std::pow(progress, layer.sweep_curve));
            }
            frequency *= frequency_scale_;
            if (layer.vibrato_semitones != 0.0) {
                frequency *= std::pow(2.0, layer.vibrato_semitones / 12.0 * std::sin(TAU * layer.vibrato_rate * t));
            }
            increment_ = frequency / rate_;
            if (layer.filter != FilterType::none) {
                // std::clamp needs its bounds in order, so the sample rate must be at least 120.
                double cutoff = std::clamp(glide(layer.filter_start, layer.filter_end, progress), 20.0, max_cutoff_);
                // At the highest cutoff, a sixth of the rate, this is 2 * sin(PI / 6) = 1.
                filter_coefficient_ = 2.0 * std::sin(PI * cutoff / rate_);
            }
            if (layer.tremolo_depth > 0.0) {
                tremolo_ = 1.0 - layer.tremolo_depth * 0.5 * (1.0 - std::cos(TAU * layer.tremolo_rate * t));
            }
        }
        phase_ += increment_;
        if (phase_ >= 1.0 || local_ == 0) {
            // Keeping the fraction preserves the overshoot, 1.03 becoming 0.03, so the pitch stays
            // exact over many cycles.
            phase_ -= std::floor(phase_);
            held_ = static_cast<float>(noise_.randf() * 2.0 - 1.0);
        }
        double level;
        if (t >= duration_) {
            level = 0.0;
        } else if (t < envelope.attack) {
            // Not reached when the attack is 0, so there is no division by zero.
            level = t / envelope.attack;
        } else {
            // With a sustain of 0.5 the level is about 0.68 once one decay time has passed.
            level = envelope.sustain + (1.0 - envelope.sustain) * decay_level_;
            decay_level_ *= decay_step_;
        }
        if (envelope.release > 0.0 && t > duration_ - envelope.release) {
            // Multiplies whatever the level is, so in a very short sound attack and release
            // overlap. With a release of 0.02 the level is halved 0.01 seconds before the end.
            level *= std::max(0.0, duration_ - t) / envelope.release;
        }
        double value = oscillator(layer.waveform, phase_, layer.duty, held_) * level * tremolo_;
        if (layer.filter != FilterType::none) {
            // The order matters: low_ takes the previous band_, and band_ then takes the fresh
            // high.
            low_ += filter_coefficient_ * band_;
            double high = value - low_ - damping_ * band_;
            band_ += filter_coefficient_ * high;
            value = layer.filter == FilterType::lowpass ? low_ : layer.filter == FilterType::highpass ? high : band_;
        }
        *out++ = static_cast<float>(value * layer.gain);
    }
    done_ = end;
    return written;
}

}  // namespace qv
