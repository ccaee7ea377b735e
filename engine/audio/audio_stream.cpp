#include "engine/audio/audio_stream.hpp"

#include <cassert>

namespace qv {

AudioStream::AudioStream(std::vector<float> samples, int channels, int sample_rate, bool loop)
    : samples_(std::move(samples)), loop_(loop) {
    assert((channels == 1 || channels == 2) && sample_rate > 0);
    channels_ = channels == 2 ? 2 : 1;
    sample_rate_ = sample_rate > 0 ? sample_rate : DEFAULT_SAMPLE_RATE;
    frames_ = samples_.size() / static_cast<size_t>(channels_);
    // A torn last frame would make the mixer read past the end.
    samples_.resize(frames_ * static_cast<size_t>(channels_));
}

}  // namespace qv
