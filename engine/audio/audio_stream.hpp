#pragma once

#include <cstddef>
#include <vector>

namespace qv {

// Sound as PCM: interleaved float samples, mono or stereo, looping or not. Immutable once made,
// so the mixer can read it from the audio thread while the game holds it.
class AudioStream {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 48000;

    AudioStream(std::vector<float> samples, int channels, int sample_rate = DEFAULT_SAMPLE_RATE, bool loop = false);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const float* data() const { return samples_.data(); }
    const std::vector<float>& samples() const { return samples_; }
    size_t frame_count() const { return frames_; }
    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    bool is_looping() const { return loop_; }
    // Seconds at pitch 1.
    double get_length() const { return static_cast<double>(frames_) / sample_rate_; }

private:
    std::vector<float> samples_;
    size_t frames_ = 0;
    int channels_ = 1;
    int sample_rate_ = DEFAULT_SAMPLE_RATE;
    bool loop_ = false;
};

}  // namespace qv
