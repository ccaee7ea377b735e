#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.hpp"

namespace qv {

class AudioServer;

// Stands in for the sound device: mixes only when asked, on the calling thread, and keeps what
// it mixed so tests can measure what sounded.
class HeadlessAudio {
public:
    explicit HeadlessAudio(AudioServer& server);
    ~HeadlessAudio();
    HeadlessAudio(const HeadlessAudio&) = delete;
    HeadlessAudio& operator=(const HeadlessAudio&) = delete;

    // Interleaved stereo of what was just mixed.
    const std::vector<float>& mix_frames(int frames);
    const std::vector<float>& mix_seconds(double seconds);
    const std::vector<float>& output() const { return output_; }
    // The loudest output sample of the last mix.
    float output_peak() const;
    // The loudest sample of a bus in the last mix, after its volume (linear).
    float bus_peak(int bus) const;
    float bus_peak(std::string_view bus) const;

private:
    AudioServer& server_;
    std::vector<float> output_;
    std::array<float, AudioMixer::BUS_COUNT> peaks_{};
};

}  // namespace qv
