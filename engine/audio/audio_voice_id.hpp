#pragma once

#include <cstdint>

namespace qv {

// One voice of the mixer: its slot and the generation that tells it from later voices there.
struct AudioVoiceId {
    static constexpr uint16_t NO_SLOT = 0xFFFF;
    uint16_t slot = NO_SLOT;
    uint32_t generation = 0;

    bool is_valid() const { return slot != NO_SLOT; }
    bool operator==(const AudioVoiceId&) const = default;
};

}  // namespace qv
