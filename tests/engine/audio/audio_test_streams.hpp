#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_stream.hpp"

namespace qv::test {

// A constant level: every sample of the mix is that level times the gains, so peaks read exactly.
inline std::shared_ptr<const AudioStream> constant_stream(float level, int frames, bool loop = false,
                                                          int channels = 1) {
    return std::make_shared<const AudioStream>(std::vector<float>(static_cast<size_t>(frames) * channels, level),
                                               channels, AudioStream::DEFAULT_SAMPLE_RATE, loop);
}

}  // namespace qv::test
