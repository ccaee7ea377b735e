#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_command.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_voice_id.hpp"

namespace qv {

class AudioStream;

// The game's side of the mixer: buses "Master", "Musics" and "Sounds" (the last two send to
// Master), voices started and changed by plain commands over a lock-free ring, their state read
// back from atomics. Streams stay referenced here until the mixer is known to be done with them,
// so no buffer is ever freed on the audio thread. Every call but `mix` is for the game thread.
class AudioServer {
public:
    static constexpr int MIX_RATE = AudioMixer::MIX_RATE;
    static constexpr int MASTER_BUS = 0;
    // Decibels at or below this are silence.
    static constexpr double SILENCE_DB = -144.0;

    AudioServer();
    ~AudioServer();
    AudioServer(const AudioServer&) = delete;
    AudioServer& operator=(const AudioServer&) = delete;

    // The most recently created server still alive (servers alive form a stack); players use it.
    static AudioServer* current();

    int get_bus_count() const { return AudioMixer::BUS_COUNT; }
    // -1 when there is no such bus.
    int get_bus_index(std::string_view name) const;
    std::string_view get_bus_name(int bus) const;
    void set_bus_volume_db(int bus, double db);
    double get_bus_volume_db(int bus) const;
    void set_bus_mute(int bus, bool mute);
    bool is_bus_mute(int bus) const;
    // The loudest sample of the bus since the last call, after its volume (linear).
    float take_bus_peak(int bus);

    // An invalid id when every voice is busy or the stream is empty.
    AudioVoiceId play(std::shared_ptr<const AudioStream> stream, int bus, double volume_db, double pitch_scale,
                      double from_seconds = 0.0, bool paused = false);
    void stop(AudioVoiceId voice);
    void set_voice_volume_db(AudioVoiceId voice, double db);
    void set_voice_pitch_scale(AudioVoiceId voice, double pitch_scale);
    void set_voice_paused(AudioVoiceId voice, bool paused);
    // Started and not yet at its end (a held voice is still playing).
    bool is_voice_playing(AudioVoiceId voice) const;
    // Seconds into the stream.
    double get_voice_position(AudioVoiceId voice) const;
    // Voices the mixer held after its last block.
    int get_active_voice_count() const { return mixer_.active_voice_count(); }

    // Once a frame: sends what the ring could not take, lets go of finished streams and, with no
    // device attached, mixes the elapsed time itself so voices still end.
    void update(double delta);
    // Set by whatever calls `mix` (the device or the headless back end).
    void set_has_output(bool has_output) { has_output_ = has_output; }
    bool has_output() const { return has_output_; }

    // The consumer: the device's callback, or the headless back end. Interleaved stereo floats.
    void mix(float* out, int frames) { mixer_.mix(out, frames); }

    static float db_to_gain(double db);

private:
    struct Slot {
        std::shared_ptr<const AudioStream> stream;
        uint32_t generation = 0;
        bool in_use = false;
    };
    struct Retired {
        uint64_t serial;
        std::shared_ptr<const AudioStream> stream;
    };
    struct BusState {
        double volume_db = 0.0;
        bool mute = false;
    };

    uint64_t send(AudioCommand command);
    void flush_pending();
    void release_retired();
    bool owns(AudioVoiceId voice) const;
    void retire(Slot& slot, uint64_t serial);

    AudioMixer mixer_;
    std::array<Slot, AudioMixer::MAX_VOICES> slots_;
    std::array<BusState, AudioMixer::BUS_COUNT> buses_;
    std::deque<AudioCommand> pending_;
    std::vector<Retired> retired_;
    std::vector<float> scratch_;
    uint64_t serial_ = 0;
    double unmixed_frames_ = 0.0;
    int next_slot_ = 0;
    bool has_output_ = false;
};

}  // namespace qv
