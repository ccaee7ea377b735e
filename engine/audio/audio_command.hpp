#pragma once

#include <cstdint>

namespace qv {

// A plain message from the game thread to the mixer; nothing in it owns memory.
struct AudioCommand {
    enum class Type : uint8_t { play, stop, set_volume, set_pitch, set_paused, set_bus_volume, set_bus_mute };

    Type type = Type::stop;
    bool flag = false;    // loop for play; paused or mute for the setters
    bool paused = false;  // play: starts held
    uint8_t channels = 1;
    int8_t bus = 0;
    uint16_t slot = 0;
    uint32_t generation = 0;
    uint32_t frames = 0;
    float gain = 1.0f;
    const float* samples = nullptr;
    double step = 1.0;      // source frames per output frame
    double position = 0.0;  // start, in source frames
    uint64_t serial = 0;
};

}  // namespace qv
