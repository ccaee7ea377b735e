#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/audio/audio_command.hpp"
#include "engine/audio/spsc_ring.hpp"

namespace qv {

// The audio thread's half of the server: voices, buses and the float mix. The game thread only
// pushes commands and reads the reports; everything else here belongs to the thread that mixes.
class AudioMixer {
public:
    static constexpr int MIX_RATE = 48000;
    static constexpr int MAX_VOICES = 256;
    static constexpr int BUS_COUNT = 3;  // Master, then the buses that send to it
    static constexpr int BLOCK_FRAMES = 256;

    // What the mixer tells the game about one voice slot.
    struct VoiceReport {
        std::atomic<uint32_t> started_generation{0};
        std::atomic<uint32_t> finished_generation{0};
        std::atomic<double> position{0.0};  // source frames
    };

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Game thread.
    bool send(const AudioCommand& command) { return commands_.push(command); }
    const VoiceReport& report(int slot) const { return reports_[slot]; }
    uint64_t consumed_serial() const { return consumed_serial_.load(std::memory_order_acquire); }
    int active_voice_count() const { return active_voices_.load(std::memory_order_relaxed); }
    // The loudest sample of a bus since the last take (after its gain).
    float take_peak(int bus) { return peaks_[bus].exchange(0.0f, std::memory_order_relaxed); }

    // Mixing thread: interleaved stereo, `frames` frames.
    void mix(float* out, int frames);

private:
    struct Voice {
        const float* samples = nullptr;
        uint32_t frames = 0;
        uint32_t generation = 0;
        uint8_t channels = 1;
        int8_t bus = 0;
        bool loop = false;
        bool active = false;
        bool paused = false;
        float gain = 1.0f;
        double step = 1.0;
        double position = 0.0;
    };
    struct Bus {
        float gain = 1.0f;
        bool mute = false;
    };

    void apply(const AudioCommand& command);
    void mix_block(float* out, int frames);
    // Adds one voice into its bus; false when it reached its end.
    bool render_voice(Voice& voice, float* bus, int frames);
    void raise_peak(int bus, float value);

    SpscRing<AudioCommand, 4096> commands_;
    std::array<VoiceReport, MAX_VOICES> reports_;
    std::array<std::atomic<float>, BUS_COUNT> peaks_;
    std::atomic<uint64_t> consumed_serial_{0};
    std::atomic<int> active_voices_{0};

    std::array<Voice, MAX_VOICES> voices_;
    std::array<Bus, BUS_COUNT> buses_;
    std::array<std::array<float, BLOCK_FRAMES * 2>, BUS_COUNT> bus_buffers_;
};

}  // namespace qv
